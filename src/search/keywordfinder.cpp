#include "search/keywordfinder.h"

#include <algorithm>

namespace {

// The length of the first character of UTF-8 bytes: its first byte and the continuation
// bytes after it. Any byte of a keyword can be the anchor, so in a single-byte page the
// same count serves.
qsizetype firstCharacterLength(QByteArrayView bytes)
{
    qsizetype length = 1;
    while (length < bytes.size() && (quint8(bytes[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// Whether the bytes are whole characters of the page, none of which has another encoding
// there: then a match of the bytes on a character boundary is a match of the text, and
// only there.
bool isPlainOnPage(const DoubleBytePage &page, QByteArrayView bytes, const QString &text)
{
    const char *end = bytes.data() + bytes.size();
    for (const char *p = bytes.data(); p < end;) {
        const int length = page.characterLength(p, end);
        if (length == 0)
            return false;
        p += length;
    }
    return std::none_of(text.cbegin(), text.cend(), [&page](QChar c) { return page.ambiguous[c.unicode()]; });
}

} // namespace

KeywordFinder::KeywordFinder(const QString &keyword, const TextCodec &codec, Qt::CaseSensitivity cs)
    : m_keyword(keyword)
    , m_codec(codec)
    , m_page(codec.doubleBytePage())
{
    m_cs = cs;
    if (keyword.isEmpty()) {
        m_way = Way::AnyText;
        return;
    }
    if (cs == Qt::CaseInsensitive) {
        findInEitherCase();
        return;
    }
    const std::optional<QByteArray> encoded = codec.encode(keyword);
    if (codec.bytesMatchAsCharacters()) {
        if (!encoded)
            m_way = Way::Nowhere;
        else
            searchBytes(*encoded, firstCharacterLength(*encoded) - 1, Way::Bytes);
    } else if (m_page && encoded && isPlainOnPage(*m_page, *encoded, keyword)) {
        searchBytes(*encoded, m_page->characterLength(encoded->constData(), encoded->constEnd()) - 1,
                    Way::BytesOnBoundaries);
    } else if (!m_page && codec.isAsciiCompatible()
               && std::all_of(keyword.cbegin(), keyword.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        searchBytes(keyword.toLatin1(), 0, Way::AsciiBytes);
    }
}

// An ASCII keyword is looked for in the bytes of ASCII cells with the capitals made small;
// those bytes are characters in every page that keeps ASCII. A cell with other bytes, or
// a keyword with other characters, is decoded and folded.
void KeywordFinder::findInEitherCase()
{
    const bool asciiKeyword =
        std::all_of(m_keyword.cbegin(), m_keyword.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (asciiKeyword && m_codec.isAsciiCompatible()) {
        m_bytes = m_keyword.toLatin1().toLower();
        m_fold = QByteArray(m_bytes.size(), '\0');
        for (qsizetype i = 0; i < m_bytes.size(); ++i)
            if (m_bytes[i] >= 'a' && m_bytes[i] <= 'z')
                m_fold[i] = 0x20;
        m_folded = FoldedNeedle(m_bytes, m_fold);
        m_bytesAreCharacters = m_codec.bytesMatchAsCharacters();
        // A cell that holds neither of their encodings cannot match by them.
        m_foldSources.clear();
        const auto addSource = [this](char letter, const char16_t *character) {
            if (m_bytes.contains(letter))
                if (const std::optional<QByteArray> bytes = m_codec.encode(QString::fromUtf16(character)))
                    m_foldSources.push_back(*bytes);
        };
        addSource('k', u"\u212A");
        addSource('s', u"\u017F");
        m_way = Way::FoldedAscii;
    } else {
        m_way = Way::FoldedDecoded;
    }
}

void KeywordFinder::searchBytes(QByteArray bytes, qsizetype anchor, Way way)
{
    m_bytes = std::move(bytes);
    m_needle = {m_bytes.constData(), m_bytes.size(), anchor};
    m_way = way;
}

// The first byte of a match must begin a character of the cell, which the walk from the
// cell's start finds; the match then ends on one too, being whole characters itself. Bytes
// the walk cannot step over leave the answer to the decoded text.
bool KeywordFinder::isOnBoundary(QByteArrayView cell) const
{
    const char *const begin = cell.data();
    const char *const end = begin + cell.size();
    const char *boundary = begin;
    for (qsizetype at = m_needle.find(cell, 0); at >= 0; at = m_needle.find(cell, at + 1)) {
        const char *const start = begin + at;
        while (boundary < start) {
            const int length = m_page->characterLength(boundary, end);
            if (length == 0)
                return decodedHolds(cell);
            boundary += length;
        }
        if (boundary == start)
            return true;
    }
    return false;
}

bool KeywordFinder::decodedHolds(QByteArrayView cell) const
{
    return m_codec.decode(cell).contains(m_keyword, m_cs);
}
