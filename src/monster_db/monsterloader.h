#pragma once

#include "rows/databasereader.h"

#include <QString>

class ListStore;
class QIODevice;

namespace General {

// Appends one row to the (empty) list for every record line of a monster database and
// sets the list's code page. Comment lines ("//" first) and empty lines make no row. A
// line is split at every comma into at most 55 fields; the text of a longer line from
// its 55th comma on stays with the row and is written back on save. On failure the list
// is left as it was. A save of the file in place that was cut short is undone first, from
// its journal, and the result's notices say so.
LoadResult LoadMonsterDatabase(const QString &path, ListStore &list, const QString &encodingName = {});
LoadResult LoadMonsterDatabase(QIODevice &device, const QString &fileName, ListStore &list,
                               const QString &encodingName = {});

} // namespace General
