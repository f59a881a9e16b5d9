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

// A save of this file cut short is undone before the file is read: what was done, to tell.
QStringList recoverCutSave(const QString &path)
{
    QStringList notices;
    for (const SaveJournal::Recovery &recovery : SaveJournal::recover(path))
        notices.append(recovery.message);
    return notices;
}

} // namespace

DatabaseReader::LoadResult LoadMonsterDatabase(const QString &path, ListStore &list, const QString &encodingName)
{
    const QStringList notices = recoverCutSave(path);
    DatabaseReader::LoadResult result = DatabaseReader::read(TextFile::read(path), path, list, encodingName, addRecordLine);
    result.notices = notices;
    return result;
}

DatabaseReader::LoadResult LoadMonsterDatabase(QIODevice &device, const QString &fileName, ListStore &list,
                                               const QString &encodingName)
{
    return DatabaseReader::read(TextFile::read(device, fileName), fileName, list, encodingName, addRecordLine);
}

DatabaseReader::LoadResult LoadMonsterDatabase(const QString &path, ListStore &list, const QString &encodingName,
                               const LayoutChoice &choice, LayoutDetection::Detected *layout)
{
    const QStringList notices = recoverCutSave(path);
    TextFile::ReadResult read = TextFile::read(path);
    LayoutDetection::Detected detected;
    if (read.ok)
        detected = LayoutDetection::detect(read.bytes, choice.known, choice.chosen);
    ListStore loaded(detected.layout.count());
    DatabaseReader::LoadResult result = DatabaseReader::read(std::move(read), path, loaded, encodingName, addRecordLine);
    result.notices = notices;
    if (result.ok) {
        list.take(loaded);
        *layout = std::move(detected);
    }
    return result;
}

} // namespace General
