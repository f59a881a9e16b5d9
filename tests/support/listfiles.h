#pragma once

#include "rows/liststore.h"
#include "monster_db/monsterloader.h"
#include "monster_db/monsterwriter.h"

#include <QBuffer>
#include <QByteArray>

// A monster list loaded from bytes and written back to bytes, through the real loader
// and writer, as "mob_db.txt".
namespace ListFiles {

inline General::LoadResult load(ListStore &list, const QByteArray &bytes, const QString &encoding = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        qFatal("cannot open a buffer");
    return General::LoadMonsterDatabase(buffer, QStringLiteral("mob_db.txt"), list, encoding);
}

// The bytes the writer makes of the list; the reason when it fails.
inline QByteArray save(const ListStore &list)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly))
        qFatal("cannot open a buffer");
    QString reason;
    return General::WriteMonsterDatabase(buffer, list, &reason) ? buffer.data() : "<failed: " + reason.toUtf8() + '>';
}

} // namespace ListFiles
