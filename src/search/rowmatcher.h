#pragma once

#include <QString>

#include <limits>
#include <optional>
#include <type_traits>

#include "rows/liststore.h"
#include "search/keywordfinder.h"
#include "search/searchmethod.h"
#include "search/textnumber.h"

// Whether a row matches a method and keyword. Prepared once per search, so that the walk
// over the rows does no more than compare.
class RowMatcher
{
public:
    RowMatcher(int method, const QString &keyword, const ListStore &list, Qt::CaseSensitivity cs = Qt::CaseSensitive,
               const SearchEngine::SearchColumns &columns = {});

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

// The test takes a cell of the method's column.
template<typename Use>
auto RowMatcher::withTest(Use use) const
{
    if (m_finder)
        return m_finder->withTest(use);
    const std::optional<qint32> number = m_number;
    if (!number)
        return use([](QByteArrayView) { return false; });
    return use([n = *number](QByteArrayView cell) { return isNumber(cell, n); });
}

inline bool RowMatcher::matches(qsizetype row) const
{
    return isValid() && withTest([this, row](auto cellMatches) { return cellMatches(m_list.cell(row, m_column)); });
}

template<typename Found>
void RowMatcher::forEachMatch(qsizetype first, qsizetype last, Found found) const
{
    if (!isValid() || first > last)
        return;
    withTest([&](auto cellMatches) {
        // The column a constant of the loop, which finds each cell in fewer steps; a
        // layout's column beyond the first three walks as any other.
        const auto walk = [&](auto column) {
            m_list.forEachCell(static_cast<int>(column), first, last,
                               [&](qsizetype row, QByteArrayView cell) { return !cellMatches(cell) || found(row); });
        };
        switch (m_column) {
        case 0:
            return walk(std::integral_constant<int, 0>());
        case 1:
            return walk(std::integral_constant<int, 1>());
        case 2:
            return walk(std::integral_constant<int, 2>());
        default:
            return walk(m_column);
        }
    });
}
