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
    // Calls found(row) for each matching row from first to last, in order, until it returns
    // false.
    template<typename Found>
    void forEachMatch(qsizetype first, qsizetype last, Found found) const;

private:
    static bool isNumber(QByteArrayView cell, qint32 number);
    // Calls use(matches), matches being the test of a row made for this method and keyword.
    template<typename Use>
    auto withTest(Use use) const;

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

template<typename Use>
auto RowMatcher::withTest(Use use) const
{
    const ListStore &list = m_list;
    const int column = m_column;
    if (m_finder)
        return m_finder->withTest([&](auto holds) {
            return use([&list, column, holds](qsizetype row) { return holds(list.cell(row, column)); });
        });
    const std::optional<qint32> number = m_number;
    if (!number)
        return use([](qsizetype) { return false; });
    return use([&list, column, n = *number](qsizetype row) { return isNumber(list.cell(row, column), n); });
}

inline bool RowMatcher::matches(qsizetype row) const
{
    return isValid() && withTest([row](auto rowMatches) { return rowMatches(row); });
}

template<typename Found>
void RowMatcher::forEachMatch(qsizetype first, qsizetype last, Found found) const
{
    if (!isValid())
        return;
    withTest([=](auto rowMatches) {
        for (qsizetype row = first; row <= last; ++row)
            if (rowMatches(row) && !found(row))
                return;
    });
}
