#pragma once

#include "rows/rowedit.h"

#include <QByteArray>

class ListStore;

// Adding monsters to the list, as edits that can be undone.
namespace MonsterRows {

// The ID one above the largest in the list (IDs read as whole numbers; others count not),
// 1001 for a list without one.
QByteArray nextId(const ListStore &list);

// A copy of the row below it, with a new ID.
RowEdit duplicate(ListStore &list, qsizetype row);
// A row of empty fields but its new ID, one for each of the list's columns (the record
// layout's fields), after the last row.
RowEdit appendNew(ListStore &list);

} // namespace MonsterRows
