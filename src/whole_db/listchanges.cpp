#include "whole_db/listchanges.h"

#include "rows/liststore.h"

#include <algorithm>

namespace ListChanges {
namespace {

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
    std::stable_sort(rows.begin(), rows.end(), [](const Keyed &a, const Keyed &b) { return a.id < b.id; });
    return rows;
}

std::vector<FieldChange> fieldChanges(const ListStore &loaded, qsizetype before, const ListStore &current,
                                      qsizetype after)
{
    std::vector<FieldChange> fields;
    const int count = qMax(loaded.subItemCount(before), current.subItemCount(after)) + 1;
    for (int k = 0; k < count; ++k)
        if (loaded.cell(before, k) != current.cell(after, k))
            fields.push_back({k, loaded.cellText(before, k), current.cellText(after, k)});
    return fields;
}

Change rowChange(Change::Kind kind, const ListStore &list, qsizetype row)
{
    Change change;
    change.kind = kind;
    (kind == Change::Kind::Deleted ? change.loadedRow : change.row) = row;
    change.id = list.cellText(row, 0);
    return change;
}

} // namespace

std::vector<Change> between(const ListStore &loaded, const ListStore &current)
{
    const std::vector<Keyed> was = byId(loaded);
    const std::vector<Keyed> now = byId(current);
    std::vector<Change> changes;
    std::vector<Change> deleted;
    size_t i = 0;
    size_t j = 0;
    while (i < was.size() || j < now.size()) {
        if (j == now.size() || (i < was.size() && was[i].id < now[j].id)) {
            deleted.push_back(rowChange(Change::Kind::Deleted, loaded, was[i++].row));
        } else if (i == was.size() || now[j].id < was[i].id) {
            changes.push_back(rowChange(Change::Kind::Added, current, now[j++].row));
        } else {
            const qsizetype before = was[i++].row;
            const qsizetype after = now[j++].row;
            if (loaded.line(before) == current.line(after))
                continue;
            Change change = rowChange(Change::Kind::Edited, current, after);
            change.loadedRow = before;
            change.fields = fieldChanges(loaded, before, current, after);
            changes.push_back(std::move(change));
        }
    }
    std::sort(changes.begin(), changes.end(), [](const Change &a, const Change &b) { return a.row < b.row; });
    std::sort(deleted.begin(), deleted.end(),
              [](const Change &a, const Change &b) { return a.loadedRow < b.loadedRow; });
    changes.insert(changes.end(), deleted.begin(), deleted.end());
    return changes;
}

} // namespace ListChanges
