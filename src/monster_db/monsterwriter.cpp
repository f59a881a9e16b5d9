#include "monster_db/monsterwriter.h"

#include "list_view/liststore.h"
#include "monster_db/textfile.h"

namespace General {
namespace {

bool flush(QIODevice &device, QByteArray &buffer, QString *reason)
{
    if (!TextFile::writeAll(device, buffer, reason))
        return false;
    buffer.clear();
    return true;
}

} // namespace

bool WriteMonsterDatabase(QIODevice &device, const ListStore &list, QString *reason)
{
    constexpr qsizetype BufferSize = 1 << 20;
    QByteArray buffer;
    buffer.reserve(BufferSize + 4096);
    for (qsizetype row = 1; row <= list.count(); ++row) {
        buffer.append(list.line(row));
        if (!list.hasSubItems(row))
            buffer.append(',');
        buffer.append("\r\n", 2);
        if (buffer.size() >= BufferSize && !flush(device, buffer, reason))
            return false;
    }
    return flush(device, buffer, reason);
}

SaveResult SaveMonsterDatabase(const QString &fileName, const ListStore &list)
{
    return SafeSave::write(fileName, [&list](QIODevice &device, QString *reason) {
        return WriteMonsterDatabase(device, list, reason);
    });
}

} // namespace General
