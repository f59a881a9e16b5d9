/*
 * Compares two lists by pairing their rows on the ID, and reports the result either as a list of
 * changes or as one mark a row. Both between() and marks() start from pairs(), where 0 stands for
 * a row without a partner. marks() also needs inFileOrder() to tell rows that moved from rows that
 * merely shifted because others were added or deleted. Neither list is altered.
 */
#include "whole_db/listchanges.h"

#include "rows/liststore.h"

#include <algorithm>

namespace ListChanges {
namespace {

// The id is a view of bytes held elsewhere, so neither list may change while the keys are in use.
struct Keyed {
    QByteArrayView id;
    qsizetype row;
};

std::vector<Keyed> byId(const ListStore &list)
{
    std::vector<Keyed> rows;
    rows.reserve(size_t(list.count()));
    for (qsizetype row = 1; row <= list.count(); ++row)
        rows.push_back({list.text(row), row});
    // The sort must be stable: rows of the same ID stay in row order, which is what pairs() relies
    // on. IDs compare as bytes, so "10" comes before "9"; that is fine as long as both lists are
    // sorted alike.
    std::stable_sort(rows.begin(), rows.end(), [](const Keyed &a, const Keyed &b) { return a.id < b.id; });
    return rows;
}

std::vector<FieldChange> fieldChanges(const ListStore &loaded, qsizetype before, const ListStore &current,
                                      qsizetype after)
{
    std::vector<FieldChange> fields;
    // Column 0 is not among the subitems, hence the 1. Taking the longer row brings in fields that
    // just one of the two rows has.
    const int count = qMax(loaded.subItemCount(before), current.subItemCount(after)) + 1;
    for (int k = 0; k < count; ++k)
        if (loaded.cell(before, k) != current.cell(after, k))
            fields.push_back({k, loaded.cellText(before, k), current.cellText(after, k)});
    return fields;
}

// Sets just the row number that belongs to the given list and leaves the other at 0. For an edited
// row between() fills in loadedRow afterwards.
Change rowChange(Change::Kind kind, const ListStore &list, qsizetype row)
{
    Change change;
    change.kind = kind;
    (kind == Change::Kind::Deleted ? change.loadedRow : change.row) = row;
    change.id = list.cellText(row, 0);
    return change;
}

// For each row of the list (index row - 1), the row of the file it pairs with, 0 for none:
// rows of the same ID pair in their order.
std::vector<qsizetype> pairs(const ListStore &loaded, const ListStore &current)
{
    const std::vector<Keyed> was = byId(loaded);
    const std::vector<Keyed> now = byId(current);
    std::vector<qsizetype> paired(size_t(current.count()), 0);
    size_t i = 0;
    size_t j = 0;
    // Walks both sorted lists together and steps past the smaller ID. If ID 5 is in the file twice
    // and in the list once, the first of the file's rows is paired and the second is left over, to
    // be reported as deleted.
    while (i < was.size() && j < now.size()) {
        if (was[i].id < now[j].id)
            ++i;
        else if (now[j].id < was[i].id)
            ++j;
        else
            paired[size_t(now[j++].row - 1)] = was[i++].row;
    }
    return paired;
}

// The rows of the list that keep the file's order among themselves, as many as can: the
// longest run of paired rows whose rows in the file rise.
std::vector<bool> inFileOrder(const std::vector<qsizetype> &paired)
{
    // For paired rows 2, 3, 1 the run grows to 2, 3; then 1 replaces 2 as the best end of a run of
    // length one. The walk back from the last tail still finds 2, 3, so just the third row counts
    // as out of order.
    std::vector<size_t> tails;                           // index of the last row of each length
    std::vector<size_t> before(paired.size(), SIZE_MAX); // the row before it in its run
    for (size_t i = 0; i < paired.size(); ++i) {
        if (paired[i] == 0)
            continue;
        auto at = std::lower_bound(tails.begin(), tails.end(), paired[i],
                                   [&paired](size_t t, qsizetype value) { return paired[t] < value; });
        // The link is stored now, because the tail it points to may be replaced later.
        if (at != tails.begin())
            before[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> kept(paired.size(), false);
    // Follows the links from the end of the longest run; SIZE_MAX marks the start of a run, or
    // that no row is paired.
    for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i])
        kept[i] = true;
    return kept;
}

} // namespace

std::vector<Change> between(const ListStore &loaded, const ListStore &current)
{
    const std::vector<qsizetype> paired = pairs(loaded, current);
    std::vector<bool> stays(size_t(loaded.count()), false);
    std::vector<Change> changes;
    for (qsizetype row = 1; row <= current.count(); ++row) {
        const qsizetype before = paired[size_t(row - 1)];
        if (before == 0) {
            changes.push_back(rowChange(Change::Kind::Added, current, row));
            continue;
        }
        stays[size_t(before - 1)] = true;
        // Whole lines are compared first, so fields are examined just for rows that differ. The
        // fields may still turn out equal, when the difference lies outside them.
        if (loaded.line(before) == current.line(row))
            continue;
        Change change = rowChange(Change::Kind::Edited, current, row);
        change.loadedRow = before;
        change.fields = fieldChanges(loaded, before, current, row);
        changes.push_back(std::move(change));
    }
    // File rows that no row of the list was paired with are the deleted ones.
    for (qsizetype row = 1; row <= loaded.count(); ++row)
        if (!stays[size_t(row - 1)])
            changes.push_back(rowChange(Change::Kind::Deleted, loaded, row));
    return changes;
}

std::vector<Mark> marks(const ListStore &loaded, const ListStore &current)
{
    const std::vector<qsizetype> paired = pairs(loaded, current);
    const std::vector<bool> kept = inFileOrder(paired);
    std::vector<Mark> result(paired.size(), Mark::None);
    for (size_t i = 0; i < paired.size(); ++i) {
        const qsizetype row = qsizetype(i + 1);
        // The order of the tests decides: a row without a partner has no file line to compare, and
        // a row both edited and moved is marked Edited.
        if (paired[i] == 0)
            result[i] = Mark::Added;
        else if (loaded.line(paired[i]) != current.line(row))
            result[i] = Mark::Edited;
        else if (!kept[i])
            result[i] = Mark::Moved;
    }
    return result;
}

} // namespace ListChanges
