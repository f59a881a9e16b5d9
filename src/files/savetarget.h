#pragma once

#include "files/fileresult.h"

#include <QByteArray>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>

namespace SafeSave::Support {

// The file a save writes: what the path names once every symbolic link on the way was
// followed as the kernel follows it. A link's relative target is read from the folder
// the link really lies in, so "../x" behind a linked folder leads where opening it
// leads, not where cleaning the text would.
struct Target {
    QByteArray path;   // the file that receives the content, its folder a real path
    QByteArray folder; // that folder
    QByteArray name;   // the file's own name in it
    bool exists = false;
    struct stat info = {};
};

// Fails, as "Cannot save" the file for the reason, when the path must not be saved to: links
// in a loop, a folder on the way that is missing, anything but a regular file, a file the
// user may not write.
FileResult examine(const QString &fileName, Target *target);

} // namespace SafeSave::Support

#endif
