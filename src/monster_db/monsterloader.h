#pragma once

#include "monster_db/layoutdetection.h"
#include "rows/databasereader.h"

#include <QString>

class ListStore;
class QIODevice;

namespace General {

// Appends one row to the (empty) list for every record line of a monster database and
// sets the list's code page. Comment lines ("//" first) and empty lines make no row. A
// line is split at every comma into at most as many fields as the list has columns (55
// in the Athena layout); the text of a longer line from the comma after its last field on
// stays with the row and is written back on save. On failure the list is left as it was.
// A save of the file in place that was cut short is undone first, from its journal, and
// the result's notices say so.
DatabaseReader::LoadResult LoadMonsterDatabase(const QString &path, ListStore &list, const QString &encodingName = {});
DatabaseReader::LoadResult LoadMonsterDatabase(QIODevice &device, const QString &fileName, ListStore &list,
                               const QString &encodingName = {});

// Which record layouts a file may be read in, and the one the user chose (empty: the one
// the file is found to be written in).
struct LayoutChoice {
    QList<RecordLayout> known = RecordLayout::builtIn();
    QString chosen;
};

// The same in the layout of the file, or the chosen one: the list takes that layout's
// column count, and *layout says which it is and why. On failure the list and *layout are
// left as they were.
DatabaseReader::LoadResult LoadMonsterDatabase(const QString &path, ListStore &list, const QString &encodingName,
                               const LayoutChoice &choice, LayoutDetection::Detected *layout);

} // namespace General
