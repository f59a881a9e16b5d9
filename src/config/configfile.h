#pragma once

#include "config/configplace.h"
#include "files/fileresult.h"
#include "files/safesave.h"

#include <QString>

// The configuration file "configration.cfg": where the two databases lie, and optionally
// the code page of both ("Encoding=NAME"). It lies in the program's folder, or for an
// installed program in the user's configuration folder (config/configplace.h).
namespace ConfigFile {

inline const QString FileName = QStringLiteral("configration.cfg");

// Where the configuration file of that name is read from, or will be written.
QString filePath(const QString &name);

// Where the name of a database file came from.
enum class FileOrigin { Configuration, CommandLine, OpenDialog, RecentFiles, Drop, OpenBefore };

// The informative text of a missing database's message: where it was looked for (or
// noneNamed, when no path was given), and where its name came from.
QString missingFileDetails(const QString &path, const QString &noneNamed, FileOrigin origin);
QString missingFileDetails(const QString &path, const QString &noneNamed, bool fromCommandLine);

// A database path read from the configuration; !ok when the file exists but cannot be read.
struct PathResult : FileResult {
    QString path;    // the value found, or the default
    QString warning; // set when the default file could not be written
};

// The code page named in the configuration; !ok when the file exists but cannot be read.
struct EncodingResult : FileResult {
    QString name; // empty: found from each file's bytes
};

// The rest of the first non-comment line that begins exactly with "Encoding="; a missing
// file or key gives an empty name, and nothing is written.
EncodingResult encodingName(const QString &name);

} // namespace ConfigFile

namespace General {

// Writes the three default lines through the safe save, replacing any file of that name.
SafeSave::SaveResult WriteDefaultConfig(const QString &name);

// The value of the first non-comment line whose first characters are the key; the
// character after the key is skipped unseen. No such line gives an empty path. A missing
// file is written with the defaults and the default path returned.
ConfigFile::PathResult GetMonsterDatabasePath(const QString &name);
ConfigFile::PathResult GetItemDatabasePath(const QString &name);

} // namespace General
