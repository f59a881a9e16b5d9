#pragma once

#include <QString>
#include <QtGlobal>

// What a file held when the program read it or wrote it: its size, its modification time
// and a hash of its bytes (ContentHash). Taken while the bytes pass through, so neither a
// load nor a save reads the file again for it.
struct FileStamp {
    bool valid = false; // false: no file was read or written
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since the epoch
    quint64 hash = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

namespace FileStamps {

// Whether the file at the path still holds what the stamp says, so that saving over it
// loses nothing another program wrote since. It must have the same size and modification
// time and, read again, the same hash: a changed byte is found even when the size is the
// same and the time was set back. A missing or unreadable file, one that is not a regular
// file, and an invalid stamp do not match. Reads the whole file when the size and time
// agree.
bool matches(const QString &path, const FileStamp &stamp);

} // namespace FileStamps
