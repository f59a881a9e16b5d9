#pragma once

// The two ways a save writes a file, chosen by SafeSave::write.

#include "files/safesave.h"
#include "files/savetarget.h"

#ifdef Q_OS_UNIX

namespace SafeSave::Support {

// Through a temporary file in the target's folder, renamed over it. *inPlace is set when
// the file must be written in place instead: no temporary file can be made beside it, or
// it could not be given the file's owner or extended attributes.
SafeSave::SaveResult replace(const QString &fileName, const Target &target, int heldFile,
                            const WriteContent &writeContent, bool *inPlace);

// Over the file's own bytes, after a complete copy of them was kept and a journal says so.
SafeSave::SaveResult writeInPlace(const QString &fileName, const Target &target, const WriteContent &writeContent);

// The beginning of the name of every temporary file a save of the file name makes.
QByteArray temporaryPrefix(const QByteArray &name);

namespace Testing {
extern bool unnamedTemporaryFiles;
}

} // namespace SafeSave::Support

#endif
