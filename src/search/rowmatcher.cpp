#include "search/rowmatcher.h"

#include "list_view/liststore.h"
#include "search/searchengine.h"
#include "search/textnumber.h"

#include <algorithm>
#include <cstring>

namespace {

bool isAscii(QByteArrayView bytes)
{
    unsigned char any = 0;
    for (char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

bool containsBytes(QByteArrayView haystack, QByteArrayView needle)
{
    return memmem(haystack.data(), size_t(haystack.size()), needle.data(), size_t(needle.size())) != nullptr;
}

} // namespace

RowMatcher::RowMatcher(int method, const QString &keyword, const ListStore &list)
    : m_list(list)
    , m_keyword(keyword)
{
    switch (method) {
    case SearchEngine::ByIndex:
        m_column = 0;
        m_byIndex = true;
        m_number = TextNumber::toInt32(QStringView(keyword));
        break;
    case SearchEngine::ByName:
    case SearchEngine::ByJName:
        m_column = method;
        m_asciiKeyword = std::all_of(keyword.cbegin(), keyword.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (list.codec().bytesMatchAsCharacters())
            m_encodedKeyword = list.codec().encode(keyword);
        else if (m_asciiKeyword && list.codec().isAsciiCompatible())
            m_encodedKeyword = keyword.toLatin1();
        break;
    default:
        break;
    }
}

bool RowMatcher::matches(qsizetype row) const
{
    const QByteArrayView cell = m_list.cell(row, m_column);
    if (m_byIndex)
        return m_number && TextNumber::toInt32(cell) == m_number;
    return containsKeyword(cell);
}

bool RowMatcher::containsKeyword(QByteArrayView cell) const
{
    if (cell.isEmpty())
        return false;
    if (m_keyword.isEmpty())
        return true;
    if (m_list.codec().bytesMatchAsCharacters())
        return m_encodedKeyword && containsBytes(cell, *m_encodedKeyword);
    // In a multi-byte code page an ASCII byte may be half of another character, so only
    // a cell of ASCII alone can be searched as bytes.
    if (m_encodedKeyword && isAscii(cell))
        return containsBytes(cell, *m_encodedKeyword);
    return m_list.codec().decode(cell).contains(m_keyword);
}
