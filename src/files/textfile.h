#pragma once

#include "files/fileresult.h"
#include "files/filestamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFile;
class QIODevice;

// Reading a whole text file as bytes, with an error text that names the file.
namespace TextFile {

// The largest file read: rows keep 32-bit offsets into their line.
constexpr qint64 MaxSize = 0xFFFFFFFF;

struct ReadResult : FileResult {
    QByteArray bytes;
    FileStamp stamp; // of the bytes read, when ok
};

// Opens the path as above in binary mode; a missing or unreadable file is an error, and so
// is one larger than maxSize, found from its size before anything is read.
ReadResult read(const QString &path, qint64 maxSize = MaxSize);
// Reads the device to its end, but never more than maxSize bytes and one: a file that grows
// while it is read is refused as too large. fileName is the name the error text gives.
ReadResult read(QIODevice &device, const QString &fileName, qint64 maxSize = MaxSize);

// Writes all of the bytes, going on after a short write, so that a failure comes with its
// real reason rather than as a count that fell short.
FileResult writeAll(QIODevice &device, QByteArrayView bytes);

} // namespace TextFile
