#include "monster_db/monsterwriter.h"

#include "list_view/liststore.h"
#include "monster_db/diskoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace General {
namespace {

QString saveError(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("General", "Cannot save \"%1\": %2")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

// Where the bytes must go: the end of a chain of symbolic links. Empty for a chain that
// never ends (links in a loop): renaming over its first link would replace it by a file.
QString writeTarget(const QString &fileName)
{
    QFileInfo info(fileName);
    for (int hops = 0; info.isSymLink(); ++hops) {
        if (hops == 40)
            return {};
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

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

bool WriteMonsterDatabase(QIODevice &device, const ListStore &list, QString *reason)
{
    DiskOutput out(device, reason);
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

SaveResult SaveMonsterDatabase(const QString &fileName, const ListStore &list)
{
    const QString target = writeTarget(fileName);
    if (target.isEmpty())
        return {false, saveError(fileName, QString::fromLocal8Bit(std::strerror(ELOOP)))};
    if (QFileInfo(target).isDir())
        return {false, saveError(fileName, QCoreApplication::translate("General", "it is a folder"))};
    QSaveFile file(target);
    // Unbuffered: commit() drops an error of the final flush and would rename a cut-off
    // file over the old one; a failed write must surface while writing.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, saveError(fileName, file.errorString())};
    QString reason;
    if (!WriteMonsterDatabase(file, list, &reason)) {
        file.cancelWriting();
        return {false, saveError(fileName, reason)};
    }
    if (!file.commit())
        return {false, saveError(fileName, file.errorString())};
    return {true, {}};
}

} // namespace General
