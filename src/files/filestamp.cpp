#include "files/filestamp.h"

#include "files/contenthash.h"
#include "files/filekind.h"

#include <QDateTime>
#include <QFile>

namespace FileStamps {

bool matches(const QString &path, const FileStamp &stamp)
{
    if (!stamp.valid)
        return false;
    QFile file;
    QString reason;
    if (!FileKind::openForReading(path, file, &reason) || file.size() != stamp.size
        || file.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch() != stamp.modified)
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    ContentHash hash;
    qint64 total = 0;
    for (qint64 got; (got = file.read(chunk.data(), chunk.size())) != 0; total += got) {
        if (got < 0 || total + got > stamp.size)
            return false;
        hash.add(QByteArrayView(chunk).first(got));
    }
    return total == stamp.size && hash.result() == stamp.hash;
}

} // namespace FileStamps
