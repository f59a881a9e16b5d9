/*
 * Runs a MonsterDocument through loading, editing, undo, redo and saving against files in a
 * temporary folder, and compares the saved bytes with the originals. Each test writes a fixture,
 * loads it, changes the list through the document's own methods, and then looks at the history and
 * the modified state. Saving sets the point in the history that counts as unmodified, so the order
 * of saves, undos and redos in a test decides what it expects.
 */
#include "document/monsterdocument.h"
#include "support/files.h"
#include "support/listfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The open monster database without any window: loading, every edit as a step of the
// history, undo and redo, saving, and telling a file changed by another program.
class tst_MonsterDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before every test function and every table row, so no run sees the
    // files of another.
    void init();
    void editUndoSave_data();
    void editUndoSave();
    void modifiedFollowsHistory();
    void editAfterUndoPastSave();
    void failedLoadChangesNothing();
    void failedSaveStaysModified();
    void changedOnDisk();
    void sortedListIsLeftAlone();

private:
    // The default name is the one load() uses, so a second write() without a name replaces the
    // file the document was loaded from.
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("mob_db.txt"));
    void load(MonsterDocument &document, const QByteArray &bytes);
    QByteArray saved(MonsterDocument &document);

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

using Edit = std::function<void(MonsterDocument &)>;

// Makes a full line of 55 fields: the ID, the name twice, then 3 to 54, each field holding its own
// position. A field that is lost or moved therefore shows in the bytes.
QByteArray record(int id, const QByteArray &name)
{
    QByteArray line = QByteArray::number(id) + ',' + name + ',' + name;
    for (int k = 3; k < 55; ++k)
        line += ',' + QByteArray::number(k);
    return line;
}

// Comments and empty lines around and between the records, and CR LF line ends, so that a
// save that loses or moves a byte shows.
const QByteArray File = "// monsters\r\n" + record(1003, "PORING") + "\r\n\r\n// a comment\r\n"
    + record(1001, "LUNATIC") + "\r\n" + record(1002, "FABRE") + "\r\n// end\r\n";

} // namespace

void tst_MonsterDocument::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which deletes its folder and
    // files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString tst_MonsterDocument::write(const QByteArray &bytes, const QString &name)
{
    const QString path = m_dir->filePath(name);
    // Stops the whole run, since without the fixture no later check would mean anything.
    if (!TestFiles::write(path, bytes))
        qFatal("cannot write the fixture");
    return path;
}

void tst_MonsterDocument::load(MonsterDocument &document, const QByteArray &bytes)
{
    const DatabaseReader::LoadResult result = document.load(write(bytes), {});
    // A failure here returns from this helper only; the calling test is marked as failed but goes
    // on.
    QVERIFY2(result.ok, qPrintable(result.error));
}

// Saves to a file of its own and gives its bytes.
QByteArray tst_MonsterDocument::saved(MonsterDocument &document)
{
    // Each call writes to the same file, so the bytes are returned for callers to keep and compare
    // with a later save.
    const QString path = m_dir->filePath(QStringLiteral("saved.txt"));
    const SafeSave::SaveResult result = document.save(path);
    if (!result.ok)
        qWarning("%s", qPrintable(result.error));
    return TestFiles::read(path);
}

void tst_MonsterDocument::editUndoSave_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QByteArrayList>("idsAfter");

    // The IDs in the fixture are not in order: 1003, 1001, 1002. This lets the table tell a new
    // row at the end, a copy next to its source and a sorted list apart.
    QTest::newRow("replace a row's fields") << Edit([](MonsterDocument &d) {
        QList<QByteArray> fields = ListFiles::rowFields(d.rows(), 2);
        fields[1] = "LUNA";
        d.replaceFields(2, fields);
    }) << QStringLiteral("Modify") << QByteArrayList{"1003", "1001", "1002"};
    // The new row goes to the end and gets 1004, one above the highest ID in the list.
    QTest::newRow("new") << Edit([](MonsterDocument &d) { d.newMonster(); }) << QStringLiteral("New Monster")
                         << QByteArrayList{"1003", "1001", "1002", "1004"};
    // The copy also gets the free ID 1004, but is placed right after its source, row 1.
    QTest::newRow("duplicate") << Edit([](MonsterDocument &d) { d.duplicateMonster(1); })
                               << QStringLiteral("Duplicate Monster") << QByteArrayList{"1003", "1004", "1001", "1002"};
    QTest::newRow("delete one") << Edit([](MonsterDocument &d) { d.deleteMonsters({2}); })
                                << QStringLiteral("Delete Monster") << QByteArrayList{"1003", "1002"};
    // The rows are given out of order, and both numbers refer to the list before the deletion:
    // rows 3 and 1 go, and 1001 stays. Both deletions make one step with one text.
    QTest::newRow("delete two") << Edit([](MonsterDocument &d) {
        d.deleteMonsters({3, 1});
    }) << QStringLiteral("Delete 2 Monsters")
                                << QByteArrayList{"1001"};
    QTest::newRow("sort") << Edit([](MonsterDocument &d) { QVERIFY(d.sortMonsters(0, Qt::AscendingOrder)); })
                          << QStringLiteral("Sort by ID") << QByteArrayList{"1001", "1002", "1003"};
}

