#pragma once

#include "item_db/itemlayout.h"
#include "rows/databasereader.h"

#include <QString>
#include <QStringList>

class ListStore;
class QIODevice;

namespace ItemLoader {

// The item list's columns: ItemID, Name and JName.
constexpr int ColumnCount = 3;
QStringList columnHeaders();

} // namespace ItemLoader

namespace General {

// Appends one row to the (empty) three-column list for every line of an item database
// that is not a comment, empty lines included: the text before the first comma is the
// ID, the next two fields Name and JName; whatever follows the third comma is never read.
// Sets the list's code page. On failure the list is left as it was.
DatabaseReader::LoadResult LoadItemDatabase(const QString &path, ListStore &list, const QString &encodingName = {});
DatabaseReader::LoadResult LoadItemDatabase(QIODevice &device, const QString &fileName, ListStore &list,
                                            const QString &encodingName = {});

// The same, and *layout the item database's layout as its header comment names it. On
// failure *layout is left as it was.
DatabaseReader::LoadResult LoadItemDatabase(const QString &path, ListStore &list, const QString &encodingName, ItemLayout *layout);

} // namespace General
