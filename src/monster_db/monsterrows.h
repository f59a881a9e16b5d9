#pragma once

#include "rows/rowedit.h"

#include <QByteArray>

class ListStore;
struct RecordLayout;

// Adding monsters to the list, as edits that can be undone.
namespace MonsterRows {

// The ID one above the largest in the list (IDs read as whole numbers; others count not),
// 1001 for a list without one.
QByteArray nextId(const ListStore &list);

// A copy of the row below it, with a new ID.
RowEdit duplicate(ListStore &list, qsizetype row);
// A new monster of the list's layout after the last row: its new ID, NEW_MONSTER in its
// name fields and 0 in its number fields.
RowEdit appendNew(ListStore &list, const RecordLayout &layout);

} // namespace MonsterRows
