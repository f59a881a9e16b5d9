#include "files/textfile.h"

#include "files/contenthash.h"
#include "files/filekind.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace TextFile {
namespace {

// A file of many megabytes is read into memory the kernel hands out in large pages where
// it can: one fault in place of five hundred, which in a fresh process is most of the time
// such a read takes (a fifth less for 200 MB). The kernel may first have to gather free
// memory for a large page, which costs a file of a few megabytes more than it saves.
void askForLargePages(QByteArray &bytes)
{
#ifdef Q_OS_LINUX
    constexpr qsizetype LargeFile = 64 << 20;
    if (bytes.capacity() < LargeFile)
        return;
    constexpr quintptr Large = 2 << 20;
    const auto begin = (quintptr(bytes.data()) + Large - 1) & ~(Large - 1);
    const auto end = (quintptr(bytes.data()) + quintptr(bytes.capacity())) & ~(Large - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(bytes);
#endif
}

QString tooLarge(qint64 maxSize)
{
    return QCoreApplication::translate("TextFile", "the file is larger than %1")
        .arg(QLocale::c().formattedDataSize(maxSize + 1, 0, QLocale::DataSizeTraditionalFormat));
}

} // namespace

ReadResult read(const QString &path, qint64 maxSize)
{
    QFile file;
    if (const FileResult opened = FileKind::openForReading(path, file); !opened.ok)
        return failed<ReadResult>(opened);
    if (file.size() > maxSize)
        return failed<ReadResult>(FileResult::cannotRead(path, tooLarge(maxSize)));
    return read(file, path, maxSize);
}

ReadResult read(QIODevice &device, const QString &fileName, qint64 maxSize)
{
    ReadResult result;
    // Taken before the read, so that a change while reading shows as one.
    if (const auto *file = qobject_cast<QFileDevice *>(&device))
        result.stamp = FileStamps::of(*file);
    constexpr qint64 ChunkSize = 1 << 20;
    // Room for the whole file and one byte more: one allocation, none to find the end, and
    // no shrinking copy afterwards (a copy that would double the peak for a large file).
    if (!device.isSequential() && device.size() > 0) {
        result.bytes.reserve(qMin(device.size() - device.pos(), maxSize) + 1);
        askForLargePages(result.bytes);
    }
    for (;;) {
        const qsizetype before = result.bytes.size();
        if (before > maxSize) {
            return failed<ReadResult>(FileResult::cannotRead(fileName, tooLarge(maxSize)));
        }
        const qsizetype room = result.bytes.capacity() - before;
        // One byte past the limit is enough to know that the file is too large.
        const qint64 wanted = qMin(room > 0 ? qMin<qint64>(room, ChunkSize) : ChunkSize, maxSize + 1 - before);
        result.bytes.resize(before + wanted);
        const qint64 got = device.read(result.bytes.data() + before, wanted);
        if (got < 0) {
            return failed<ReadResult>(FileResult::cannotRead(fileName, device.errorString()));
        }
        result.bytes.resize(before + got);
        if (got == 0)
            break;
    }
    // Only a device of unknown size leaves much room unused.
    if (result.bytes.capacity() - result.bytes.size() > ChunkSize)
        result.bytes.squeeze();
    result.ok = true;
    result.stamp.valid = true;
    result.stamp.size = result.bytes.size();
    // Hashed on a worker thread, while the loader goes on: only a save waits for it.
    result.stamp.hash = PendingHash::of(result.bytes);
    return result;
}

FileResult writeAll(QIODevice &device, QByteArrayView bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = device.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return FileResult::writeFailure(device);
        done += written;
    }
    return FileResult::success();
}

} // namespace TextFile
