/*
 * Tests rows of a list against one condition and collects the numbers of those that match. The
 * constructor prepares one of three forms: a search matcher, a keyword finder, or the value as
 * bytes and, where it reads as one, a number. Matching a row looks for them in that order, so at
 * most one form decides. The range walk must give the same rows as testing them one by one; it
 * only takes shorter ways for a single column. Both whole-list functions build one filter and
 * append into one vector, in row order.
 */
#include "whole_db/rowfilter.h"

#include "progress/progress.h"
#include "rows/liststore.h"
#include "rows/rowsort.h"
#include "search/rowmatcher.h"

#include <charconv>

struct RowFilter::Search {
    RowMatcher matcher;
};

// Columns and comparison keep their defaults here, since isSearch sends every row to the matcher
// before they are read.
FilterCondition FilterCondition::bySearch(int method, const QString &keyword, Qt::CaseSensitivity cs)
{
    FilterCondition condition;
    condition.isSearch = true;
    condition.method = method;
    condition.value = keyword;
    condition.cs = cs;
    return condition;
}

FilterCondition FilterCondition::byField(std::vector<int> columns, Comparison comparison, const QString &value,
                                         Qt::CaseSensitivity cs)
{
    FilterCondition condition;
    condition.columns = std::move(columns);
    condition.comparison = comparison;
    condition.value = value;
    condition.cs = cs;
    return condition;
}

