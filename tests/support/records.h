#pragma once

#include "monster_db/monsterfields.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QMap>

// Monster record lines for fixtures: the ID and name given, the other fields empty but
// those set.
namespace TestRecords {

inline QByteArray line(const QByteArray &id, const QByteArray &name, const QMap<int, QByteArray> &set = {})
{
    QByteArrayList fields(MonsterFields::Count);
    fields[0] = id;
    fields[1] = name;
    for (auto it = set.begin(); it != set.end(); ++it)
        fields[it.key()] = it.value();
    return fields.join(',');
}

} // namespace TestRecords
