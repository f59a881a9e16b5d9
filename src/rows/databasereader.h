#pragma once

#include "files/textfile.h"

#include <QStringList>

class ListStore;
class RowBlock;

// Reading a database file into a list: what the two database loaders share.
namespace DatabaseReader {

struct LoadResult : FileResult {
    qsizetype count = 0; // record lines read
    qint64 size = 0;     // bytes read: the file's size at the time of the load
    FileStamp stamp;     // of the bytes loaded, when ok: to tell later whether the file changed
    QStringList notices; // what was done to the file before it was read, for the user
};

// What the two database loaders share: the code page, the size, one call of addLine for
// each line (line end left out) and the rows joining the list only when all went well.
using AddLine = void (*)(RowBlock &rows, qsizetype begin, qsizetype end);

LoadResult read(TextFile::ReadResult read, const QString &fileName, ListStore &list, const QString &encodingName,
                AddLine addLine);

} // namespace DatabaseReader
