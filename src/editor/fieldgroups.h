#pragma once

#include "monster_db/recordlayout.h"

#include <QList>
#include <QString>

// The groups the editor shows a record layout's fields in, each field in one, told by what
// the field holds and by its name.
namespace FieldGroups {

enum class Group { Identity, Stats, Attributes, Drops, Mvp };
constexpr int GroupCount = 5;

Group groupOf(const RecordLayout &layout, int field);
// "Identity", "Stats", "Attributes", "Drops", "MVP".
QString title(Group group);
// The fields of the group in line order.
QList<int> fieldsOf(const RecordLayout &layout, Group group);

} // namespace FieldGroups
