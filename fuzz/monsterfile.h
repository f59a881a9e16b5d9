#pragma once

#include "fuzzsupport.h"

#include "rows/liststore.h"
#include "monster_db/monsterloader.h"
#include "monster_db/monsterwriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

// A monster database loaded from and saved to bytes, as the targets over it need.
namespace MonsterFile {

constexpr const char *FileName = "mob_db.txt";

inline General::LoadResult load(const QByteArray &bytes, ListStore &list, const QString &encoding)
{
    QBuffer buffer;
    buffer.setData(bytes);
    FUZZ_CHECK(buffer.open(QIODevice::ReadOnly));
    return General::LoadMonsterDatabase(buffer, QString::fromLatin1(FileName), list, encoding);
}

// A save into memory cannot fail, so any reason given is a fault.
inline QByteArray save(const ListStore &list)
{
    QBuffer buffer;
    FUZZ_CHECK(buffer.open(QIODevice::WriteOnly));
    QString reason;
    FUZZ_CHECK(General::WriteMonsterDatabase(buffer, list, &reason));
    FUZZ_CHECK(reason.isEmpty());
    return buffer.data();
}

} // namespace MonsterFile
