#include "files/safesave.h"

#include "files/contenthash.h"
#include "files/filekind.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <QDirIterator>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace SafeSave {
namespace {

using General::SaveResult;

bool unnamedTemporaryFiles = true;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

SaveResult failure(const QString &fileName, const QString &reason)
{
    return {false,
            QCoreApplication::translate("General", "Cannot save \"%1\": %2")
                .arg(QDir::toNativeSeparators(fileName), reason),
            {}};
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

// Starts the disk writing bytes of the file without waiting for it. Where the platform
// has no way to, the sync before the rename writes them all.
void handOn(QIODevice &file, qint64 from, qint64 to)
{
#ifdef Q_OS_LINUX
    const auto *device = qobject_cast<QFileDevice *>(&file);
    if (device && device->handle() >= 0)
        ::sync_file_range(device->handle(), from, to - from, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(file);
    Q_UNUSED(from);
    Q_UNUSED(to);
#endif
}

// Passes the content on to the file, and counts and hashes what the file took. Every few
// megabytes the file took go on to the disk at once, so that the sync at the end waits for
// the last of them alone: the save streams at the disk's pace.
class HashingSink : public QIODevice
{
public:
    explicit HashingSink(QIODevice &file)
        : m_file(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 written() const { return m_written; }

    // Of the file as it stands once it has its name.
    FileStamp stamp(const QFileDevice &file) const
    {
        FileStamp stamp = FileStamps::of(file);
        stamp.size = m_written;
        stamp.hash = PendingHash(m_hash.result());
        return stamp;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 taken = m_file.write(data, size);
        if (taken < 0) {
            setErrorString(m_file.errorString());
            return -1;
        }
        m_hash.add(QByteArrayView(data, taken));
        m_written += taken;
        if (m_written - m_handedOn >= HandOnEvery) {
            handOn(m_file, m_handedOn, m_written);
            m_handedOn = m_written;
        }
        return taken;
    }

private:
    // Enough for long writes to the disk.
    static constexpr qint64 HandOnEvery = 4 << 20;

    QIODevice &m_file;
    ContentHash m_hash;
    qint64 m_written = 0;
    qint64 m_handedOn = 0; // bytes the disk was asked to write
};

#ifdef Q_OS_UNIX

constexpr int SuffixLength = 6;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// The start of a file name that takes at most maxBytes on disk, cut between characters, so
// that a name made of it and a few ASCII letters stays within the 255 bytes a name may have.
QString nameStart(const QString &name, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < name.size()) {
        const qsizetype length = name[end].isHighSurrogate() && end + 1 < name.size() ? 2 : 1;
        bytes += QFile::encodeName(name.mid(end, length)).size();
        if (bytes > maxBytes)
            break;
        end += length;
    }
    return name.left(end);
}

QString randomSuffix()
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < SuffixLength; ++i)
        suffix += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    return suffix;
}

// A file descriptor, closed when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// The data on the disk before the file is renamed into place or its kept copy is relied on,
// as QSaveFile did; fdatasync where there is one, since the size is all the metadata needed.
int syncData(int fd)
{
#ifdef Q_OS_LINUX
    return ::fdatasync(fd);
#else
    return ::fsync(fd);
#endif
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The errno of a system call that failed, after retrying those a signal broke off.
template<typename Call>
auto retried(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

// Copies the first length bytes (all of them when negative) from one file to the other at
// the same offsets, going on after short writes. The count copied, or -1 with errno set.
qint64 copyRange(int from, int to, qint64 length)
{
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 done = 0;
    while (length < 0 || done < length) {
        const qint64 wanted = length < 0 ? buffer.size() : qMin<qint64>(buffer.size(), length - done);
        const ssize_t got = retried([&] { return ::pread(from, buffer.data(), size_t(wanted), off_t(done)); });
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        for (ssize_t put = 0; put < got;) {
            const ssize_t n =
                retried([&] { return ::pwrite(to, buffer.constData() + put, size_t(got - put), off_t(done + put)); });
            if (n < 0)
                return -1;
            put += n;
        }
        done += got;
    }
    return done;
}

// A leftover of a save that was killed: no running save holds it locked.
void removeIfLeftOver(const QString &path)
{
    const QByteArray name = native(path);
    Descriptor fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat held, named;
    if (!fd.isOpen() || ::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode)
        || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return;
    if (::lstat(name.constData(), &named) == 0 && sameFile(named, held))
        ::unlink(name.constData());
}

void removeLeftovers(const QString &folder, const QString &prefix)
{
    QDirIterator it(folder, {QStringLiteral("*.zorvane-save-*")}, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (name.size() == prefix.size() + SuffixLength && name.startsWith(prefix))
            removeIfLeftOver(path);
    }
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
            ::unlink(native(m_name).constData());
    }

    // 0, or the errno of the failure. mode is the one a new file is made with.
    int create(const QString &folder, const QString &prefix, mode_t mode)
    {
        m_folder = folder;
        m_prefix = prefix;
        const int error = createUnnamed(mode);
        return error == EOPNOTSUPP || error == EISDIR || error == EINVAL ? createNamed(mode) : error;
    }

    int fd() const { return m_fd.get(); }

    // Renames it over the target; 0, or the errno of the failure.
    int replace(const QString &target)
    {
        if (m_name.isEmpty()) {
            if (const int error = giveName())
                return error;
        }
        if (::rename(native(m_name).constData(), native(target).constData()) != 0)
            return errno;
        m_name.clear();
        return 0;
    }

private:
    Descriptor m_fd;
    QString m_folder;
    QString m_prefix;
    QString m_name; // empty while it has none

    QString newName() const { return m_folder + QLatin1Char('/') + m_prefix + randomSuffix(); }

    int createUnnamed(mode_t mode)
    {
#ifdef O_TMPFILE
        // Naming it later goes through /proc.
        if (!unnamedTemporaryFiles || ::access("/proc/self/fd", X_OK) != 0)
            return EOPNOTSUPP;
        m_fd.reset(
            retried([&] { return ::open(native(m_folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); }));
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
            const QString name = newName();
            const QByteArray path = native(name);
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
                m_name = name;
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
            const QString name = newName();
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, native(name).constData(), AT_SYMLINK_FOLLOW) == 0) {
                m_name = name;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }
};

// The complete copy of a file's old content that writing in place keeps until the file is
// whole again: removed then, unless writing it back failed.
class KeptCopy
{
public:
    ~KeptCopy()
    {
        if (!m_path.isEmpty() && !m_kept)
            ::unlink(native(m_path).constData());
    }

    bool make(int source, const QString &target, QString *reason)
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        if (folder.isEmpty()) {
            *reason = QCoreApplication::translate("General", "there is no cache folder");
            return false;
        }
        QDir().mkpath(folder); // when it cannot be made, opening the copy says why
        const QString path = folder + QLatin1Char('/') + nameStart(QFileInfo(target).fileName(), 200) + QLatin1Char('.')
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1Char('.')
            + randomSuffix() + QStringLiteral(".old");
        m_fd.reset(retried([&] {
            return ::open(native(path).constData(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
        }));
        if (!m_fd.isOpen()) {
            *reason = quoted(path, systemReason(errno));
            return false;
        }
        m_path = path;
        m_size = copyRange(source, m_fd.get(), -1);
        if (m_size < 0 || syncData(m_fd.get()) != 0) {
            *reason = quoted(path, systemReason(errno));
            return false;
        }
        return true;
    }

    // Writes the old content back over the first `touched` bytes, the only ones the failed
    // write can have changed, and gives the file its old size.
    bool restore(int target, qint64 touched, QString *reason)
    {
        const qint64 length = qMin(touched, m_size);
        const qint64 copied = copyRange(m_fd.get(), target, length);
        if (copied >= 0 && copied < length)
            errno = EIO; // the copy came out shorter than it was made
        if (copied != length || ::ftruncate(target, off_t(m_size)) != 0 || syncData(target) != 0) {
            *reason = systemReason(errno);
            m_kept = true;
            return false;
        }
        return true;
    }

    QString path() const { return m_path; }

private:
    Descriptor m_fd;
    QString m_path;
    qint64 m_size = 0;
    bool m_kept = false;

    static QString quoted(const QString &path, const QString &reason)
    {
        return QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
    }
};

struct Target {
    QString path; // the file that receives the content: links followed
    bool exists = false;
    struct stat info = {};
};

// What the save is about to replace; false with the reason when it must not.
bool examine(const QString &fileName, Target *target, QString *reason)
{
    target->path = writeTarget(fileName);
    if (target->path.isEmpty()) {
        *reason = systemReason(ELOOP);
        return false;
    }
    const QByteArray path = native(target->path);
    if (::stat(path.constData(), &target->info) != 0) {
        if (errno == ENOENT)
            return true;
        *reason = systemReason(errno);
        return false;
    }
    target->exists = true;
    const FileKind::Kind kind = FileKind::fromMode(target->info.st_mode);
    if (kind != FileKind::Regular) {
        *reason = FileKind::refusal(kind);
        return false;
    }
    if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0) {
        *reason = systemReason(errno);
        return false;
    }
    return true;
}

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

// Through a temporary file renamed over the target. *inPlace is set when the file must be
// written in place instead: no temporary file can be made beside it, or it could not have
// its owner.
SaveResult replace(const QString &fileName, const Target &target, const WriteContent &writeContent, bool *inPlace)
{
    const QString folder = QFileInfo(target.path).absolutePath();
    const QString prefix = temporaryPrefix(target.path);
    removeLeftovers(folder, prefix);
    TemporaryFile temp;
    // Private until it has the old file's mode.
    if (const int error = temp.create(folder, prefix, target.exists ? 0600 : 0666)) {
        *inPlace = target.exists && (error == EACCES || error == EPERM);
        return failure(fileName, systemReason(error));
    }
    if (target.exists) {
        if (const int error = keepOwner(temp.fd(), target.info)) {
            *inPlace = error == EPERM;
            return failure(fileName, systemReason(error));
        }
    }
    QFile file;
    if (!file.open(temp.fd(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return failure(fileName, file.errorString());
    HashingSink sink(file);
    QString reason;
    if (!writeContent(sink, &reason))
        return failure(fileName, reason);
    // After the content: writing may clear set-user-ID and set-group-ID bits. fchmod rather
    // than QFile::setPermissions, which has no place for those bits nor the sticky one.
    if ((target.exists && ::fchmod(temp.fd(), target.info.st_mode & 07777) != 0) || syncData(temp.fd()) != 0)
        return failure(fileName, systemReason(errno));
    if (const int error = temp.replace(target.path))
        return failure(fileName, systemReason(error));
    // After the rename, which sets the file's change time.
    return {true, {}, sink.stamp(file)};
}

SaveResult writeInPlace(const QString &fileName, const Target &target, const WriteContent &writeContent)
{
    Descriptor fd(
        retried([&] { return ::open(native(target.path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC); }));
    struct stat info;
    if (!fd.isOpen() || ::fstat(fd.get(), &info) != 0)
        return failure(fileName, systemReason(errno));
    if (FileKind::fromMode(info.st_mode) != FileKind::Regular)
        return failure(fileName, FileKind::refusal(FileKind::fromMode(info.st_mode)));
    QString reason;
    KeptCopy copy;
    if (!copy.make(fd.get(), target.path, &reason))
        return failure(fileName,
                       QCoreApplication::translate("General",
                                                   "it must be written in place, and no copy of "
                                                   "its old content could be kept first (%1)")
                           .arg(reason));
    QFile file;
    if (!file.open(fd.get(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return failure(fileName, file.errorString());
    HashingSink sink(file);
    bool truncated = false;
    bool ok = writeContent(sink, &reason);
    if (ok) {
        truncated = ::ftruncate(fd.get(), off_t(sink.written())) == 0;
        ok = truncated && syncData(fd.get()) == 0;
        if (!ok)
            reason = systemReason(errno);
    }
    if (ok)
        return {true, {}, sink.stamp(file)};
    // Before the truncation, the write can only have changed what it wrote.
    QString restoreReason;
    if (!copy.restore(fd.get(), truncated ? info.st_size : sink.written(), &restoreReason))
        return failure(fileName,
                       QCoreApplication::translate("General",
                                                   "%1. Putting the old content back failed "
                                                   "too (%2): a copy of it is kept in \"%3\"")
                           .arg(reason, restoreReason, QDir::toNativeSeparators(copy.path())));
    return failure(fileName, reason);
}

#endif // Q_OS_UNIX

} // namespace

QString temporaryPrefix(const QString &fileName)
{
    return QLatin1Char('.') + nameStart(QFileInfo(fileName).fileName(), 200) + QStringLiteral(".zorvane-save-");
}

void Testing::setUnnamedTemporaryFiles(bool allowed)
{
    unnamedTemporaryFiles = allowed;
}

#ifdef Q_OS_UNIX

SaveResult write(const QString &fileName, const WriteContent &writeContent)
{
    Target target;
    QString reason;
    if (!examine(fileName, &target, &reason))
        return failure(fileName, reason);
    if (target.exists && target.info.st_nlink > 1)
        return writeInPlace(fileName, target, writeContent);
    bool inPlace = false;
    const SaveResult replaced = replace(fileName, target, writeContent, &inPlace);
    return inPlace ? writeInPlace(fileName, target, writeContent) : replaced;
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

#else

SaveResult write(const QString &fileName, const WriteContent &writeContent)
{
    const QString target = writeTarget(fileName);
    if (target.isEmpty())
        return failure(fileName, systemReason(ELOOP));
    const FileKind::Kind kind = FileKind::of(target);
    if (kind != FileKind::Regular && kind != FileKind::Missing)
        return failure(fileName, FileKind::refusal(kind));
    QSaveFile file(target);
    // Unbuffered: commit() drops an error of the final flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(fileName, file.errorString());
    HashingSink sink(file);
    QString reason;
    if (!writeContent(sink, &reason)) {
        file.cancelWriting();
        return failure(fileName, reason);
    }
    if (!file.commit())
        return failure(fileName, file.errorString());
    return {true, {}, sink.stamp(QFile(target))};
}

void ignoreFileSizeSignal() { }

#endif

} // namespace SafeSave
