#pragma once

#include "codepages/doublebytepage.h"
#include "codepages/textcodec.h"
#include "search/foldedneedle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>


#include <cstring>
#include <vector>

// Whether the text of a cell holds a keyword, character by character, case-sensitively or
// by the Unicode case folding of both, in the list's code page. Cells stay bytes wherever that gives the answer their
// decoded text gives: in UTF-8 and single-byte pages always, in double-byte pages such as Shift-JIS where the keyword's
// bytes begin on a character of the cell. How a search compares text is chosen here once, so that another comparison is
// one more way.
class KeywordFinder
{
public:
    KeywordFinder(const QString &keyword, const TextCodec &codec, Qt::CaseSensitivity cs = Qt::CaseSensitive);

    // An empty cell holds nothing, not even the empty keyword.
    bool isIn(QByteArrayView cell) const;

    // Calls use(holds) with the test of this keyword, a callable that takes a cell and tells
    // whether it holds the keyword, and returns what use returns. The test is chosen here
    // once, so that a walk over many cells runs a loop made for it.
    template<typename Use>
    auto withTest(Use use) const;

private:
    enum class Way {
        AnyText,           // the empty keyword: every cell with text
        Bytes,             // the keyword's bytes anywhere in the cell
        BytesOnBoundaries, // the keyword's bytes where a character of the cell begins
        AsciiBytes,        // ASCII cells searched as bytes, the others decoded
        Decoded,           // the decoded text of every cell
        Nowhere,           // bytes are characters, and the page cannot write the keyword
        FoldedAscii,       // an ASCII keyword in either case: ASCII cells folded, as bytes; others decoded
        FoldedDecoded,     // in either case, the decoded text of every cell
    };

    // The keyword's bytes, and the one of them looked for first.
    struct Needle {
        const char *bytes = nullptr;
        qsizetype size = 0;
        qsizetype anchor = 0;
        qsizetype find(QByteArrayView cell, qsizetype from) const;
    };

    static bool isAscii(QByteArrayView bytes);
    bool foldedHolds(bool bytesMatch, QByteArrayView cell) const;
    void searchBytes(QByteArray bytes, qsizetype anchor, Way way);
    void findInEitherCase();
    bool isOnBoundary(QByteArrayView cell) const;
    bool decodedHolds(QByteArrayView cell) const;

    Way m_way = Way::Decoded;
    Qt::CaseSensitivity m_cs = Qt::CaseSensitive;
    QString m_keyword;
    TextCodec m_codec;
    QByteArray m_bytes; // the keyword in the page, for the ways by bytes
    QByteArray m_fold;  // in either case: 0x20 for each letter of m_bytes
    FoldedNeedle m_folded;
    bool m_bytesAreCharacters = false;
    // The page's bytes of the Kelvin sign and the long s, where the keyword has a k or an s.
    std::vector<QByteArray> m_foldSources;
    Needle m_needle; // over m_bytes
    const DoubleBytePage *m_page = nullptr;
};

template<typename Use>
auto KeywordFinder::withTest(Use use) const
{
    switch (m_way) {
    case Way::AnyText:
        return use([](QByteArrayView cell) { return !cell.isEmpty(); });
    case Way::Bytes:
        return use([needle = m_needle](QByteArrayView cell) { return needle.find(cell, 0) >= 0; });
    case Way::BytesOnBoundaries:
        return use([this](QByteArrayView cell) { return !cell.isEmpty() && isOnBoundary(cell); });
    case Way::AsciiBytes:
        // In a page of longer characters an ASCII byte may be part of another one.
        return use([this](QByteArrayView cell) {
            return !cell.isEmpty() && (isAscii(cell) ? m_needle.find(cell, 0) >= 0 : decodedHolds(cell));
        });
    case Way::Decoded:
        return use([this](QByteArrayView cell) { return !cell.isEmpty() && decodedHolds(cell); });
    case Way::FoldedAscii:
        // The needle in the walk's own hands, so that its keys stay in registers from cell to cell.
        return use([this, needle = m_folded](QByteArrayView cell) { return foldedHolds(needle.isIn(cell), cell); });
    case Way::FoldedDecoded:
        return use([this](QByteArrayView cell) { return !cell.isEmpty() && decodedHolds(cell); });
    case Way::Nowhere:
        break;
    }
    return use([](QByteArrayView) { return false; });
}

inline bool KeywordFinder::isIn(QByteArrayView cell) const
{
    return withTest([cell](auto holds) { return holds(cell); });
}

inline bool KeywordFinder::isAscii(QByteArrayView bytes)
{
    unsigned char any = 0;
    for (char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// In either case. Where ASCII bytes are always characters, a match of the bytes is one of
// the text; elsewhere only in a cell of ASCII alone, or as its decoded text says. Bytes
// that do not match settle it too, unless the cell holds the page's bytes of one of the two
// characters beyond ASCII that fold to an ASCII letter of the keyword (the Kelvin sign, the
// long s).
inline bool KeywordFinder::foldedHolds(bool bytesMatch, QByteArrayView cell) const
{
    if (bytesMatch)
        return m_bytesAreCharacters || isAscii(cell) || decodedHolds(cell);
    if (m_foldSources.empty() || isAscii(cell))
        return false;
    for (const QByteArray &source : m_foldSources)
        if (cell.indexOf(source) >= 0)
            return decodedHolds(cell);
    return false;
}

// Where the keyword's bytes first stand in the cell at or after from; -1 when nowhere (as
// in an empty cell). Not memmem, which builds a table on every call, nor string_view::find,
// which stops at every byte equal to the keyword's first: in Shift-JIS kana or UTF-8 CJK
// that begins nearly every character. The anchor is the last byte of the keyword's first
// character, which differs far more from character to character.
inline qsizetype KeywordFinder::Needle::find(QByteArrayView cell, qsizetype from) const
{
    if (cell.size() - from < size)
        return -1;
    const char *const begin = cell.data();
    const char first = bytes[anchor];
    // From the anchor of a match at `from` to that of a match that ends with the cell.
    const char *p = begin + from + anchor;
    const char *const stop = begin + cell.size() - size + anchor + 1;
    while (p < stop && (p = static_cast<const char *>(std::memchr(p, first, size_t(stop - p))))) {
        const char *start = p - anchor;
        if (std::memcmp(start, bytes, size_t(size)) == 0)
            return start - begin;
        ++p;
    }
    return -1;
}
