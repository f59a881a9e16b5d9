#pragma once

#include "document/earlyload.h"
#include "document/edithistory.h"
#include "files/filestamp.h"
#include "files/safesave.h"
#include "monster_db/layoutdetection.h"
#include "monster_db/monsterloader.h"
#include "progress/workrunner.h"
#include "rows/databasereader.h"
#include "rows/lineendstyle.h"
#include "rows/liststore.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// The open monster database: its rows, the history of their edits, the file they came
// from and how it was written (record layout, code page, line ends, size, stamp), and
// whether anything is unsaved. Every change of the rows is an edit in the history; the windows show the rows
// and call the functions below.
class MonsterDocument : public QObject
{
    Q_OBJECT

public:
    explicit MonsterDocument(QObject *parent = nullptr);

    // The rows, for views and readers; changed only through the functions below.
    ListStore &rows() { return m_rows; }
    const ListStore &rows() const { return m_rows; }
    EditHistory &history() { return m_history; }

    // The monster database path: the open file, which Save writes and Reload reads.
    const QString &mdbLoc() const { return m_path; }
    // The code page asked for at the last load; empty: found from the bytes.
    const QString &encodingName() const { return m_encodingName; }
    const TextCodec &codec() const { return m_rows.codec(); }
    // The record layout the rows are read in, and how it was found; the rows have one
    // column a field of it.
    const LayoutDetection::Detected &layout() const { return m_layout; }
    const RecordLayout &recordLayout() const { return m_layout.layout; }
    LineEndStyle lineEndStyle() const { return lineEndStyleOf(m_rows); }
    // The size of the file at the last load or save.
    qint64 fileSize() const { return m_fileSize; }
    // True after an edit that no save has written yet and no undo has taken back.
    bool isModified() const { return !m_history.isClean(); }

    // How loads, saves, the check on disk and sorts are run: by default here and now; a
    // window runs them on a worker thread while it waits.
    void setWorkRunner(WorkRunner runner) { m_runWork = std::move(runner); }

    // A load started before the windows: load() takes it when asked for the same file in the
    // same code page and layouts, and drops it otherwise.
    void setEarlyLoad(std::unique_ptr<EarlyLoad> early) { m_early = std::move(early); }
    // True while such a load runs, after waiting up to waitMs for it: a load of its file would
    // wait for it.
    bool isLoadingEarly(int waitMs = 0) const { return m_early && !m_early->isDone(waitMs); }

    // Reads the file, in the code page named (empty: found from its bytes) and the record
    // layout chosen (or found from its bytes), in place of the rows, and forgets the
    // history. On failure nothing changes and the result says why.
    DatabaseReader::LoadResult load(const QString &path, const QString &encodingName,
                             const General::LayoutChoice &layout = {});
    // Takes the rows of a recovery copy (the bytes of the file as it was with its unsaved
    // edits, in the code page named and the record layout chosen or found from them) for
    // the file at path, unsaved: nothing is read from the file itself. On failure nothing
    // changes and the result says why.
    DatabaseReader::LoadResult restoreUnsaved(const QByteArray &bytes, const QString &path, const QString &encodingName,
                                       const General::LayoutChoice &layout = {});
    // Writes the rows to the file, which is the open one from then on. The document is
    // clean only when the save succeeded.
    SafeSave::SaveResult save(const QString &path);
    // Writes the rows to another file and leaves the open one open, and its edits unsaved;
    // over the open file it is a save.
    SafeSave::SaveResult saveCopy(const QString &path);
    // True when the file is the one last loaded or saved here and another program has
    // changed or removed it since.
    bool changedOnDisk(const QString &path) const;

    // The edits, each one step of the history: row's fields replaced; a new monster after
    // the last row; a copy of row below it; the rows (any order) deleted; the rows sorted
    // by one column (a list already in that order, or a sort cancelled, is left alone: false).
    void replaceFields(qsizetype row, const QList<QByteArray> &fields);
    void newMonster();
    void duplicateMonster(qsizetype row);
    void deleteMonsters(const QList<qsizetype> &rows);
    bool sortMonsters(int column, Qt::SortOrder order);

Q_SIGNALS:
    // The rows were replaced by a file's, or the file open changed.
    void fileChanged();
    void modifiedChanged(bool modified);

private:
    template<typename Job>
    auto run(const QString &what, bool cancellable, Job work) const
    {
        return Work::run<decltype(work(std::declval<Progress &>()))>(m_runWork, what, cancellable, work);
    }

    WorkRunner m_runWork;
    std::unique_ptr<EarlyLoad> m_early;
    ListStore m_rows;
    EditHistory m_history;
    QString m_path;
    QString m_encodingName;
    LayoutDetection::Detected m_layout;
    qint64 m_fileSize = 0;
    // The file as it was when it was loaded or last saved here.
    struct OnDisk {
        QString path;
        FileStamp stamp;
    } m_onDisk;

    void takeLoaded(ListStore &loaded, const DatabaseReader::LoadResult &result, const QString &path,
                    const QString &encodingName, const OnDisk &onDisk, LayoutDetection::Detected &&layout);
};
