#include "monster_db/monsterwriter.h"

#include "list_view/liststore.h"
#include "monster_db/textfile.h"

namespace General {
namespace {

bool flush(QIODevice &device, QByteArray &buffer, QString *reason)
{
    if (!TextFile::writeAll(device, buffer, reason))
        return false;
    // Keeps the buffer's memory: clear() would free it, and refilling fresh pages after
    // every flush costs more than the writing.
    buffer.resize(0);
    return true;
}

// A line end where one is needed: after a line that had none, when more follows.
void endLine(QByteArray &buffer, LineEnd own, LineEnd fallback, bool more)
{
    if (own != LineEnd::None)
        buffer.append(lineEndBytes(own));
    else if (more)
        buffer.append(lineEndBytes(fallback));
}

bool endsWithLineEnd(QByteArrayView bytes)
{
    return bytes.endsWith('\n') || bytes.endsWith('\r');
}

} // namespace

bool WriteMonsterDatabase(QIODevice &device, const ListStore &list, QString *reason)
{
    constexpr qsizetype BufferSize = 1 << 20;
    QByteArray buffer;
    buffer.reserve(BufferSize + 4096);
    const LineEnd fallback = list.defaultLineEnd();
    buffer.append(list.head());
    if (!list.head().isEmpty() && !endsWithLineEnd(list.head()) && list.count() > 0)
        buffer.append(lineEndBytes(fallback));
    for (qsizetype row = 1; row <= list.count(); ++row) {
        buffer.append(list.lead(row));
        buffer.append(list.line(row));
        // A row still as it was read is written as its line was; an edited row without
        // sub-items gets the comma that marks its one field.
        if (list.isEdited(row) && !list.hasSubItems(row))
            buffer.append(',');
        endLine(buffer, list.lineEnd(row), fallback, row < list.count() || !list.tail().isEmpty());
        if (buffer.size() >= BufferSize && !flush(device, buffer, reason))
            return false;
    }
    buffer.append(list.tail());
    return flush(device, buffer, reason);
}

SaveResult SaveMonsterDatabase(const QString &fileName, const ListStore &list)
{
    return SafeSave::write(fileName, [&list](QIODevice &device, QString *reason) {
        return WriteMonsterDatabase(device, list, reason);
    });
}

} // namespace General