// Each edit is one step: undone, the list saves as the file it came from, byte for byte;
// redone, as it saved after the edit.
void tst_MonsterDocument::editUndoSave()
{
    QFETCH(Edit, edit);
    QFETCH(QString, undoText);
    QFETCH(QByteArrayList, idsAfter);
    MonsterDocument document;
    load(document, File);
    QVERIFY(!document.isModified());
    QVERIFY(!document.history().canUndo());

    edit(document);
    QVERIFY(document.isModified());
    QCOMPARE(document.history().undoText(), undoText);
    QByteArrayList ids;
    for (qsizetype row = 1; row <= document.rows().count(); ++row)
        ids.append(document.rows().text(row).toByteArray());
    QCOMPARE(ids, idsAfter);
    // Saving makes the edited list the unmodified state, which is why the undo below counts as a
    // modification.
    const QByteArray edited = saved(document);
    QVERIFY(edited != File);
    QVERIFY(!document.isModified());

    document.history().undo();
    QVERIFY(document.isModified());
    QCOMPARE(document.history().redoText(), undoText);
    // This save moves the unmodified state again, now to before the edit, so the redo needs a save
    // of its own before the last check.
    QCOMPARE(saved(document), File);
    document.history().redo();
    QCOMPARE(saved(document), edited);
    QVERIFY(!document.isModified());
}

void tst_MonsterDocument::modifiedFollowsHistory()
{
    MonsterDocument document;
    load(document, File);
    QSignalSpy modified(&document, &MonsterDocument::modifiedChanged);
    document.newMonster();
    document.newMonster();
    document.history().undo();
    document.history().undo();
    // Four changes of the history but only two signals: the first edit leaves the unmodified state
    // and the last undo returns to it. The steps between don't change the answer.
    QCOMPARE(modified.size(), 2);
    QCOMPARE(modified[0][0].toBool(), true);
    QCOMPARE(modified[1][0].toBool(), false);
    QVERIFY(!document.history().canUndo());
    QCOMPARE(document.history().redoText(), QStringLiteral("New Monster"));

    // A load forgets the history: nothing is left to undo or redo.
    document.newMonster();
    load(document, File);
    QVERIFY(!document.isModified());
    QVERIFY(!document.history().canUndo() && !document.history().canRedo());
}

// Saved after an edit, that edit undone and another made: no undo or redo gives back the
// list that was saved, so it stays modified whatever is undone.
void tst_MonsterDocument::editAfterUndoPastSave()
{
    MonsterDocument document;
    load(document, File);
    document.newMonster();
    saved(document);
    document.history().undo();
    // A new edit after an undo discards the steps that could have been redone, and the saved state
    // was among them. The history then has no clean position, which QUndoStack reports as -1.
    document.deleteMonsters({1});
    QCOMPARE(document.history().cleanIndex(), -1);
    document.history().undo();
    QVERIFY(document.isModified());
    document.history().redo();
    QVERIFY(document.isModified());
}

void tst_MonsterDocument::failedLoadChangesNothing()
{
    MonsterDocument document;
    load(document, File);
    const QString path = document.mdbLoc();
    // An unsaved edit is made first, so that a failed load would show if it dropped the rows, the
    // history or the modified state.
    document.newMonster();
    QSignalSpy fileChanged(&document, &MonsterDocument::fileChanged);
    const DatabaseReader::LoadResult result = document.load(m_dir->filePath(QStringLiteral("missing.txt")), {});
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QLatin1String("missing.txt")), qPrintable(result.error));
    QCOMPARE(fileChanged.size(), 0);
    QCOMPARE(document.mdbLoc(), path);
    // Three rows from the fixture and the new one.
    QCOMPARE(document.rows().count(), 4);
    QVERIFY(document.isModified());
    QCOMPARE(document.history().undoText(), QStringLiteral("New Monster"));
}

void tst_MonsterDocument::failedSaveStaysModified()
{
    MonsterDocument document;
    load(document, File);
    const QString path = document.mdbLoc();
    document.newMonster();
    // The parent folder doesn't exist, so the file can't be created there.
    const QString unwritable = m_dir->filePath(QStringLiteral("no such folder/mob_db.txt"));
    const SafeSave::SaveResult result = document.save(unwritable);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QLatin1String("no such folder")), qPrintable(result.error));
    QVERIFY(document.isModified());
    QCOMPARE(document.mdbLoc(), path);
    QCOMPARE(TestFiles::read(path), File);
}

void tst_MonsterDocument::changedOnDisk()
{
    MonsterDocument document;
    load(document, File);
    const QString path = document.mdbLoc();
    QVERIFY(!document.changedOnDisk(path));
    // A file that the document has neither loaded nor saved is not reported as changed.
    QVERIFY(!document.changedOnDisk(write("other", QStringLiteral("other.txt"))));

    // The same size, one byte changed.
    QByteArray changed = File;
    // Turns "// monsters" into "// Monsters". The size stays the same, so comparing sizes could
    // not find the change.
    changed[3] = 'M';
    write(changed);
    QVERIFY(document.changedOnDisk(path));

    // After saving over the changed file, the document takes the bytes it wrote as the known
    // state.
    QVERIFY(document.save(path).ok);
    QVERIFY(!document.changedOnDisk(path));
    QFile::remove(path);
    // A file that has been removed counts as changed too.
    QVERIFY(document.changedOnDisk(path));
}

void tst_MonsterDocument::sortedListIsLeftAlone()
{
    MonsterDocument document;
    load(document, "1001,A\r\n1002,B\r\n");
    // Returns false when the rows are already in the order asked for; no step is added, so the
    // document stays unmodified. The descending sort below does move rows and returns true.
    QVERIFY(!document.sortMonsters(0, Qt::AscendingOrder));
    QVERIFY(!document.isModified());
    QVERIFY(!document.history().canUndo());
    QVERIFY(document.sortMonsters(0, Qt::DescendingOrder));
    QCOMPARE(document.rows().text(1), QByteArrayView("1002"));
}

QTEST_GUILESS_MAIN(tst_MonsterDocument)
#include "tst_monsterdocument.moc"
