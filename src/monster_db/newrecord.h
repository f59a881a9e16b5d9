#pragma once

#include "monster_db/recordlayout.h"

#include <QByteArray>
#include <QList>

// The fields of a new monster of a layout: its ID, "NEW_MONSTER" in each name field, 0 in
// each field that holds a number, the others empty; as many fields as the layout has.
namespace NewRecord {

inline constexpr char Name[] = "NEW_MONSTER";

QList<QByteArray> fields(const RecordLayout &layout, const QByteArray &id);

} // namespace NewRecord
