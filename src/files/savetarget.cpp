#include "files/savetarget.h"

#ifdef Q_OS_UNIX

#include "files/filekind.h"
#include "files/filename.h"
#include "files/savesupport.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace SafeSave::Support {
namespace {

// The folder part of a path and its last name, cut as text at the last slash: nothing
// else of the path is read as text.
QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.first(slash);
}

QByteArray nameOf(const QByteArray &path)
{
    return path.sliced(path.lastIndexOf('/') + 1);
}

// The kernel's real path of something that exists; 0 or the errno.
int realPath(const QByteArray &path, QByteArray *real)
{
    char buffer[PATH_MAX];
    if (!::realpath(path.constData(), buffer))
        return errno;
    *real = buffer;
    return 0;
}

int readLink(const QByteArray &path, QByteArray *target)
{
    QByteArray buffer(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(path.constData(), buffer.data(), size_t(buffer.size()));
    if (length < 0)
        return errno;
    *target = buffer.first(length);
    return 0;
}

// Follows the links of the path's last name, each relative target joined to the folder
// the link lies in; the folder is left for the kernel to read. 0 or the errno.
int followLinks(QByteArray path, QByteArray *end)
{
    for (int hops = 0;; ++hops) {
        struct stat info;
        if (::lstat(path.constData(), &info) != 0) {
            if (errno != ENOENT)
                return errno;
            break;
        }
        if (!S_ISLNK(info.st_mode))
            break;
        if (hops == 40)
            return ELOOP;
        QByteArray target;
        if (const int error = readLink(path, &target))
            return error;
        path = target.startsWith('/') ? target : folderOf(path) + '/' + target;
    }
    *end = path;
    return 0;
}

// The path of the file at the end of the links, in a real folder. 0 or the errno.
int resolve(const QByteArray &path, QByteArray *resolved)
{
    QByteArray end;
    if (const int error = followLinks(path, &end))
        return error;
    const QByteArray name = nameOf(end);
    if (name.isEmpty() || name == "." || name == "..")
        return EISDIR;
    QByteArray folder;
    if (const int error = realPath(folderOf(end), &folder))
        return error;
    *resolved = (folder == "/" ? folder : folder + '/') + name;
    return 0;
}

} // namespace

FileResult examine(const QString &fileName, Target *target)
{
    QByteArray path;
    if (const int error = resolve(FileName::toNative(fileName), &path)) {
        return FileResult::cannotSave(fileName,
                                      error == EISDIR ? FileKind::refusal(FileKind::Folder) : systemReason(error));
    }
    target->path = path;
    target->folder = folderOf(path);
    target->name = nameOf(path);
    if (::stat(path.constData(), &target->info) != 0) {
        if (errno == ENOENT)
            return FileResult::success();
        return FileResult::cannotSave(fileName, systemReason(errno));
    }
    target->exists = true;
    const FileKind::Kind kind = FileKind::fromMode(target->info.st_mode);
    if (kind != FileKind::Regular)
        return FileResult::cannotSave(fileName, FileKind::refusal(kind));
    if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
        return FileResult::cannotSave(fileName, systemReason(errno));
    return FileResult::success();
}

} // namespace SafeSave::Support

#endif
