#include "monster_db/monsterloader.h"

#include "files/savejournal.h"

#include "files/general.h"
#include "rows/databasereader.h"
#include "rows/liststore.h"

namespace General {
namespace {

void addRecordLine(RowBlock &rows, qsizetype begin, qsizetype end)
{
    const QByteArrayView line = rows.bytes().sliced(begin, end - begin);
    // An empty line holds no record; a row made of it would be written back as a bogus one.
    if (line.isEmpty() || IsComment(line))
        return;
    rows.addLine(begin, end, true);
}

} // namespace

LoadResult LoadMonsterDatabase(const QString &path, ListStore &list, const QString &encodingName)
{
    // A save of this file cut short is undone before the file is read.
    QStringList notices;
    for (const SaveJournal::Recovery &recovery : SaveJournal::recover(path))
        notices.append(recovery.message);
    LoadResult result = LoadDatabase(TextFile::read(path), path, list, encodingName, addRecordLine);
    result.notices = notices;
    return result;
}

LoadResult LoadMonsterDatabase(QIODevice &device, const QString &fileName, ListStore &list, const QString &encodingName)
{
    return LoadDatabase(TextFile::read(device, fileName), fileName, list, encodingName, addRecordLine);
}

} // namespace General
