#include "monster_db/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TextFile {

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
    if (!device.isSequential() && device.size() > 0)
        result.bytes.reserve(device.size() - device.pos() + ChunkSize);
    for (;;) {
        const qsizetype before = result.bytes.size();
        result.bytes.resize(before + ChunkSize);
        const qint64 got = device.read(result.bytes.data() + before, ChunkSize);
        if (got < 0) {
            result.bytes.clear();
            result.error = errorText(fileName, device.errorString());
            return result;
        }
        result.bytes.resize(before + got);
        if (got == 0)
            break;
    }
    result.bytes.squeeze();
    result.ok = true;
    return result;
}

} // namespace TextFile
