#pragma once

#include "search/searchmethod.h"

#include <QString>

class ListStore;
class QItemSelectionModel;

// Stateless searches over a list with an ID, a Name and a JName column (by default its
// first three; columns names others). Method 0 compares the ID column as whole numbers, 1
// and 2 look for the keyword in the Name or JName column, character by character:
// case-sensitively, or with Qt::CaseInsensitive by the Unicode case folding of the decoded text. Any other method
// examines no row: every procedure returns 0 and changes nothing. Rows are numbered from
// 1; 0 means no row.
namespace SearchEngine {

// The searched columns: ID, Name and JName.
constexpr int SearchedColumns = 3;

// The number of matching rows.
qsizetype CountMatches(int method, const QString &keyword, const ListStore &list,
                       Qt::CaseSensitivity cs = Qt::CaseSensitive, const SearchColumns &columns = {});

// The row of match nth; match 1's row goes to firstRow. By index the first match is both
// the result and firstRow, whatever nth is. With fewer than nth matches, or nth below 1,
// the result is 0. When no row matches, firstRow keeps its value.
qsizetype FindMatch(int method, const QString &keyword, qsizetype nth, qsizetype &firstRow, const ListStore &list,
                    Qt::CaseSensitivity cs = Qt::CaseSensitive, const SearchColumns &columns = {});

// What "Search!" needs, from one walk over the list: the number of matching rows, the
// first match, and the row FindMatch gives for nth = that number (the last match; by
// index the first). All 0 when no row matches.
struct MatchSummary {
    qsizetype count = 0;
    qsizetype firstRow = 0;
    qsizetype lastRow = 0;
};
MatchSummary summarizeMatches(int method, const QString &keyword, const ListStore &list,
                              Qt::CaseSensitivity cs = Qt::CaseSensitive, const SearchColumns &columns = {});

// The first match below current, up to lastRow (and no further than the last row); it
// becomes the selected row of the view's selection, whose view the caller then gives the
// focus. 0, with nothing changed, when there is none.
qsizetype SearchNext(int method, const QString &keyword, qsizetype current, qsizetype lastRow, const ListStore &list,
                     QItemSelectionModel &selection, Qt::CaseSensitivity cs = Qt::CaseSensitive,
                     const SearchColumns &columns = {});

// The first match above current, up to row 1; selected as above.
qsizetype SearchPrevious(int method, const QString &keyword, qsizetype current, const ListStore &list,
                         QItemSelectionModel &selection, Qt::CaseSensitivity cs = Qt::CaseSensitive,
                         const SearchColumns &columns = {});

} // namespace SearchEngine