namespace {

QByteArrayView trimmed(QByteArrayView cell)
{
    // The emptiness test has to come first: a cell of nothing but blanks shrinks to an empty view,
    // which has no front or back to look at.
    while (!cell.isEmpty() && (cell.front() == ' ' || cell.front() == '\t'))
        cell = cell.sliced(1);
    while (!cell.isEmpty() && (cell.back() == ' ' || cell.back() == '\t'))
        cell.chop(1);
    return cell;
}

// Plain digits, as nearly every number cell is; anything else goes the long way.
inline std::optional<qint64> plainDigits(QByteArrayView cell)
{
    // Eighteen digits are at most 999999999999999999, which a qint64 holds, so the loop needs no
    // overflow check. Longer cells are left to the caller's slower way.
    if (cell.isEmpty() || cell.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (char c : cell) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // "129" goes 1, then 12, then 129.
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<qint64> fieldNumber(QByteArrayView cell)
{
    if (const std::optional<qint64> digits = plainDigits(cell))
        return digits;
    const QByteArrayView text = trimmed(cell);
    // A bare "0x" has no digits to read, so it goes on to wholeNumber. The prefix is skipped below
    // because from_chars does not accept it.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        qint64 value = 0;
        const char *end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + 2, end, value, 16);
        // The whole text must have been read: "0x81" gives 8 * 16 + 1 = 129, while "0x8G" stops at
        // the G and is no number. A value too large for qint64 sets the error and is none either.
        if (error == std::errc() && stop == end)
            return value;
        return std::nullopt;
    }
    return wholeNumber(text);
}

RowFilter::RowFilter(const FilterCondition &condition, const ListStore &list)
    : m_list(list)
    , m_condition(condition)
{
    if (condition.isSearch) {
        m_search.reset(new Search{RowMatcher(condition.method, condition.value, list, condition.cs)});
        return;
    }
    if (condition.comparison == FilterCondition::Comparison::Contains) {
        // Returning here leaves m_number unset, so a value such as "12" is looked for as text and
        // never compared as a number.
        m_finder.emplace(condition.value, list.codec(), condition.cs);
        return;
    }
    m_number = fieldNumber(condition.value.toUtf8());
    m_bytes = list.codec().encode(condition.value).value_or(QByteArray());
}

// Defined here, where Search is a complete type, because the unique_ptr has to delete it.
RowFilter::~RowFilter() = default;

// Call only when m_number is set. Contains never gets this far, as the constructor returns before
// it reads a number.
bool RowFilter::numberMatches(qint64 number) const
{
    switch (m_condition.comparison) {
    case FilterCondition::Comparison::Equal:
        return number == *m_number;
    case FilterCondition::Comparison::NotEqual:
        return number != *m_number;
    case FilterCondition::Comparison::Less:
        return number < *m_number;
    case FilterCondition::Comparison::Greater:
        return number > *m_number;
    case FilterCondition::Comparison::Contains:
        break;
    }
    return false;
}

bool RowFilter::textEquals(QByteArrayView cell) const
{
    // Equal bytes settle it without decoding. Only a comparison that ignores case pays for turning
    // the cell into a QString.
    if (cell == QByteArrayView(m_bytes))
        return true;
    return m_condition.cs == Qt::CaseInsensitive
        && m_list.codec().decode(cell).compare(m_condition.value, Qt::CaseInsensitive) == 0;
}

// Numbers compare as numbers, so that "0x81" equals "129"; other text as text. Less and
// greater hold only between numbers.
bool RowFilter::cellMatches(QByteArrayView cell) const
{
    using Comparison = FilterCondition::Comparison;
    if (m_finder)
        return m_finder->isIn(cell);
    // A cell that is no number falls through to the text comparison even when the value is one:
    // against 5, "abc" is not equal, and neither less nor greater.
    if (m_number) {
        if (const std::optional<qint64> number = fieldNumber(cell))
            return numberMatches(*number);
    }
    switch (m_condition.comparison) {
    case Comparison::Equal:
        return textEquals(cell);
    case Comparison::NotEqual:
        return !textEquals(cell);
    default:
        return false;
    }
}

bool RowFilter::matches(qsizetype row) const
{
    if (m_search)
        return m_search->matcher.matches(row);
    // One matching column is enough, so NotEqual over several columns holds as soon as one of them
    // differs. With no columns nothing matches.
    for (int column : m_condition.columns)
        if (cellMatches(m_list.cell(row, column)))
            return true;
    return false;
}

void RowFilter::appendMatches(qsizetype first, qsizetype last, std::vector<qsizetype> &rows) const
{
    // An empty list arrives as rows 1 to 0 and ends here.
    if (first > last)
        return;
    if (m_search) {
        m_search->matcher.forEachMatch(first, last, [&rows](qsizetype row) {
            rows.push_back(row);
            return true;
        });
        return;
    }
    // Several columns are tested row by row, so that a row matching in two of them is added once
    // and the rows stay in order.
    if (m_condition.columns.size() != 1) {
        for (qsizetype row = first; row <= last; ++row)
            if (matches(row))
                rows.push_back(row);
        return;
    }
    const int column = m_condition.columns.front();
    const auto walk = [&](auto test) {
        m_list.forEachCell(column, first, last, [&](qsizetype row, QByteArrayView cell) {
            if (test(cell))
                rows.push_back(row);
            return true;
        });
    };
    // A number compared with plain digits, as nearly every number cell is, in a loop made
    // for its comparison; any other cell the long way.
    using Comparison = FilterCondition::Comparison;
    const auto numeric = [&](auto compare) {
        // Dereferences m_number, so each branch below checks it before calling this. The
        // comparison passed in must agree with numberMatches, because cells such as "0x81" or "
        // 129" still go through cellMatches.
        walk([&, n = *m_number](QByteArrayView cell) {
            const std::optional<qint64> digits = plainDigits(cell);
            return digits ? compare(*digits, n) : cellMatches(cell);
        });
    };
    if (m_number && m_condition.comparison == Comparison::Greater)
        numeric([](qint64 a, qint64 b) { return a > b; });
    else if (m_number && m_condition.comparison == Comparison::Less)
        numeric([](qint64 a, qint64 b) { return a < b; });
    else if (m_number && m_condition.comparison == Comparison::Equal)
        numeric([](qint64 a, qint64 b) { return a == b; });
    else if (m_number && m_condition.comparison == Comparison::NotEqual)
        numeric([](qint64 a, qint64 b) { return a != b; });
    else
        walk([this](QByteArrayView cell) { return cellMatches(cell); });
}

std::vector<qsizetype> matchingRows(const FilterCondition &condition, const ListStore &list)
{
    std::vector<qsizetype> rows;
    RowFilter(condition, list).appendMatches(1, list.count(), rows);
    return rows;
}

std::optional<std::vector<qsizetype>> matchingRows(const FilterCondition &condition, const ListStore &list,
                                                   Progress &progress)
{
    constexpr qsizetype Block = 65536;
    std::vector<qsizetype> rows;
    const RowFilter filter(condition, list);
    // With 100000 rows the blocks are 1 to 65536 and 65537 to 100000, and progress is told 0 and
    // then 65536 rows done. Cancelling is noticed only between blocks, and drops the rows found so
    // far.
    for (qsizetype first = 1; first <= list.count(); first += Block) {
        progress.advance(first - 1, list.count());
        if (progress.isCancelled())
            return std::nullopt;
        filter.appendMatches(first, qMin(list.count(), first + Block - 1), rows);
    }
    return rows;
}

// The ids serve both as indexes into layout.fields and as the column numbers a field condition
// takes.
std::vector<int> dropFields(const RecordLayout &layout)
{
    std::vector<int> fields;
    for (const ItemField &item : layout.itemFields)
        if (!layout.fields[item.id].name.startsWith(u"MVP", Qt::CaseInsensitive))
            fields.push_back(item.id);
    return fields;
}
