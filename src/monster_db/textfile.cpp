#include "monster_db/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace TextFile {
namespace {

// A large file is read into memory the kernel hands out in large pages where it can: one
// fault in place of five hundred, which in a fresh process is most of the time a read
// takes. Nothing else in the program needs such pages.
void askForLargePages(QByteArray &bytes)
{
#ifdef Q_OS_LINUX
    constexpr quintptr Large = 2 << 20;
    const auto begin = (quintptr(bytes.data()) + Large - 1) & ~(Large - 1);
    const auto end = (quintptr(bytes.data()) + quintptr(bytes.capacity())) & ~(Large - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(bytes);
#endif
}

} // namespace

QString errorText(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("TextFile", "Cannot read \"%1\": %2")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

ReadResult read(const QString &path)
{
    if (QFileInfo(path).isDir())
        return {false, {}, errorText(path, QCoreApplication::translate("TextFile", "it is a folder"))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, errorText(path, file.errorString())};
    return read(file, path);
}

ReadResult read(QIODevice &device, const QString &fileName)
{
    ReadResult result;
    constexpr qint64 ChunkSize = 1 << 20;
    // Room for the whole file and one byte more: one allocation, none to find the end, and
    // no shrinking copy afterwards (a copy that would double the peak for a large file).
    if (!device.isSequential() && device.size() > 0) {
        result.bytes.reserve(device.size() - device.pos() + 1);
        askForLargePages(result.bytes);
    }
    for (;;) {
        const qsizetype before = result.bytes.size();
        const qsizetype room = result.bytes.capacity() - before;
        const qint64 wanted = room > 0 ? qMin<qint64>(room, ChunkSize) : ChunkSize;
        result.bytes.resize(before + wanted);
        const qint64 got = device.read(result.bytes.data() + before, wanted);
        if (got < 0) {
            result.bytes.clear();
            result.error = errorText(fileName, device.errorString());
            return result;
        }
        result.bytes.resize(before + got);
        if (got == 0)
            break;
    }
    // Only a device of unknown size leaves much room unused.
    if (result.bytes.capacity() - result.bytes.size() > ChunkSize)
        result.bytes.squeeze();
    result.ok = true;
    return result;
}

bool writeAll(QIODevice &device, QByteArrayView bytes, QString *reason)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = device.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            if (reason)
                *reason = device.errorString();
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace TextFile
