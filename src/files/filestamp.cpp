/*
 * Takes stamps of open files and tells later whether a path still holds what a stamp describes.
 * The comparison goes from cheap to costly: size and modification time, then change time, device
 * and inode, and the hash of the whole content only when those leave a doubt.
 */
#include "files/filestamp.h"

#include "files/filekind.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace FileStamps {
namespace {

// Coarser than any file system's clock (FAT counts in two seconds): a change after a stamp
// taken this long after the last one always shows in the change time.
constexpr qint64 SettledNs = 2'000'000'000;

bool sameHash(QFile &file, const FileStamp &stamp)
{
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    ContentHash hash;
    qint64 total = 0;
    for (qint64 got; (got = file.read(chunk.data(), chunk.size())) != 0; total += got) {
        // Stops as soon as the file proves longer than the stamp says, so one that keeps growing
        // cannot keep the loop going.
        if (got < 0 || total + got > stamp.size)
            return false;
        hash.add(QByteArrayView(chunk).first(got));
    }
    return total == stamp.size && hash.result() == stamp.hash.value();
}

} // namespace

FileStamp of(const QFileDevice &file)
{
    FileStamp stamp;
    // Read before the file's times: a change made in between gives a negative age below and so
    // still counts as recent.
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
#ifdef Q_OS_UNIX
    struct stat info;
    if (::fstat(file.handle(), &info) != 0)
        return stamp;
    stamp.modified = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000;
    stamp.changed = qint64(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
#else
    const QFileInfo info(file.fileName());
    stamp.modified = file.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch();
    stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000;
    if (stamp.modified < 0 || stamp.changed < 0)
        return stamp;
#endif
    // A change 1.5 seconds old gives 1'500'000'000 and is recent; one 3 seconds old is not.
    stamp.recent = now - stamp.changed < SettledNs;
    stamp.valid = true;
    return stamp;
}

bool matches(const QString &path, const FileStamp &stamp)
{
    if (!stamp.valid)
        return false;
    QFile file;
    if (!FileKind::openForReading(path, file).ok || file.size() != stamp.size)
        return false;
    const FileStamp now = of(file);
    if (!now.valid || now.modified != stamp.modified)
        return false;
    // A chmod, for one, moves the change time but not the content, so a difference here is no
    // mismatch yet: the hash decides.
    if (!stamp.recent && now.changed == stamp.changed && now.device == stamp.device && now.inode == stamp.inode)
        return true;
    return sameHash(file, stamp);
}

} // namespace FileStamps
