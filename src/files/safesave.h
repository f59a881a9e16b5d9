#pragma once

#include "files/fileresult.h"
#include "files/filestamp.h"

#include <QString>

#include <functional>

class QIODevice;

namespace SafeSave {

struct SaveResult : FileResult {
    FileStamp stamp; // of the bytes written, when ok
};

} // namespace SafeSave

// Saving a file so that a failure at any point leaves the old one byte for byte as it was,
// and success leaves it the same file it was: the same owner, group and mode, the same
// links to it.
//
// A symbolic link (or a chain of them) keeps pointing where it did and the file at its end,
// found as the kernel finds it, receives the content; links in a loop and a folder are refused, and so is anything that
// is not a regular file (a FIFO, a device, a socket): a save never replaces one by a file.
// A file the user may not write is refused, as the user asked it to be.
//
// Usually the content goes to a temporary file in the target's folder, which is given the
// old file's owner, group and mode, flushed to the disk and renamed over the old file.
// On Linux the temporary file has no name until just before the rename (O_TMPFILE), so a
// save cut short leaves nothing; where that is not available (or for the instant between
// naming and renaming) it is named ".NAME.zorvane-save-XXXXXX" beside the target and held
// locked while the save runs. Such a file left by a save that was killed is removed at the
// next save of the same target: the lock tells a dead save's file from a running one's.
//
// A file with more than one hard link, one in a folder where no temporary file can be
// made (a writable file in a folder the user cannot write), and one whose owner or group
// the user cannot give to a new file are written in place instead, which keeps them as
// they are. Before that, a complete copy of the old content is kept in the user's cache
// folder (QStandardPaths::CacheLocation): the one place that works when the file's own
// folder cannot be written, and away from a folder under version control. When writing
// in place fails, the copy is written back; the copy is removed once the file holds either
// the new content or the old again. Should writing it back fail too, the message says
// where the copy is, and it is kept. While the file is written in place, a journal beside
// the copy says so (see savejournal.h), so that a save cut short by a kill or a crash is
// undone at the next open of the file.
//
// Two saves of one file take turns (see savelock.h), and the new file gets the old one's
// extended attributes and access control lists; where it cannot, the old file is written
// in place and keeps them.
namespace SafeSave {

// Writes the whole content to the device; when it fails, the reason alone.
using WriteContent = std::function<FileResult(QIODevice &device)>;

SafeSave::SaveResult write(const QString &fileName, const WriteContent &writeContent);

// A file-size limit (ulimit -f) then makes a write fail with "File too large" instead of
// ending the program with SIGXFSZ. Called once when the program starts.
void ignoreFileSizeSignal();

// The beginning of the name of every temporary file a save of that file name makes.
QString temporaryPrefix(const QString &fileName);

namespace Testing {
// Whether O_TMPFILE may be used (default: yes); tests walk the named temporary file's
// path, which other file systems take, by turning it off.
void setUnnamedTemporaryFiles(bool allowed);
// How long a save waits for another save's lock on the file (default: five seconds).
void setLockWait(int milliseconds);
} // namespace Testing

} // namespace SafeSave
