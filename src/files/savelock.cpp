#include "files/savelock.h"

#ifdef Q_OS_UNIX

#include "files/savesupport.h"

#include <QCoreApplication>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeSave::Support {
namespace {

// Long enough for another save of a large file to end, short enough that a window waiting
// does not seem dead.
int lockWait = 5000;
constexpr int PollEvery = 10;

} // namespace

int lockOpenFile(int fd)
{
    for (int waited = 0;; waited += PollEvery) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        // A file system without locks: nothing to wait for.
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL)
            return 0;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errno;
        if (waited >= lockWait)
            return EWOULDBLOCK;
        QThread::msleep(PollEvery);
    }
}

int lockFileAt(const QByteArray &path, Descriptor &fd)
{
    for (;;) {
        // A lock needs no right to read: a file the user may only write is opened for that.
        for (const int access : {O_RDONLY, O_WRONLY}) {
            fd.reset(retried([&] { return ::open(path.constData(), access | O_NOCTTY | O_NONBLOCK | O_CLOEXEC); }));
            if (fd.isOpen() || errno != EACCES)
                break;
        }
        if (!fd.isOpen())
            return errno;
        if (const int error = lockOpenFile(fd.get()))
            return error;
        struct stat held, named;
        if (::fstat(fd.get(), &held) != 0)
            return errno;
        if (::stat(path.constData(), &named) == 0 && sameFile(held, named))
            return 0;
        // The save that held it renamed its new file over it: the name has another file now.
    }
}

int lockFolder(const QByteArray &folder, Descriptor &fd)
{
    fd.reset(retried([&] { return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (!fd.isOpen())
        return errno;
    return lockOpenFile(fd.get());
}

QString lockFailure(int error)
{
    if (error == EWOULDBLOCK)
        return QCoreApplication::translate("General",
                                           "another program is saving it and holds it locked; nothing was "
                                           "written, try again when it is done");
    return systemReason(error);
}

void Testing::setLockWait(int milliseconds)
{
    lockWait = milliseconds;
}

} // namespace SafeSave::Support

#endif
