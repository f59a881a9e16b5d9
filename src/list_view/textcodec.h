#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <memory>
#include <optional>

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

    QString decode(QByteArrayView bytes) const;
    // Empty optional when a character has no encoding in this code page.
    std::optional<QByteArray> encode(QStringView text) const;

    // True when searching the encoded keyword in the bytes finds exactly the places
    // where the characters match: UTF-8 and single-byte code pages. In multi-byte code
    // pages such as Shift-JIS a byte can be the second half of another character.
    bool bytesMatchAsCharacters() const;
    // True when the bytes of printable ASCII, tab, CR and LF are those characters.
    bool isAsciiCompatible() const;

private:
    struct Converters;
    explicit TextCodec(std::shared_ptr<Converters> converters);

    std::shared_ptr<Converters> m_converters;
};
