#pragma once

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>
#include <string_view>

#include "list_view/liststore.h"
#include "search/textnumber.h"

// Whether a row matches a method and keyword. Prepared once per search, so that the walk
// over the rows does no more than compare.
class RowMatcher
{
public:
    RowMatcher(int method, const QString &keyword, const ListStore &list);

    // False for a method that examines no row.
    bool isValid() const { return m_column >= 0; }
    bool matches(qsizetype row) const;

private:
    static bool isAscii(QByteArrayView bytes);
    static bool containsBytes(QByteArrayView haystack, QByteArrayView needle);
    static bool isNumber(QByteArrayView cell, qint32 number);
    bool containsKeyword(QByteArrayView cell) const;

    const ListStore &m_list;
    int m_column = -1;
    bool m_byIndex = false;
    std::optional<qint32> m_number;
    QString m_keyword;
    std::optional<QByteArray> m_encodedKeyword; // when the list's bytes can be searched directly
    bool m_asciiKeyword = false;
    bool m_bytesMatchAsCharacters = false;
};

// Inline: the walks call these once a row.
inline bool RowMatcher::isAscii(QByteArrayView bytes)
{
    unsigned char any = 0;
    for (char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

inline bool RowMatcher::containsBytes(QByteArrayView haystack, QByteArrayView needle)
{
    // Not memmem: it builds a shift table on every call, which costs far more than
    // searching a cell of a few dozen bytes.
    const std::string_view cell(haystack.data(), size_t(haystack.size()));
    return cell.find(std::string_view(needle.data(), size_t(needle.size()))) != std::string_view::npos;
}

// Whether the cell reads as the number. Nearly every ID cell is plain digits, read here
// directly; anything else takes the full conversion, so its rules still decide.
inline bool RowMatcher::isNumber(QByteArrayView cell, qint32 number)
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

inline bool RowMatcher::matches(qsizetype row) const
{
    const QByteArrayView cell = m_list.cell(row, m_column);
    if (m_byIndex)
        return m_number && isNumber(cell, *m_number);
    return containsKeyword(cell);
}

inline bool RowMatcher::containsKeyword(QByteArrayView cell) const
{
    if (cell.isEmpty())
        return false;
    if (m_keyword.isEmpty())
        return true;
    if (m_bytesMatchAsCharacters)
        return m_encodedKeyword && containsBytes(cell, *m_encodedKeyword);
    // In a multi-byte code page an ASCII byte may be half of another character, so only
    // a cell of ASCII alone can be searched as bytes.
    if (m_encodedKeyword && isAscii(cell))
        return containsBytes(cell, *m_encodedKeyword);
    return m_list.codec().decode(cell).contains(m_keyword);
}
