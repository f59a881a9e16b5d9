#include "search/rowmatcher.h"

#include "list_view/liststore.h"
#include "search/searchengine.h"
#include "search/textnumber.h"

#include <algorithm>
#include <limits>
#include <string_view>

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
    // Not memmem: it builds a shift table on every call, which costs far more than
    // searching a cell of a few dozen bytes.
    const std::string_view cell(haystack.data(), size_t(haystack.size()));
    return cell.find(std::string_view(needle.data(), size_t(needle.size()))) != std::string_view::npos;
}

// Whether the cell reads as the number. Nearly every ID cell is plain digits, read here
// directly; anything else takes the full conversion, so its rules still decide.
bool isNumber(QByteArrayView cell, qint32 number)
{
    qint64 value = 0;
    for (char c : cell) {
        if (c < '0' || c > '9')
            return TextNumber::toInt32(cell) == number;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<qint32>::max())
            return false; // out of range: no number at all
    }
    return !cell.isEmpty() && value == number;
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
        return m_number && isNumber(cell, *m_number);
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
