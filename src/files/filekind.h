#pragma once

#include "files/fileresult.h"

#include <QString>

class QFile;

// What a path names, found without opening it: opening a FIFO waits for a writer, and
// opening a device may act on it (a tape rewinds, a watchdog starts). Symbolic links are
// followed.
namespace FileKind {

// Missing stands also for a path out of reach (a folder on the way without search
// permission, say): opening it then tells why.
enum Kind { Missing, Regular, Folder, Fifo, Device, Socket, Other };

Kind of(const QString &path);
#ifdef Q_OS_UNIX
Kind fromMode(unsigned mode); // st_mode of stat(2)
#endif

// Why a path of that kind is not a file the program reads or writes: empty for a regular
// file and for a missing one.
QString refusal(Kind kind);

// Opens a regular file for reading. Anything else (a folder, a FIFO, a device, a socket)
// is refused before it is opened; the failure names the path and the reason.
FileResult openForReading(const QString &path, QFile &file);

} // namespace FileKind
