#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <memory>
#include <optional>
#include <vector>

struct DoubleBytePage;

// The 8-bit code page of one database file. Cells are kept as their bytes; this turns
// them into characters for showing and comparing, and typed text back into bytes.
class TextCodec
{
public:
    // UTF-8, the code page of pure ASCII files.
    TextCodec();
    // An invalid codec when the platform does not know the name.
    static TextCodec forName(const QString &name);

    bool isValid() const;
    QString name() const;

    // Bytes that the page cannot decode show as U+FFFD, one mark for each bad sequence, where
    // the platform would give an invisible control character or nothing at all.
    QString decode(QByteArrayView bytes) const;

    // The decoded text and the places where it can be cut: each cut is a number of
    // characters of the text and the number of bytes that decode to exactly them.
    struct Cut {
        qsizetype characters = 0;
        qsizetype bytes = 0;
    };
    struct Decoded {
        QString text;
        std::vector<Cut> cuts{Cut{}}; // from {0, 0} to {text.size(), bytes.size()}, in order
    };
    Decoded decodeWithCuts(QByteArrayView bytes) const;
    // Empty optional when a character has no encoding in this code page.
    std::optional<QByteArray> encode(QStringView text) const;

    // True when searching the encoded keyword in the bytes finds exactly the places
    // where the characters match: UTF-8 and single-byte code pages. In multi-byte code
    // pages such as Shift-JIS a byte can be the second half of another character.
    bool bytesMatchAsCharacters() const;
    // True when the bytes of printable ASCII, tab, CR and LF are those characters.
    bool isAsciiCompatible() const;
    // Where the characters lie in the bytes of a double-byte page such as Shift-JIS;
    // nullptr for UTF-8, single-byte pages and pages with longer characters. Kept for the
    // life of the page.
    const DoubleBytePage *doubleBytePage() const;

private:
    struct Converters;
    bool hasErrors(QByteArrayView bytes) const;
    explicit TextCodec(std::shared_ptr<Converters> converters);

    std::shared_ptr<Converters> m_converters;
};
