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
bool openDescriptor(const QString &path, QFile &file, QString *reason)
{
    const int fd = ::open(FileName::toNative(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info;
    const Kind kind = ::fstat(fd, &info) == 0 ? fromMode(info.st_mode) : Other;
    if (kind != Regular) {
        ::close(fd);
        *reason = refusal(kind);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *reason = file.errorString();
        return false;
    }
    return true;
}
#endif

} // namespace

bool openForReading(const QString &path, QFile &file, QString *reason)
{
    const Kind kind = of(path);
    if (kind != Regular && kind != Missing) {
        *reason = refusal(kind);
        return false;
    }
#ifdef Q_OS_UNIX
    return openDescriptor(path, file, reason);
#else
    file.setFileName(path);
    if (file.open(QIODevice::ReadOnly))
        return true;
    *reason = file.errorString();
    return false;
#endif
}

} // namespace FileKind
