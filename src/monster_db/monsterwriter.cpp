#include "monster_db/monsterwriter.h"

#include "list_view/liststore.h"
#include "monster_db/textfile.h"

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
