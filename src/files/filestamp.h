#pragma once

#include "files/contenthash.h"

#include <QString>
#include <QtGlobal>

class QFileDevice;

// What a file held when the program read it or wrote it: its size, its times, which file it
// was, and a hash of its bytes (ContentHash). Taken while the bytes pass through, so neither
// a load nor a save reads the file again for it.
struct FileStamp {
    bool valid = false; // false: no file was read or written
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since the epoch
    // The time of the file's last change of any kind, in nanoseconds: the kernel sets it on
    // every write, rename and change of times, and no program can set it back.
    qint64 changed = 0;
    quint64 device = 0;
    quint64 inode = 0;
    // The file changed so shortly before the stamp was taken that another change within the
    // same tick of the file system's clock would leave the times as they are.
    bool recent = true;
    PendingHash hash;

    // Whether two stamps say the same of a file; when they were taken does not count.
    friend bool operator==(const FileStamp &a, const FileStamp &b)
    {
        return a.valid == b.valid && a.size == b.size && a.modified == b.modified && a.changed == b.changed
            && a.device == b.device && a.inode == b.inode && a.hash == b.hash;
    }
};

namespace FileStamps {

// The stamp of the open file as it is now: all but its size and hash, which the one who
// reads or writes it knows. Not valid when the file's times cannot be read.
FileStamp of(const QFileDevice &file);

// Whether the file at the path still holds what the stamp says, so that saving over it
// loses nothing another program wrote since. It must have the same size and modification
// time; when it is also the same file with the same change time, taken long enough after
// its last change, it is unchanged without reading it. Otherwise it is read again and must
// have the same hash: a changed byte is found even when the size is the same and the time
// was set back. A missing or unreadable file, one that is not a regular file, and an
// invalid stamp do not match.
bool matches(const QString &path, const FileStamp &stamp);

} // namespace FileStamps
