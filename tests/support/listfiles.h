#pragma once

#include "monster_db/monsterloader.h"
#include "monster_db/monsterwriter.h"
#include "rows/liststore.h"

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayList>

// A monster list loaded from bytes and written back to bytes, through the real loader
// and writer, as "mob_db.txt". Shared by the tests, the fuzz targets and the benchmarks.
namespace ListFiles {

constexpr const char *FileName = "mob_db.txt";

inline DatabaseReader::LoadResult load(ListStore &list, const QByteArray &bytes, const QString &encoding = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        qFatal("cannot open a buffer");
    return General::LoadMonsterDatabase(buffer, QLatin1String(FileName), list, encoding);
}

// The bytes the writer makes of the list into *bytes, and whether that went well.
inline FileResult write(const ListStore &list, QByteArray *bytes)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly))
        qFatal("cannot open a buffer");
    const FileResult written = MonsterWriter::write(buffer, list);
    *bytes = buffer.data();
    return written;
}

// The bytes the writer makes of the list; the reason when it fails.
inline QByteArray save(const ListStore &list)
{
    QByteArray bytes;
    const FileResult written = write(list, &bytes);
    return written.ok ? bytes : "<failed: " + written.error.toUtf8() + '>';
}

// A row's fields, as bytes of their own.
inline QByteArrayList rowFields(const ListStore &list, qsizetype row)
{
    QByteArrayList fields;
    for (const QByteArrayView field : list.fields(row))
        fields.append(field.toByteArray());
    return fields;
}

} // namespace ListFiles
