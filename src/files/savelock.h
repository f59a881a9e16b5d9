#pragma once

#include <QByteArray>
#include <QString>

#ifdef Q_OS_UNIX

namespace SafeSave::Support {

class Descriptor;

// Two saves of one file, by this program or another copy of it, take turns: each holds an
// advisory lock (flock) on the file while it writes it, and on the folder while it makes
// a file that is not there yet. A save that waits longer than a few seconds fails with a
// message rather than write over the other's half-done work.

// Opens and locks the file the path names when the lock is taken (a rename by the save
// that held it moves the name on to another file). 0, EWOULDBLOCK after the wait, or the
// errno of the failure.
int lockFileAt(const QByteArray &path, Descriptor &fd);
int lockFolder(const QByteArray &folder, Descriptor &fd);
// An exclusive lock on the open file, waited for; 0, EWOULDBLOCK or the errno.
int lockOpenFile(int fd);

// Why a save cannot go on, for the errno a lock gave.
QString lockFailure(int error);

namespace Testing {
// How long a save waits for another's lock, in milliseconds.
void setLockWait(int milliseconds);
} // namespace Testing

} // namespace SafeSave::Support

#endif
