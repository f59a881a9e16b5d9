/*
 * Runs a RowMatcher built from method, keyword and columns over the list, and answers in row
 * numbers from 1, with 0 for no row. Counting and finding look at the list itself, whether or not
 * a view shows the row, while the two steps also pass the selection's model and move the selection
 * only once they have a row. No position is kept between calls, so the caller brings the current
 * and last row each time.
 */
#include "search/searchengine.h"

#include "rows/liststore.h"
#include "search/rowmatcher.h"
#include "search/viewrows.h"

#include <QItemSelectionModel>

namespace SearchEngine {
namespace {

qsizetype selectFound(QItemSelectionModel &selection, qsizetype row)
{
    // Replaces the former selection and widens the index to its whole row, so exactly one row ends
    // up selected.
    selection.setCurrentIndex(ViewRows::indexOf(selection.model(), row),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return row;
}

// A step passes over the matches a filtered view does not show.
bool isShown(const QItemSelectionModel &selection, qsizetype row)
{
    return ViewRows::indexOf(selection.model(), row).isValid();
}

} // namespace

qsizetype CountMatches(int method, const QString &keyword, const ListStore &list, Qt::CaseSensitivity cs,
                       const SearchColumns &columns)
{
    return summarizeMatches(method, keyword, list, cs, columns).count;
}

MatchSummary summarizeMatches(int method, const QString &keyword, const ListStore &list, Qt::CaseSensitivity cs,
                              const SearchColumns &columns)
{
    const RowMatcher matcher(method, keyword, list, cs, columns);
    MatchSummary summary;
    if (!matcher.isValid())
        return summary;
    matcher.forEachMatch(1, list.count(), [&summary](qsizetype row) {
        if (summary.count++ == 0)
            summary.firstRow = row;
        summary.lastRow = row;
        return true;
    });
    // By index the last row is the first: matches in rows 3 and 8 give count 2 but lastRow 3.
    if (method == ByIndex)
        summary.lastRow = summary.firstRow;
    return summary;
}

qsizetype FindMatch(int method, const QString &keyword, qsizetype nth, qsizetype &firstRow, const ListStore &list,
                    Qt::CaseSensitivity cs, const SearchColumns &columns)
{
    const RowMatcher matcher(method, keyword, list, cs, columns);
    if (!matcher.isValid())
        return 0;
    qsizetype seen = 0;
    qsizetype result = 0;
    matcher.forEachMatch(1, list.count(), [&](qsizetype row) {
        if (++seen == 1)
            firstRow = row;
        if (method == ByIndex || seen == nth)
            result = row;
        // Returning false ends the walk at the wanted match. Counting starts at 1, so an nth of 0
        // is never met: the result stays 0, though firstRow is set.
        return result == 0;
    });
    return result;
}

qsizetype SearchNext(int method, const QString &keyword, qsizetype current, qsizetype lastRow, const ListStore &list,
                     QItemSelectionModel &selection, Qt::CaseSensitivity cs, const SearchColumns &columns)
{
    const RowMatcher matcher(method, keyword, list, cs, columns);
    if (!matcher.isValid())
        return 0;
    qsizetype next = 0;
    // A current row of 0 starts at row 1; lastRow is cut to the list's present length.
    matcher.forEachMatch(qMax<qsizetype>(current + 1, 1), qMin(lastRow, list.count()), [&](qsizetype row) {
        if (!isShown(selection, row))
            return true;
        next = row;
        return false;
    });
    return next > 0 ? selectFound(selection, next) : 0;
}

qsizetype SearchPrevious(int method, const QString &keyword, qsizetype current, const ListStore &list,
                         QItemSelectionModel &selection, Qt::CaseSensitivity cs, const SearchColumns &columns)
{
    const RowMatcher matcher(method, keyword, list, cs, columns);
    if (!matcher.isValid())
        return 0;
    // From row 1 or 0 the loop has nothing to visit.
    for (qsizetype row = qMin(current - 1, list.count()); row >= 1; --row)
        if (matcher.matches(row) && isShown(selection, row))
            return selectFound(selection, row);
    return 0;
}

} // namespace SearchEngine
