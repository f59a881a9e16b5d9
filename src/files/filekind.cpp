/*
 * Sorts what a path names into kinds and opens it for reading only when it is a regular file. On
 * Unix the kind is found twice through the same mapping of mode bits: by path before the open, and
 * then on the open descriptor, because the path may name something else by then. Elsewhere
 * QFileInfo gives the kind and the file is opened by name.
 */
#include "files/filekind.h"

#include "files/filename.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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
    // A link whose target is gone fails here too and counts as Missing.
    if (::stat(FileName::toNative(path).constData(), &info) != 0)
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

namespace {

#ifdef Q_OS_UNIX
// Non-blocking, so that a FIFO put in the file's place after the check cannot hang the
// open; the check is made again on what was opened.
FileResult openDescriptor(const QString &path, QFile &file)
{
    // O_NOCTTY keeps a terminal from becoming the controlling one of the process, and O_CLOEXEC
    // keeps the descriptor from programs it executes.
    const int fd = ::open(FileName::toNative(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return FileResult::cannotRead(path, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info;
    // When fstat fails the kind is unknown, and Other makes sure that the file is refused.
    const Kind kind = ::fstat(fd, &info) == 0 ? fromMode(info.st_mode) : Other;
    if (kind != Regular) {
        ::close(fd);
        return FileResult::cannotRead(path, refusal(kind));
    }
    // From a successful open on, the QFile owns the descriptor and closes it; on the failing ways
    // out it must be closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileResult::cannotRead(path, file.errorString());
    }
    return FileResult::success();
}
#endif

} // namespace

FileResult openForReading(const QString &path, QFile &file)
{
    // Missing goes on to the open, whose error gives the message its reason: refusal() has only an
    // empty text for it.
    const Kind kind = of(path);
    if (kind != Regular && kind != Missing)
        return FileResult::cannotRead(path, refusal(kind));
#ifdef Q_OS_UNIX
    return openDescriptor(path, file);
#else
    file.setFileName(path);
    if (file.open(QIODevice::ReadOnly))
        return FileResult::success();
    return FileResult::cannotRead(path, file.errorString());
#endif
}

} // namespace FileKind
