#include "monster_db/monsterwriter.h"

#include "files/diskoutput.h"
#include "rows/liststore.h"

namespace {

// A line end where one is needed: after a line that had none, when more follows.
void endLine(DiskOutput &out, LineEnd own, LineEnd fallback, bool more)
{
    if (own != LineEnd::None)
        out.add(lineEndBytes(own));
    else if (more)
        out.add(lineEndBytes(fallback));
}

bool endsWithLineEnd(QByteArrayView bytes)
{
    return bytes.endsWith('\n') || bytes.endsWith('\r');
}

} // namespace

namespace MonsterWriter {

FileResult write(QIODevice &device, const ListStore &list)
{
    DiskOutput out(device);
    const LineEnd fallback = list.defaultLineEnd();
    out.add(list.head());
    if (!list.head().isEmpty() && !endsWithLineEnd(list.head()) && list.count() > 0)
        out.add(lineEndBytes(fallback));
    for (qsizetype row = 1; row <= list.count(); ++row) {
        const bool more = row < list.count() || !list.tail().isEmpty();
        // A row still as it was read is written as its line was: in one piece with its
        // lead and line end when it lies in the file it came from.
        const QByteArrayView asRead = list.bytesAsRead(row);
        if (!asRead.isEmpty()) {
            out.add(asRead);
            if (list.lineEnd(row) == LineEnd::None && more)
                out.add(lineEndBytes(fallback));
            continue;
        }
        out.add(list.lead(row));
        out.add(list.line(row));
        // An edited row without sub-items gets the comma that marks its one field.
        if (list.isEdited(row) && !list.hasSubItems(row))
            out.add(",");
        endLine(out, list.lineEnd(row), fallback, more);
    }
    out.add(list.tail());
    return out.finish();
}

} // namespace MonsterWriter

namespace General {

SafeSave::SaveResult SaveMonsterDatabase(const QString &fileName, const ListStore &list)
{
    return SafeSave::write(fileName, [&list](QIODevice &device) { return MonsterWriter::write(device, list); });
}

} // namespace General
