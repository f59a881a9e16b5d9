#include "files/savesteps.h"

#ifdef Q_OS_UNIX

#include "files/fileattributes.h"
#include "files/filename.h"
#include "files/savesupport.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace SafeSave::Support {

bool Testing::unnamedTemporaryFiles = true;

namespace {

// A leftover of a save that was killed: no running save holds it locked.
void removeIfLeftOver(const QByteArray &name)
{
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat held, named;
    if (!fd.isOpen() || ::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode)
        || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return;
    if (::lstat(name.constData(), &named) == 0 && sameFile(named, held))
        ::unlink(name.constData());
}

// Read with readdir(3), not QDirIterator, which loses a folder's or a name's bytes that
// are not UTF-8.
void removeLeftovers(const QByteArray &folder, const QByteArray &prefix)
{
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        return;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name.size() == prefix.size() + SuffixLength && name.startsWith(prefix))
            removeIfLeftOver(folder + '/' + name);
    }
    ::closedir(listing);
}

// The file the content goes to before it is renamed over the target. Locked while it
// exists, so that the clean-up of another save leaves it alone; removed unless it
// replaced the target.
class TemporaryFile
{
public:
    ~TemporaryFile()
    {
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }

    // 0, or the errno of the failure. mode is the one a new file is made with.
    int create(const QByteArray &folder, const QByteArray &prefix, mode_t mode)
    {
        m_folder = folder;
        m_prefix = prefix;
        const int error = createUnnamed(mode);
        return error == EOPNOTSUPP || error == EISDIR || error == EINVAL ? createNamed(mode) : error;
    }

    int fd() const { return m_fd.get(); }

    // Renames it over the target; 0, or the errno of the failure.
    int replace(const QByteArray &target)
    {
        if (m_name.isEmpty()) {
            if (const int error = giveName())
                return error;
        }
        if (::rename(m_name.constData(), target.constData()) != 0)
            return errno;
        m_name.clear();
        return 0;
    }

private:
    Descriptor m_fd;
    QByteArray m_folder;
    QByteArray m_prefix;
    QByteArray m_name; // empty while it has none

    QByteArray newName() const { return m_folder + '/' + m_prefix + randomSuffix(); }

    int createUnnamed(mode_t mode)
    {
#ifdef O_TMPFILE
        // Naming it later goes through /proc.
        if (!Testing::unnamedTemporaryFiles || ::access("/proc/self/fd", X_OK) != 0)
            return EOPNOTSUPP;
        m_fd.reset(retried([&] { return ::open(m_folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); }));
        if (!m_fd.isOpen())
            return errno;
        ::flock(m_fd.get(), LOCK_EX);
        return 0;
#else
        Q_UNUSED(mode);
        return EOPNOTSUPP;
#endif
    }

    int createNamed(mode_t mode)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray path = newName();
            m_fd.reset(retried(
                [&] { return ::open(path.constData(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, mode); }));
            if (!m_fd.isOpen()) {
                if (errno == EEXIST)
                    continue;
                return errno;
            }
            // Another save's clean-up may have removed it before it was locked.
            struct stat held, named;
            ::flock(m_fd.get(), LOCK_EX);
            if (::fstat(m_fd.get(), &held) == 0 && ::lstat(path.constData(), &named) == 0 && sameFile(held, named)) {
                m_name = path;
                return 0;
            }
        }
        m_fd.reset();
        return EEXIST;
    }

    int giveName()
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd.get());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = newName();
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
                m_name = name;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }
};

// Gives the new file the old one's owner and group; 0, or the errno of the failure.
int keepOwner(int fd, const struct stat &old)
{
    struct stat made;
    if (::fstat(fd, &made) != 0)
        return errno;
    if (made.st_uid == old.st_uid && made.st_gid == old.st_gid)
        return 0;
    return ::fchown(fd, old.st_uid, old.st_gid) == 0 ? 0 : errno;
}

} // namespace

QByteArray temporaryPrefix(const QByteArray &name)
{
    return '.' + nameStart(name, 200) + ".zorvane-save-";
}

SafeSave::SaveResult replace(const QString &fileName, const Target &target, int heldFile,
                            const WriteContent &writeContent, bool *inPlace)
{
    const QByteArray prefix = temporaryPrefix(target.name);
    removeLeftovers(target.folder, prefix);
    TemporaryFile temp;
    // Private until it has the old file's mode.
    if (const int error = temp.create(target.folder, prefix, target.exists ? 0600 : 0666)) {
        *inPlace = target.exists && (error == EACCES || error == EPERM);
        return failure(fileName, systemReason(error));
    }
    if (target.exists) {
        // What the old file grants and to whom stays with the name; where it cannot be
        // given to a new file, the old one is written in place and keeps it all.
        int error = keepOwner(temp.fd(), target.info);
        if (!error)
            error = copyExtendedAttributes(heldFile, temp.fd());
        if (error) {
            *inPlace = error == EPERM || error == ENOTSUP || error == EACCES;
            return failure(fileName, systemReason(error));
        }
    }
    QFile file;
    if (!file.open(temp.fd(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return failure(fileName, file.errorString());
    HashingSink sink(file);
    if (const FileResult written = writeContent(sink); !written.ok)
        return failure(fileName, written.error);
    // After the content: writing may clear set-user-ID and set-group-ID bits. fchmod rather
    // than QFile::setPermissions, which has no place for those bits nor the sticky one.
    if ((target.exists && ::fchmod(temp.fd(), target.info.st_mode & 07777) != 0) || syncData(temp.fd()) != 0)
        return failure(fileName, systemReason(errno));
    if (const int error = temp.replace(target.path))
        return failure(fileName, systemReason(error));
    syncFolder(target.folder);
    // After the rename, which sets the file's change time.
    return saved(sink.stamp(file));
}

} // namespace SafeSave::Support

#endif
