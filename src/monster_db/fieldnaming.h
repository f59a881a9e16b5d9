#pragma once

#include "monster_db/fieldkind.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// What the servers of the family call the fields of a monster record, and what a field of
// a given name holds. Names are compared case-blind.
namespace FieldNaming {

FieldKind kindOf(QStringView fieldName);
// The tooltip of a field of that name; empty for a name no built-in layout uses.
QString tooltipOf(QStringView fieldName);
// Drop1id, DropCardid, MVP1id, Item1, Item2 and the like.
bool isItemName(QStringView fieldName);
// The name of the chance that goes with an item field ("Drop1id" -> "Drop1per"); empty
// for an item field with none (Item1, Item2).
QString chanceNameOf(QStringView itemFieldName);

} // namespace FieldNaming
