/*
 * Holds the open database and keeps its rows, history, layout, path and disk stamp in step. Loads
 * and recoveries fill a separate list first and go through takeLoaded only on success. Edits are
 * built from the rows and pushed to the history, which applies them and drives the modified state.
 * Long work goes through run, so a window can move it to a worker thread.
 */
#include "document/monsterdocument.h"

#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "monster_db/monsterrows.h"
#include "monster_db/monsterwriter.h"
#include "rows/rowsort.h"

#include <QBuffer>
#include <QFileInfo>

#include <algorithm>

namespace {

// Compares absolute paths as text, so a relative path is resolved against the current folder
// first.
bool samePath(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

MonsterDocument::MonsterDocument(QObject *parent)
    : QObject(parent)
    , m_rows(MonsterFields::Count)
    , m_history(m_rows)
{
    connect(&m_history, &EditHistory::cleanChanged, this, [this](bool clean) { Q_EMIT modifiedChanged(!clean); });
}

DatabaseReader::LoadResult MonsterDocument::load(const QString &path, const QString &encodingName,
                                          const General::LayoutChoice &layout)
{
    // Loaded apart, so that a file that cannot be read leaves the rows as they were.
    ListStore loaded(m_rows.columnCount());
    LayoutDetection::Detected found;
    // Moved out of the member, so an early load serves one call at most. If it does not fit this
    // request, it is destroyed on return, which waits for its worker to end.
    const std::unique_ptr<EarlyLoad> early = std::move(m_early);
    DatabaseReader::LoadResult result;
    // A finished early load is taken directly; one still running is waited for inside run, just as
    // a fresh read would be.
    if (early && early->isFor(path, encodingName, layout) && early->isDone())
        result = early->take(loaded, &found);
    else
        result = run(tr("Loading"), false, [&](Progress &) {
            if (early && early->isFor(path, encodingName, layout))
                return early->take(loaded, &found);
            return General::LoadMonsterDatabase(path, loaded, encodingName, layout, &found);
        });
    if (result.ok)
        takeLoaded(loaded, result, path, encodingName, {path, result.stamp}, std::move(found));
    return result;
}

DatabaseReader::LoadResult MonsterDocument::restoreUnsaved(const QByteArray &bytes, const QString &path,
                                                    const QString &encodingName, const General::LayoutChoice &layout)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The layout is found before the list is made, because the list needs its column count.
    LayoutDetection::Detected found = LayoutDetection::detect(bytes, layout.known, layout.chosen);
    ListStore loaded(found.layout.count());
    DatabaseReader::LoadResult result = General::LoadMonsterDatabase(buffer, path, loaded, encodingName);
    if (!result.ok)
        return result;
    // The file on disk is not what the rows came from: no change of it to warn of.
    takeLoaded(loaded, result, path, encodingName, {}, std::move(found));
    // Must follow takeLoaded, whose clear marks the history clean; the other way round, the
    // recovered edits would count as saved.
    m_history.setNeverClean();
    return result;
}

void MonsterDocument::takeLoaded(ListStore &loaded, const DatabaseReader::LoadResult &result, const QString &path,
                                 const QString &encodingName, const OnDisk &onDisk, LayoutDetection::Detected &&layout)
{
    // Called only after a load went well, since nothing here can be taken back. fileChanged goes
    // out last, when rows, layout, path and size all belong to the new file.
    m_history.clear();
    m_rows.take(loaded);
    m_layout = std::move(layout);
    m_path = path;
    m_encodingName = encodingName;
    m_fileSize = result.size;
    m_onDisk = onDisk;
    Q_EMIT fileChanged();
}

SafeSave::SaveResult MonsterDocument::save(const QString &path)
{
    SafeSave::SaveResult result =
        run(tr("Saving"), false, [&](Progress &) { return General::SaveMonsterDatabase(path, m_rows); });
    // A failed save returns before the path, stamp and clean mark change, so the document still
    // belongs to its earlier file and stays modified.
    if (!result.ok)
        return result;
    m_onDisk = {path, result.stamp};
    m_path = path;
    m_fileSize = result.stamp.size;
    m_history.setClean();
    Q_EMIT fileChanged();
    return result;
}

SafeSave::SaveResult MonsterDocument::saveCopy(const QString &path)
{
    // Writing over the open file must go through save; otherwise the old stamp would make
    // changedOnDisk report our own write as a foreign change.
    if (!m_path.isEmpty() && samePath(path, m_path))
        return save(path);
    return General::SaveMonsterDatabase(path, m_rows);
}

bool MonsterDocument::changedOnDisk(const QString &path) const
{
    // The path is empty before the first load and after restoreUnsaved, and then the answer is
    // false without a look at the disk.
    return !m_onDisk.path.isEmpty() && samePath(path, m_onDisk.path)
        && !run(tr("Checking"), false, [&](Progress &) { return FileStamps::matches(path, m_onDisk.stamp); });
}

void MonsterDocument::replaceFields(qsizetype row, const QList<QByteArray> &fields)
{
    m_history.push(m_rows.replacement(row, QList<QByteArrayView>(fields.cbegin(), fields.cend())), tr("Modify"));
}

void MonsterDocument::newMonster()
{
    m_history.push(MonsterRows::appendNew(m_rows, recordLayout()), tr("New Monster"));
}

void MonsterDocument::duplicateMonster(qsizetype row)
{
    m_history.push(MonsterRows::duplicate(m_rows, row), tr("Duplicate Monster"));
}

void MonsterDocument::deleteMonsters(const QList<qsizetype> &rows)
{
    if (rows.isEmpty())
        return;
    m_history.push(m_rows.removal(rows),
                   rows.size() == 1 ? tr("Delete Monster") : tr("Delete %1 Monsters").arg(rows.size()));
}

bool MonsterDocument::sortMonsters(int column, Qt::SortOrder order)
{
    std::optional<std::vector<quint32>> sorted =
        run(tr("Sorting"), true, [&](Progress &progress) { return sortedOrder(m_rows, column, order, progress); });
    // The order is a list of row numbers, so an ascending one such as 0, 1, 2 moves nothing and
    // adds no undo step, while 2, 0, 1 is pushed. A cancelled sort gives no order at all.
    if (!sorted || std::is_sorted(sorted->begin(), sorted->end()))
        return false;
    m_history.push(RowEdit::ofOrder(std::move(*sorted)),
                   tr("Sort by %1").arg(m_layout.layout.fields.value(column).name));
    return true;
}
