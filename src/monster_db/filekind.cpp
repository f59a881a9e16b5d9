/*
 * Tells what a path leads to without opening it, and words the reason for turning down anything
 * but a regular file. On Unix the mode bits from stat() decide; elsewhere QFileInfo does, which
 * here tells apart only folders, regular files and the rest.
 */
#include "monster_db/filekind.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace FileKind {

#ifdef Q_OS_UNIX
Kind fromMode(unsigned mode)
{
    if (S_ISREG(mode))
        return Regular;
    if (S_ISDIR(mode))
        return Folder;
    if (S_ISFIFO(mode))
        return Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Device;
    if (S_ISSOCK(mode))
        return Socket;
    return Other;
}

Kind of(const QString &path)
{
    struct stat info;
    // stat() follows symbolic links, so a link counts as its target and a dangling one as Missing.
    // Other failures, such as a parent folder that may not be searched, give Missing too.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return Missing;
    return fromMode(info.st_mode);
}
#else
Kind of(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Missing;
    if (info.isDir())
        return Folder;
    return info.isFile() ? Regular : Other;
}
#endif

// An empty string means no objection. A missing path gets it too, so it doesn't prove that the
// file exists.
QString refusal(Kind kind)
{
    switch (kind) {
    case Missing:
    case Regular:
        return {};
    case Folder:
        return QCoreApplication::translate("FileKind", "it is a folder");
    case Fifo:
        return QCoreApplication::translate("FileKind", "it is a named pipe (FIFO), not a regular file");
    case Device:
        return QCoreApplication::translate("FileKind", "it is a device, not a regular file");
    case Socket:
        return QCoreApplication::translate("FileKind", "it is a socket, not a regular file");
    case Other:
        break;
    }
    return QCoreApplication::translate("FileKind", "it is not a regular file");
}

} // namespace FileKind
