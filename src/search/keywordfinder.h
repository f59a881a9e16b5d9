#pragma once

#include "list_view/doublebytepage.h"
#include "list_view/fieldscan.h"
#include "list_view/textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstring>

// Whether the text of a cell holds a keyword, character by character and case-sensitively,
// in the list's code page. Cells stay bytes wherever that gives the answer their decoded
// text gives: in UTF-8 and single-byte pages always, in double-byte pages such as Shift-JIS
// where the keyword's bytes begin on a character of the cell. How a search compares text
// is chosen here once, so that another comparison is one more way.
class KeywordFinder
{
public:
    KeywordFinder(const QString &keyword, const TextCodec &codec);

    // An empty cell holds nothing, not even the empty keyword.
    bool isIn(QByteArrayView cell) const;

private:
    enum class Way {
        AnyText,           // the empty keyword: every cell with text
        Bytes,             // the keyword's bytes anywhere in the cell
        BytesOnBoundaries, // the keyword's bytes where a character of the cell begins
        AsciiBytes,        // ASCII cells searched as bytes, the others decoded
        Decoded,           // the decoded text of every cell
        Nowhere,           // bytes are characters, and the page cannot write the keyword
    };

    static bool isAscii(QByteArrayView bytes);
    void searchBytes(QByteArray bytes, qsizetype anchor, Way way);
    qsizetype find(QByteArrayView cell, qsizetype from) const;
    bool isOnBoundary(QByteArrayView cell) const;
    bool decodedHolds(QByteArrayView cell) const;

    Way m_way = Way::Decoded;
    QString m_keyword;
    TextCodec m_codec;
    QByteArray m_bytes;     // the keyword in the page, for the ways by bytes
    qsizetype m_anchor = 0; // the byte of m_bytes looked for first
    const DoubleBytePage *m_page = nullptr;
};

// Inline: the walks over a list call these once a row.
inline bool KeywordFinder::isIn(QByteArrayView cell) const
{
    if (cell.isEmpty())
        return false;
    switch (m_way) {
    case Way::AnyText:
        return true;
    case Way::Bytes:
        return find(cell, 0) >= 0;
    case Way::BytesOnBoundaries:
        return isOnBoundary(cell);
    case Way::AsciiBytes:
        // In a page of longer characters an ASCII byte may be part of another one.
        return isAscii(cell) ? find(cell, 0) >= 0 : decodedHolds(cell);
    case Way::Decoded:
        return decodedHolds(cell);
    case Way::Nowhere:
        break;
    }
    return false;
}

inline bool KeywordFinder::isAscii(QByteArrayView bytes)
{
    unsigned char any = 0;
    for (char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// Where the keyword's bytes first stand in the cell at or after from; -1 when nowhere.
// Not memmem or string_view::find: the first builds a table on every call, the second
// stops at every byte equal to the keyword's first, which in Shift-JIS kana or UTF-8 CJK
// begins nearly every character. The anchor is the last byte of the keyword's first
// character, which differs far more from character to character.
inline qsizetype KeywordFinder::find(QByteArrayView cell, qsizetype from) const
{
    const qsizetype size = m_bytes.size();
    if (cell.size() - from < size)
        return -1;
    const char *const begin = cell.data();
    const char *const keyword = m_bytes.constData();
    const char anchor = keyword[m_anchor];
    // From the anchor of a match at `from` to that of a match that ends with the cell.
    const char *p = begin + from + m_anchor;
    const char *const stop = begin + cell.size() - size + m_anchor + 1;
    while ((p = FieldScan::findByte(p, stop, anchor))) {
        const char *start = p - m_anchor;
        if (std::memcmp(start, keyword, size_t(size)) == 0)
            return start - begin;
        ++p;
    }
    return -1;
}
