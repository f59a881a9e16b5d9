#pragma once

#include "files/safesave.h"
#include "files/textfile.h"

#include <QByteArray>
#include <QDirIterator>
#include <QString>
#include <QStringList>

#include <unistd.h>

// What the tests of the safe save write, and what a save keeps in the cache folder.
namespace SaveContent {

// Bytes that tell where in them a piece came from: no two places of 23 bytes alike.
inline QByteArray pattern(char first, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(first + i % 23);
    return bytes;
}

inline SafeSave::WriteContent writing(const QByteArray &bytes)
{
    return [bytes](QIODevice &device) { return TextFile::writeAll(device, bytes); };
}

// The same, in pieces with a pause after each, so that a save lasts long enough for
// another to meet it.
inline SafeSave::WriteContent writingSlowly(const QByteArray &bytes, qsizetype piece, unsigned pauseMicroseconds)
{
    return [=](QIODevice &device) {
        for (qsizetype done = 0; done < bytes.size(); done += piece) {
            const FileResult written =
                TextFile::writeAll(device, QByteArrayView(bytes).sliced(done, qMin(piece, bytes.size() - done)));
            if (!written.ok)
                return written;
            ::usleep(pauseMicroseconds);
        }
        return FileResult::success();
    };
}

// Every file below the folder.
inline QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

} // namespace SaveContent
