#pragma once

#include "monster_db/monsterloader.h"
#include "monster_db/textfile.h"

class ListStore;
class RowBlock;

namespace General {

// What the two database loaders share: the code page, the size, one call of addLine for
// each line (line end left out) and the rows joining the list only when all went well.
using AddLine = void (*)(RowBlock &rows, qsizetype begin, qsizetype end);

LoadResult LoadDatabase(TextFile::ReadResult read, const QString &fileName, ListStore &list,
                        const QString &encodingName, AddLine addLine);

} // namespace General
