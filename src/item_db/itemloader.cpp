/*
 * Loads an item database into a list by handing the file's bytes to the shared DatabaseReader,
 * with addItemLine deciding which lines become rows. The overloads differ in where the bytes come
 * from, a path or an open device, and in whether the layout is reported too.
 */
#include "item_db/itemloader.h"

#include "files/general.h"
#include "rows/databasereader.h"
#include "rows/liststore.h"

namespace ItemLoader {

QStringList columnHeaders()
{
    return {QStringLiteral("ItemID"), QStringLiteral("Name"), QStringLiteral("JName")};
}

} // namespace ItemLoader

namespace General {
namespace {

void addItemLine(RowBlock &rows, qsizetype begin, qsizetype end)
{
    // Every line but a comment gives a row, an empty one included.
    if (!IsComment(rows.bytes().sliced(begin, end - begin)))
        rows.addLine(begin, end, false, true);
}

} // namespace

DatabaseReader::LoadResult LoadItemDatabase(const QString &path, ListStore &list, const QString &encodingName)
{
    return DatabaseReader::read(TextFile::read(path), path, list, encodingName, addItemLine);
}

DatabaseReader::LoadResult LoadItemDatabase(QIODevice &device, const QString &fileName, ListStore &list,
                                            const QString &encodingName)
{
    return DatabaseReader::read(TextFile::read(device, fileName), fileName, list, encodingName, addItemLine);
}

DatabaseReader::LoadResult LoadItemDatabase(const QString &path, ListStore &list, const QString &encodingName, ItemLayout *layout)
{
    TextFile::ReadResult read = TextFile::read(path);
    // Detection has to come before the read, which moves the bytes away. The layout holds strings
    // of its own, so it outlives them.
    const ItemLayout found = read.ok ? ItemLayout::detect(read.bytes) : ItemLayout::athena();
    DatabaseReader::LoadResult result = DatabaseReader::read(std::move(read), path, list, encodingName, addItemLine);
    // Written only on success, so that a failed load keeps the caller's layout.
    if (result.ok)
        *layout = found;
    return result;
}

} // namespace General
