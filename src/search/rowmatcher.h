#pragma once

#include <QString>

#include <limits>
#include <optional>

#include "list_view/liststore.h"
#include "search/keywordfinder.h"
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
    static bool isNumber(QByteArrayView cell, qint32 number);

    const ListStore &m_list;
    int m_column = -1;
    std::optional<qint32> m_number;        // by index
    std::optional<KeywordFinder> m_finder; // by name or JName
};

// Inline: the walks call these once a row.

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
    if (m_finder)
        return m_finder->isIn(cell);
    return m_number && isNumber(cell, *m_number);
}
