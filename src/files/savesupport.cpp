/*
 * Carries the low-level work that the save paths share. Content written to a HashingSink goes
 * straight on to the file beneath it, and the sink counts and hashes what that file accepted, so
 * its stamp describes the saved bytes without reading them back. The Unix helpers work on raw
 * descriptors: they cut and extend file names, copy and compare contents by offset, and flush data
 * and folder entries to the disk. System calls report trouble through their return value and
 * errno, which systemReason turns into text.
 */
#include "files/savesupport.h"

#include "files/filename.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDevice>

#include <cstring>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace SafeSave::Support {
namespace {

// Starts the disk writing bytes of the file without waiting for it. Where the platform
// has no way to, the sync before the rename writes them all.
void handOn(QIODevice &file, qint64 from, qint64 to)
{
#ifdef Q_OS_LINUX
    const auto *device = qobject_cast<QFileDevice *>(&file);
    // A device that is no file, or has no open handle, is skipped; the bytes still reach it by the
    // ordinary write.
    if (device && device->handle() >= 0)
        ::sync_file_range(device->handle(), from, to - from, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(file);
    Q_UNUSED(from);
    Q_UNUSED(to);
#endif
}

// Enough for long writes to the disk.
constexpr qint64 HandOnEvery = 4 << 20;

} // namespace

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

SafeSave::SaveResult failure(const QString &fileName, const QString &reason)
{
    return failed<SafeSave::SaveResult>(FileResult::cannotSave(fileName, reason));
}

SafeSave::SaveResult saved(const FileStamp &stamp)
{
    return {FileResult::success(), stamp};
}

HashingSink::HashingSink(QIODevice &file)
    : m_file(file)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

FileStamp HashingSink::stamp(const QFileDevice &file) const
{
    FileStamp stamp = FileStamps::of(file);
    // Size and hash come from the bytes that passed through, not from what the file holds by now.
    stamp.size = m_written;
    stamp.hash = PendingHash(m_hash.result());
    return stamp;
}

qint64 HashingSink::writeData(const char *data, qint64 size)
{
    const qint64 taken = m_file.write(data, size);
    if (taken < 0) {
        setErrorString(m_file.errorString());
        return -1;
    }
    // Only the accepted bytes count. If 60 of 100 are taken, the caller offers the other 40 again,
    // and they are hashed once.
    m_hash.add(QByteArrayView(data, taken));
    m_written += taken;
    // With writes of 3 MB nothing happens at 3; at 6 the range 0 to 6 is handed on, and the next
    // one, 6 to 12, at 12.
    if (m_written - m_handedOn >= HandOnEvery) {
        handOn(m_file, m_handedOn, m_written);
        m_handedOn = m_written;
    }
    return taken;
}

#ifdef Q_OS_UNIX

QByteArray nameStart(const QByteArray &name, qsizetype maxBytes)
{
    // A name that fits is returned whole. Cutting the three bytes 61 C3 A9 at 2 would split the
    // last character, so end steps back to 1 and only 61 is kept.
    qsizetype end = qMin(name.size(), maxBytes);
    // A byte 10xxxxxx continues the character before it.
    while (end > 0 && end < name.size() && (quint8(name[end]) & 0xC0) == 0x80)
        --end;
    return name.first(end);
}

QByteArray randomSuffix()
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix;
    // The size of Letters includes its closing zero and bounded() excludes its limit, so the index
    // runs from 0 to 61.
    for (int i = 0; i < SuffixLength; ++i)
        suffix += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
    return suffix;
}

void Descriptor::reset(int fd)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
}

int syncData(int fd)
{
#ifdef Q_OS_LINUX
    return ::fdatasync(fd);
#else
    return ::fsync(fd);
#endif
}

void syncFolder(const QByteArray &folder)
{
    const Descriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.isOpen())
        ::fsync(fd.get());
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    // Inode numbers are unique only within one device, so both must agree.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

qint64 copyRange(int from, int to, qint64 length)
{
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 done = 0;
    while (length < 0 || done < length) {
        const qint64 wanted = length < 0 ? buffer.size() : qMin<qint64>(buffer.size(), length - done);
        // pread and pwrite take explicit offsets, so the file positions of both descriptors stay
        // where they were.
        const ssize_t got = retried([&] { return ::pread(from, buffer.data(), size_t(wanted), off_t(done)); });
        if (got < 0)
            return -1;
        // The source may end before length; the smaller count returned is how the caller learns of
        // it.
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

bool sameContent(int a, int b, qint64 length)
{
    struct stat info;
    if (::fstat(b, &info) != 0 || info.st_size != length)
        return false;
    constexpr qsizetype Chunk = 1 << 20;
    QByteArray first(Chunk, Qt::Uninitialized);
    QByteArray second(Chunk, Qt::Uninitialized);
    for (qint64 done = 0; done < length;) {
        const size_t wanted = size_t(qMin<qint64>(Chunk, length - done));
        const ssize_t gotA = retried([&] { return ::pread(a, first.data(), wanted, off_t(done)); });
        const ssize_t gotB = retried([&] { return ::pread(b, second.data(), wanted, off_t(done)); });
        // A read error, an early end or reads of unequal length all count as a difference, so true
        // means that every byte was compared.
        if (gotA <= 0 || gotA != gotB || std::memcmp(first.constData(), second.constData(), size_t(gotA)) != 0)
            return false;
        done += gotA;
    }
    return true;
}

QString keptCopyFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

#endif

} // namespace SafeSave::Support
