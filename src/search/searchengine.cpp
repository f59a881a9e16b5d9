#include "search/searchengine.h"

#include "list_view/liststore.h"
#include "search/rowmatcher.h"

namespace SearchEngine {
namespace {

qsizetype selectFound(ListStore &list, qsizetype row)
{
    list.setFocus();
    list.setSelected(row);
    return row;
}

} // namespace

qsizetype CountMatches(int method, const QString &keyword, const ListStore &list)
{
    return SummarizeMatches(method, keyword, list).count;
}

MatchSummary SummarizeMatches(int method, const QString &keyword, const ListStore &list)
{
    const RowMatcher matcher(method, keyword, list);
    MatchSummary summary;
    if (!matcher.isValid())
        return summary;
    const qsizetype rows = list.count();
    for (qsizetype row = 1; row <= rows; ++row) {
        if (!matcher.matches(row))
            continue;
        if (summary.count++ == 0)
            summary.firstRow = row;
        summary.lastRow = row;
    }
    if (method == ByIndex)
        summary.lastRow = summary.firstRow;
    return summary;
}

qsizetype FindMatch(int method, const QString &keyword, qsizetype nth, qsizetype &firstRow,
                    const ListStore &list)
{
    const RowMatcher matcher(method, keyword, list);
    if (!matcher.isValid())
        return 0;
    qsizetype seen = 0;
    const qsizetype rows = list.count();
    for (qsizetype row = 1; row <= rows; ++row) {
        if (!matcher.matches(row))
            continue;
        if (++seen == 1)
            firstRow = row;
        if (method == ByIndex || seen == nth)
            return row;
    }
    return 0;
}

qsizetype SearchNext(int method, const QString &keyword, qsizetype current, qsizetype lastRow,
                     ListStore &list)
{
    const RowMatcher matcher(method, keyword, list);
    if (!matcher.isValid())
        return 0;
    const qsizetype last = qMin(lastRow, list.count());
    for (qsizetype row = qMax<qsizetype>(current + 1, 1); row <= last; ++row)
        if (matcher.matches(row))
            return selectFound(list, row);
    return 0;
}

qsizetype SearchPrevious(int method, const QString &keyword, qsizetype current, ListStore &list)
{
    const RowMatcher matcher(method, keyword, list);
    if (!matcher.isValid())
        return 0;
    for (qsizetype row = qMin(current - 1, list.count()); row >= 1; --row)
        if (matcher.matches(row))
            return selectFound(list, row);
    return 0;
}

} // namespace SearchEngine
