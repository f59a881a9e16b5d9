/*
 * Drives the main window through its buttons, boxes and shortcuts, then checks counters,
 * selection, files on disk and message boxes. Typically a test writes a database and a
 * configuration, starts a window on them and acts on child widgets found by object name. Dialogs
 * are hooked: messages collect in m_messages, while m_answer or a save handler replies for the
 * user, so the reply must be set before the click that needs it. The document helpers count rows
 * from 1 and fields from 0; the Qt model counts both from 0. Widgets may catch up only once the
 * event loop runs, hence the QTRY_ checks.
 */
#include "app/frmmain.h"
#include "config/configfile.h"
#include "editor/frmeditor.h"
#include "list_view/listview.h"
#include "search/searchbar.h"
#include "support/controls.h"
#include "support/documentedits.h"
#include "support/files.h"
#include "support/mainwindowfixture.h"
#include "support/usersettings.h"
#include "widgets/dialoghooks.h"
#include "widgets/programsetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds one database line of 55 comma-separated fields ending in CRLF. From field 3 on, a field
// holds its own index, so record(1001, "A") is "1001,A,J,3,4,...,54" and a value read from the
// wrong column shows at once.
QByteArray record(int id, const QByteArray &name, const QByteArray &jname = "J")
{
    QByteArray line = QByteArray::number(id) + ',' + name + ',' + jname;
    for (int field = 3; field < 55; ++field)
        line += ',' + QByteArray::number(field);
    return line + "\r\n";
}

// Twenty monsters; "PORING" is in the names of rows 4, 9 and 12.
QByteArray searchFixture()
{
    // The heading counts as a comment, not as a row, so row 1 is the first record after it.
    QByteArray data = "//ID,Name,...\r\n";
    for (int row = 1; row <= 20; ++row) {
        // IDs are 1000 plus the row: row 4 is "1004,PORING_4" and row 5 is "1005,MOB_5". Tests
        // derive the expected ID and name from the row number this way, so a change here breaks
        // them.
        const QByteArray name = (row == 4 || row == 9 || row == 12) ? "PORING_" + QByteArray::number(row)
                                                                    : "MOB_" + QByteArray::number(row);
        data += record(1000 + row, name);
    }
    return data;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each table row.
class TestFrmMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each test and each data row, also when the test
    // fails, so rows of one table do not share messages or files through the fixture's state.
    void init();
    void cleanup();

    void startsWithoutConfigurationOrDatabase();
    void startsWithoutDatabaseKey();
    void refusesUnreadableDatabase();
    void showsCounters_data();
    void showsCounters();
    void reloadShowsNewContent();
    void reloadOfLostFileKeepsList_data();
    void reloadOfLostFileKeepsList();
    void editorEditsCountAsUnsaved_data();
    void editorEditsCountAsUnsaved();
    void quitAsksOnlyWithUnsavedEdits();
    void closeAsksOnlyWithUnsavedEdits();
    void searchButtonNeedsMethodAndKeyword();
    void searchAndStepThroughMatches();
    void stepsFromCurrentRowNotClickedRow();
    void searchWithoutMatchKeepsSelection();
    void saveWritesChosenFileAndRemembersName();
    void failedSaveIsReportedAndKeepsModified();
    void cancelledSaveWritesNothing();
    void loadsRealShiftJisDatabase();
    void standardShortcuts();
    void searchBarTextsShowWhole();
    void matchCaseOff();
    void closingEndsTheEditorToo();
    void modifyOnEmptyListDoesNothing();

private:
    void writeConfig(const QByteArray &lines) { m_fixture.writeConfig(lines); }
    QString writeDatabase(const QByteArray &data, const QString &name = QStringLiteral("mob_db.txt"))
    {
        return m_fixture.writeDatabase(data, name);
    }
    // Pass false where no database can be loaded, as in the first three tests.
    std::unique_ptr<frmMain> start(bool expectLoaded = true) { return m_fixture.start(expectLoaded); }
    // The database and the configuration stay in place afterwards, so a later start() in the same
    // test opens the same file again. closeAsksOnlyWithUnsavedEdits() and matchCaseOff() depend on
    // that.
    std::unique_ptr<frmMain> startOn(const QByteArray &database) { return m_fixture.startOn(database); }

    // Must stay above the two references below: members are initialised in the order declared, and
    // the references bind to parts of this object.
    MainWindowFixture m_fixture;
    // Grows with each message box during a test. Tests that start a second window clear it first
    // if they go on to count messages.
    QList<DialogHooks::Message> &m_messages = m_fixture.messages;
    // The reply stays in force until it is changed, so one Cancel can answer several questions in
    // a row.
    QMessageBox::StandardButton &m_answer = m_fixture.answer;
};

void TestFrmMain::initTestCase()
{
    // Comes before the first window, since windows keep choices between starts: matchCaseOff()
    // shows the check box state surviving.
    isolateUserSettings();
}

void TestFrmMain::init()
{
    m_fixture.setUp();
}

void TestFrmMain::cleanup()
{
    m_fixture.tearDown();
}

// With neither file present, starting creates the configuration file, reports the missing database
// in one critical box with just an Ok button, and leaves the window hidden.
void TestFrmMain::startsWithoutConfigurationOrDatabase()
{
    auto window = start(false);
    QVERIFY(window);
    QVERIFY(QFile::exists(m_fixture.dir().filePath(ConfigFile::FileName)));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Cannot find Monster Database File!"));
    QCOMPARE(m_messages[0].title, QStringLiteral("Zorvane for Athena Server"));
    QCOMPARE(m_messages[0].icon, QMessageBox::Critical);
    QCOMPARE(m_messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!window->isVisible());
}

void TestFrmMain::startsWithoutDatabaseKey()
{
    // A database lies in the folder under the usual name, yet the configuration names only an item
    // database. The file must not be picked up by its name alone: the location stays empty and the
    // same error appears as for a missing file.
    writeDatabase(record(1001, "A"));
    writeConfig("//Option\r\nItemDatabaseFile=" + m_fixture.dir().filePath(u"item_db.txt"_s).toUtf8() + "\r\n");
    auto window = start(false);
    QVERIFY(window);
    QCOMPARE(window->document().mdbLoc(), QString());
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Cannot find Monster Database File!"));
}

// A folder exists under the configured path but cannot be read as a file. This separates
// "unreadable" from "missing": the message has to name the path, and the document stays without
// rows.
void TestFrmMain::refusesUnreadableDatabase()
{
    QVERIFY(QDir(m_fixture.dir().path()).mkdir(QStringLiteral("folder.txt")));
    writeConfig("MonsterDatabaseFile=" + m_fixture.dir().filePath(u"folder.txt"_s).toUtf8() + "\r\n");
    auto window = start(false);
    QVERIFY(window);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].icon, QMessageBox::Critical);
    QVERIFY2(m_messages[0].text.contains(QStringLiteral("folder.txt")), qPrintable(m_messages[0].text));
    QCOMPARE(window->document().rows().count(), 0);
}

void TestFrmMain::showsCounters_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("count");

    QByteArray threeRecords =
        "//a comment\r\n" + record(1001, "A") + "//another\r\n" + record(1002, "B") + record(1003, "C");
    // Pads the second comment so that the file has a round size. The three records take 159 bytes
    // each and the comments 13 and 11, which makes 501, so 139 "x" go in. The offset 9 is the
    // length of "//another", which puts them before its line end and leaves the records untouched.
    threeRecords.insert(threeRecords.indexOf("//another") + 9, QByteArray(640 - threeRecords.size(), 'x'));
    QCOMPARE(threeRecords.size(), 640);
    QTest::newRow("3 records and 2 comments, 640 bytes") << threeRecords << QStringLiteral("3");
    QTest::newRow("only comments") << QByteArray("//one\r\n//two\r\n") << QStringLiteral("0");
    QByteArray thousand;
    // A comment precedes records 0, 50, ..., 950, which makes 20. Comments end in a bare LF and
    // records in CRLF, so the counting also has to cope with mixed line ends.
    for (int i = 0; i < 1000; ++i)
        thousand += (i % 50 == 0 ? "//c\n" : "") + record(i, "M");
    QTest::newRow("1000 records and 20 comments") << thousand << QStringLiteral("1000");
}

void TestFrmMain::showsCounters()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, count);
    auto window = startOn(data);
    QVERIFY(window);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(child<QLabel>(window.get(), "lblMCount")->text(), count);
    // The size is that of the whole file, comments and line ends included, whereas the count above
    // leaves comments out.
    QCOMPARE(child<QLabel>(window.get(), "lblSize")->text(), QString::number(data.size()) + QStringLiteral(" bytes"));
    QCOMPARE(window->document().rows().count(), count.toLongLong());
    if (window->document().rows().count() > 0) {
        // Loading selects the first row, and the boxes follow that selection. Without rows there
        // is nothing to select and the ID box stays empty.
        QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 1);
        QTRY_COMPARE(child<QLineEdit>(window.get(), "txtMonsterID")->text(),
                     QString::fromLatin1(window->document().rows().text(1).toByteArray()));
    } else {
        QCOMPARE(child<QLineEdit>(window.get(), "txtMonsterID")->text(), QString());
    }
}

// Reload reads the path already in memory again. Count, size, rows and selection must all come
// from the new content, without a question, because nothing was edited.
void TestFrmMain::reloadShowsNewContent()
{
    const QString path = writeDatabase(record(1001, "A") + record(1002, "B"));
    writeConfig("MonsterDatabaseFile=" + path.toUtf8() + "\r\n");
    auto window = start();
    QVERIFY(window);
    QCOMPARE(child<QLabel>(window.get(), "lblMCount")->text(), QStringLiteral("2"));

    const QByteArray changed = record(2001, "X") + record(2002, "Y") + record(2003, "Z");
    // Uses the same default name as before, so it replaces the file the window has open.
    writeDatabase(changed);
    // The configuration is not read again: a changed path in it has no effect.
    writeConfig("MonsterDatabaseFile=/nowhere.txt\r\n");
    QTest::mouseClick(child<QPushButton>(window.get(), "btnReload"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(window.get(), "lblMCount")->text(), QStringLiteral("3"));
    QCOMPARE(child<QLabel>(window.get(), "lblSize")->text(),
             QString::number(changed.size()) + QStringLiteral(" bytes"));
    QCOMPARE(window->document().rows().text(1), QByteArrayView("2001"));
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 1);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(!window->hasEnded());
}

void TestFrmMain::reloadOfLostFileKeepsList_data()
{
    QTest::addColumn<QString>("loss");
    QTest::newRow("file deleted") << QStringLiteral("deleted");
    QTest::newRow("file replaced by a folder") << QStringLiteral("folder");
}

// The list in memory may be the only copy left: Reload says why it cannot read the file,
// naming it, and keeps the list, unsaved edits included, and the program running.
void TestFrmMain::reloadOfLostFileKeepsList()
{
    QFETCH(QString, loss);
    const QString path = writeDatabase(record(1001, "A") + record(1002, "B"));
    writeConfig("MonsterDatabaseFile=" + path.toUtf8() + "\r\n");
    auto window = start();
    QVERIFY(window);
    editCell(window->document(), 2, 1, "EDITED");
    QVERIFY(QFile::remove(path));
    if (loss == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    // Discard agrees to lose the edit, but the edit must survive all the same: the old list may be
    // dropped only after the new one has been read.
    m_answer = QMessageBox::Discard;
    QSignalSpy ended(window.get(), &frmMain::programEnded);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnReload"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 2); // the unsaved-edits question, then why nothing was loaded
    const DialogHooks::Message &message = m_messages[1];
    QCOMPARE(message.icon, QMessageBox::Critical);
    // The path may stand in the main text or in the informative text; either will do. It is
    // compared in native form, with backslashes on Windows.
    const QString said = message.text + QLatin1Char('\n') + message.informative;
    QVERIFY2(said.contains(QDir::toNativeSeparators(path)), qPrintable(said));
    if (loss == QLatin1String("deleted"))
        QCOMPARE(message.text, QStringLiteral("Cannot find Monster Database File!"));
    // Neither the signal nor the flag may report an end, so a failed reload is kept apart from a
    // failed start.
    QCOMPARE(ended.size(), 0);
    QVERIFY(!window->hasEnded());
    QCOMPARE(window->document().rows().count(), 2);
    QCOMPARE(window->document().rows().subItem(2, 1), QByteArrayView("EDITED"));
    QVERIFY(window->document().isModified());
    QCOMPARE(child<QLabel>(window.get(), "lblMCount")->text(), QStringLiteral("2"));
}

// Covers the three outcomes of Quit: Cancel keeps the window running, Discard ends it without
// writing the file, and an unmodified document ends without a question.
void TestFrmMain::quitAsksOnlyWithUnsavedEdits()
{
    const QByteArray data = record(1001, "A");
    const QString path = writeDatabase(data);
    writeConfig("MonsterDatabaseFile=" + path.toUtf8() + "\r\n");
    auto window = start();
    QVERIFY(window);

    editCell(window->document(), 1, 1, "EDITED");
    QVERIFY(window->document().isModified());
    m_answer = QMessageBox::Cancel;
    QTest::mouseClick(child<QPushButton>(window.get(), "btnQuit"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QVERIFY(!window->hasEnded());

    // Reload asks the same question; Cancel keeps the edit.
    QTest::mouseClick(child<QPushButton>(window.get(), "btnReload"), Qt::LeftButton);
    // The answer is still Cancel from the Quit step, so the reload stops before it touches the
    // list.
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(window->document().rows().subItem(1, 1), QByteArrayView("EDITED"));

    m_answer = QMessageBox::Discard;
    QTest::mouseClick(child<QPushButton>(window.get(), "btnQuit"), Qt::LeftButton);
    QVERIFY(window->hasEnded());
    // Discard must leave the file on disk byte for byte as it was.
    QCOMPARE(TestFiles::read(path), data);

    // With nothing unsaved, Quit ends at once.
    m_messages.clear();
    // The file still holds the unedited record, so this window starts with nothing unsaved.
    auto second = start();
    QVERIFY(second);
    QTest::mouseClick(child<QPushButton>(second.get(), "btnQuit"), Qt::LeftButton);
    QVERIFY(second->hasEnded());
    QVERIFY(m_messages.isEmpty());
}

void TestFrmMain::editorEditsCountAsUnsaved_data()
{
    // The column holds the object name of the button to click. An empty name stands for closing
    // the window itself, which has no button.
    QTest::addColumn<QString>("action");
    QTest::newRow("Quit") << QStringLiteral("btnQuit");
    QTest::newRow("Reload") << QStringLiteral("btnReload");
    QTest::newRow("close box") << QString();
}

// Text typed into the editor that Okay has not written is an unsaved edit too.
void TestFrmMain::editorEditsCountAsUnsaved()
{
    QFETCH(QString, action);
    auto window = startOn(record(1001, "A"));
    QVERIFY(window);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnModify"), Qt::LeftButton);
    frmEditor *editor = window->editor();
    QVERIFY(editor && editor->isVisible());
    // Captures window and action by reference. When window is given a new object further down, the
    // lambda acts on that one without being redefined.
    const auto act = [&] {
        if (action.isEmpty())
            window->close();
        else
            QTest::mouseClick(child<QPushButton>(window.get(), qPrintable(action)), Qt::LeftButton);
    };
    act(); // nothing typed yet: no question
    QVERIFY(m_messages.isEmpty());
    // Reload leaves the window running, so the test goes on with it. Quit and the close box have
    // ended it, and a new window is needed. Either way the editor is opened again and its pointer
    // fetched anew, as the old one may no longer be valid.
    if (action == QLatin1String("btnReload")) {
        // The editor still shows the monster of the list before; nothing was typed there.
        act();
        QVERIFY(m_messages.isEmpty());
        QTest::mouseClick(child<QPushButton>(window.get(), "btnModify"), Qt::LeftButton);
        editor = window->editor();
    } else {
        window = startOn(record(1001, "A"));
        QTest::mouseClick(child<QPushButton>(window.get(), "btnModify"), Qt::LeftButton);
        editor = window->editor();
    }
    // setText() emits textChanged but not textEdited, so the editor has to notice the change
    // without relying on the latter. No cell of the document is edited here, which leaves the
    // editor's text as the sole reason for a question.
    propertyBox(editor, 4)->setText(QStringLiteral("999"));
    m_answer = QMessageBox::Cancel;
    act();
    QCOMPARE(m_messages.size(), 1);
    // The wording has to mention Okay, the button that would write the typed text to the list.
    QVERIFY2(m_messages[0].text.contains(QLatin1String("Okay")), qPrintable(m_messages[0].text));
    QVERIFY(!window->hasEnded());
    QVERIFY(editor->isVisible());
    QCOMPARE(propertyBox(editor, 4)->text(), QStringLiteral("999"));
    // Discarded, the typed text is gone with the editor, and is not asked about again.
    const QPointer<frmEditor> discarded = editor;
    m_answer = QMessageBox::Discard;
    act();
    QCOMPARE(m_messages.size(), 2);
    // A QPointer turns null when its object is deleted, so an editor that was destroyed and one
    // that was merely hidden both pass.
    QVERIFY(!discarded || !discarded->isVisible());
    // Holds for Reload, where the window goes on running. One more reload must not ask again, so
    // the message count stays at 2.
    if (!window->hasEnded()) {
        act();
        QCOMPARE(m_messages.size(), 2);
    }
}

void TestFrmMain::closeAsksOnlyWithUnsavedEdits()
{
    auto window = startOn(record(1001, "A"));
    QVERIFY(window);
    editCell(window->document(), 1, 2, "NEW");
    m_answer = QMessageBox::Cancel;
    // close() returns false when the window ignores the close event, which is how Cancel has to
    // act.
    QVERIFY(!window->close());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(window->isVisible());
    m_answer = QMessageBox::Discard;
    QVERIFY(window->close());
    QVERIFY(window->hasEnded());

    m_messages.clear();
    // The discarded edit never reached the file, so the window started here is unmodified and
    // closes without a question.
    auto clean = start();
    QVERIFY(clean);
    QVERIFY(clean->close());
    QVERIFY(m_messages.isEmpty());
}

// Search is enabled only while a method is chosen and the keyword is not empty. The test supplies
// one without the other in turn, and the arrows stay disabled since no search has run.
void TestFrmMain::searchButtonNeedsMethodAndKeyword()
{
    auto window = startOn(searchFixture());
    QVERIFY(window);
    SearchBar *bar = window->findChild<SearchBar *>();
    // -1 means that no method is chosen yet. Method 0 searches by index, that is the ID, and
    // method 1 by name.
    QCOMPARE(bar->state().SearchMethod, -1);
    QTest::keyClicks(child<QLineEdit>(window.get(), "txtKeyword"), QStringLiteral("PORING"));
    QTRY_VERIFY(!child<QPushButton>(window.get(), "btnSearch")->isEnabled());
    child<QComboBox>(window.get(), "cmbMethod")->setCurrentIndex(1);
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnSearch")->isEnabled());
    QCOMPARE(bar->state().SearchMethod, 1);
    child<QLineEdit>(window.get(), "txtKeyword")->clear();
    QTRY_VERIFY(!child<QPushButton>(window.get(), "btnSearch")->isEnabled());
    QVERIFY(!child<QPushButton>(window.get(), "btnPrev")->isEnabled());
    QVERIFY(!child<QPushButton>(window.get(), "btnNext")->isEnabled());
}

void TestFrmMain::searchAndStepThroughMatches()
{
    auto window = startOn(searchFixture());
    QVERIFY(window);
    SearchBar *bar = window->findChild<SearchBar *>();
    child<QComboBox>(window.get(), "cmbMethod")->setCurrentIndex(1);
    QTest::keyClicks(child<QLineEdit>(window.get(), "txtKeyword"), QStringLiteral("PORING"));
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnSearch")->isEnabled());

    // One click and what must hold after it: the row found and whether each arrow is enabled.
    struct Step {
        QPushButton *button;
        qsizetype row;
        bool previous;
        bool next;
    };
    // The matches are rows 4, 9 and 12, and stepping does not wrap round. At row 4 there is no
    // earlier match, so the previous arrow is off; at row 12 there is no later one, so the next
    // arrow is off.
    const QList<Step> steps = {{child<QPushButton>(window.get(), "btnSearch"), 4, false, true},
                               {child<QPushButton>(window.get(), "btnNext"), 9, true, true},
                               {child<QPushButton>(window.get(), "btnNext"), 12, true, false},
                               {child<QPushButton>(window.get(), "btnPrev"), 9, true, true},
                               {child<QPushButton>(window.get(), "btnPrev"), 4, false, true}};
    for (const Step &step : steps) {
        QTest::mouseClick(step.button, Qt::LeftButton);
        QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), step.row);
        // The selection in the list and the search position are separate values. They agree here
        // because the search itself made the selection.
        QCOMPARE(bar->state().CurrentRow, step.row);
        // One arrow is polled; the other must be right by the time this check passes.
        QTRY_COMPARE(child<QPushButton>(window.get(), "btnPrev")->isEnabled(), step.previous);
        QCOMPARE(child<QPushButton>(window.get(), "btnNext")->isEnabled(), step.next);
        QCOMPARE(child<QLineEdit>(window.get(), "txtMonsterName")->text(), QStringLiteral("PORING_%1").arg(step.row));
        QCOMPARE(child<QLineEdit>(window.get(), "txtMonsterID")->text(), QString::number(1000 + step.row));
        QCOMPARE(child<QLabel>(window.get(), "lblCount")->text(), QStringLiteral("Total 3 results"));
    }
    // A hit moves the focus to the list. No widget has focus while its window is inactive, so the
    // check is waived in that case.
    QVERIFY(child<ListView>(window.get(), "lstMonster")->hasFocus() || !window->isActiveWindow());

    // One match: the singular word, both arrows disabled.
    child<QLineEdit>(window.get(), "txtKeyword")->setText(QStringLiteral("PORING_12"));
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSearch"), Qt::LeftButton);
    // "PORING_12" occurs in row 12 alone; "PORING_4" and "PORING_9" do not contain it.
    QCOMPARE(child<QLabel>(window.get(), "lblCount")->text(), QStringLiteral("Total 1 result"));
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 12);
    QTRY_VERIFY(!child<QPushButton>(window.get(), "btnNext")->isEnabled());
    QVERIFY(!child<QPushButton>(window.get(), "btnPrev")->isEnabled());

    // By index with two rows of the same ID: the upper one, and a step finds nothing.
    editCell(window->document(), 15, 0, "1004");
    // Row 15 had ID 1015 and now shares 1004 with row 4. The count is 2 and the upper row is
    // selected.
    child<QComboBox>(window.get(), "cmbMethod")->setCurrentIndex(0);
    child<QLineEdit>(window.get(), "txtKeyword")->setText(QStringLiteral("1004"));
    QTRY_COMPARE(bar->state().SearchMethod, 0);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSearch"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(window.get(), "lblCount")->text(), QStringLiteral("Total 2 results"));
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 4);
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnNext")->isEnabled());
    QTest::mouseClick(child<QPushButton>(window.get(), "btnNext"), Qt::LeftButton);
    // 0 means no current match, as rows start at 1. The fruitless step resets the search position
    // and disables both arrows, but the list keeps row 4 selected.
    QCOMPARE(bar->state().CurrentRow, 0);
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 4);
    // A step that finds nothing gives the list no focus.
    QVERIFY(window->isActiveWindow());
    QVERIFY(!MainWindowFixture::monsterList(*window).hasFocus());
    QTRY_VERIFY(!child<QPushButton>(window.get(), "btnNext")->isEnabled());
    QVERIFY(!child<QPushButton>(window.get(), "btnPrev")->isEnabled());
}

// A click in the list moves the selection but not the search position. From row 15 a step down
// would find nothing, as the last match is row 12; landing on row 9 proves that the step started
// at row 4.
void TestFrmMain::stepsFromCurrentRowNotClickedRow()
{
    auto window = startOn(searchFixture());
    QVERIFY(window);
    child<QComboBox>(window.get(), "cmbMethod")->setCurrentIndex(1);
    child<QLineEdit>(window.get(), "txtKeyword")->setText(QStringLiteral("PORING"));
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnSearch")->isEnabled());
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSearch"), Qt::LeftButton);

    // The user clicks row 15: the boxes follow it, the arrows step on from row 4.
    ListView *list = child<ListView>(window.get(), "lstMonster");
    // Model index 14 is row 15 in the document's counting, and column 1 is the name.
    const QModelIndex row15 = list->model()->index(14, 1);
    // visualRect() gives viewport coordinates, so the row has to be scrolled into view first or
    // the click could fall outside the visible part.
    list->scrollTo(row15);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row15).center());
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 15);
    QTRY_COMPARE(child<QLineEdit>(window.get(), "txtMonsterName")->text(), QStringLiteral("MOB_15"));
    QTest::mouseClick(child<QPushButton>(window.get(), "btnNext"), Qt::LeftButton);
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 9);
    QTRY_COMPARE(child<QLineEdit>(window.get(), "txtMonsterName")->text(), QStringLiteral("PORING_9"));
}

void TestFrmMain::searchWithoutMatchKeepsSelection()
{
    auto window = startOn(searchFixture());
    QVERIFY(window);
    SearchBar *bar = window->findChild<SearchBar *>();
    child<QComboBox>(window.get(), "cmbMethod")->setCurrentIndex(1);
    child<QLineEdit>(window.get(), "txtKeyword")->setText(QStringLiteral("PORING"));
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnSearch")->isEnabled());
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSearch"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnNext"), Qt::LeftButton);
    // Search went to row 4 and Next to row 9. A row other than the first is selected on purpose of
    // the check below: a selection reset to the top would show.
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 9);

    child<QLineEdit>(window.get(), "txtKeyword")->setText(QStringLiteral("poring")); // case matters
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSearch"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(window.get(), "lblCount")->text(), QStringLiteral("Not found!"));
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 9);
    // A failed search clears the result count, and both arrows go off with it. The failure is told
    // in the label alone, without a message box.
    QCOMPARE(bar->state().ResultCount, 0);
    QTRY_VERIFY(!child<QPushButton>(window.get(), "btnNext")->isEnabled());
    QVERIFY(!child<QPushButton>(window.get(), "btnPrev")->isEnabled());
    QVERIFY(m_messages.isEmpty());
}

void TestFrmMain::saveWritesChosenFileAndRemembersName()
{
    // The first record has a single field instead of 55, which would reveal a save that fills
    // short rows up.
    auto window = startOn("1001\r\n" + record(1002, "B"));
    QVERIFY(window);
    const QString open = window->document().mdbLoc();
    editCell(window->document(), 2, 1, "EDITED");
    QVERIFY(window->document().isModified());

    const QString target = m_fixture.dir().filePath(QStringLiteral("saved.txt"));
    QStringList offered;
    QString filter;
    // The second argument is the path the dialog offers, the third its filter, and the return
    // value is the file chosen. The handler refers to locals of this test, so it must not be
    // called after the test returns.
    DialogHooks::setSaveFileHandler([&](const QString &, const QString &selected, const QString &f) {
        offered.append(selected);
        filter = f;
        return target;
    });
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSave"), Qt::LeftButton);
    QCOMPARE(filter, QStringLiteral("Monster Database(*.txt)"));
    // The open file stays the open one, its edits unsaved: Reload reads it, not the copy.
    QCOMPARE(window->document().mdbLoc(), open);
    QVERIFY(window->document().isModified());
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The row not edited is written as it was read.
    QCOMPARE(saved.readAll(), "1001\r\n" + record(1002, "EDITED"));
    QVERIFY(m_messages.isEmpty());
    // Saving changes no counter.
    QCOMPARE(child<QLabel>(window.get(), "lblMCount")->text(), QStringLiteral("2"));

    // The second dialog has to offer the name chosen in the first, even though the document's own
    // location has not changed.
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSave"), Qt::LeftButton);
    QCOMPARE(offered.size(), 2);
    QCOMPARE(offered[1], target);
}

// A folder cannot be opened as a file for writing, whatever rights the user has, so the save is
// sure to fail. The error must name the path, the edit must stay unsaved, and the folder must not
// be replaced.
void TestFrmMain::failedSaveIsReportedAndKeepsModified()
{
    auto window = startOn(record(1001, "A"));
    QVERIFY(window);
    editCell(window->document(), 1, 1, "EDITED");
    const QString folder = m_fixture.dir().filePath(QStringLiteral("a_folder"));
    QVERIFY(QDir().mkdir(folder));
    DialogHooks::setSaveFileHandler([&](const QString &, const QString &, const QString &) { return folder; });
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSave"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].icon, QMessageBox::Critical);
    QVERIFY2(m_messages[0].text.contains(QStringLiteral("a_folder")), qPrintable(m_messages[0].text));
    QVERIFY(window->document().isModified());
    QVERIFY(QFileInfo(folder).isDir());
}

void TestFrmMain::cancelledSaveWritesNothing()
{
    auto window = startOn(record(1001, "A"));
    QVERIFY(window);
    // entryList() sorts by name by default, so the two listings can be compared directly.
    const QStringList before = QDir(m_fixture.dir().path()).entryList(QDir::Files);
    // An empty path is what a cancelled file dialog returns.
    DialogHooks::setSaveFileHandler([](const QString &, const QString &, const QString &) { return QString(); });
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSave"), Qt::LeftButton);
    QCOMPARE(QDir(m_fixture.dir().path()).entryList(QDir::Files), before);
    QVERIFY(m_messages.isEmpty());
}

void TestFrmMain::loadsRealShiftJisDatabase()
{
    // ZORVANE_SHARED_DATA comes from the build and must be a string literal, as it is joined to
    // the file name at compile time. The file is opened where it lies, not copied, so this test
    // must not save.
    const QString real = QStringLiteral(ZORVANE_SHARED_DATA "/mob_db.txt");
    if (!QFile::exists(real))
        QSKIP("the real data files are not beside the project");
    writeConfig("MonsterDatabaseFile=" + real.toUtf8() + "\r\n");
    auto window = start();
    QVERIFY(window);
    QCOMPARE(child<QLabel>(window.get(), "lblMCount")->text(), QStringLiteral("574"));
    QCOMPARE(child<QLabel>(window.get(), "lblSize")->text(),
             QString::number(QFileInfo(real).size()) + QStringLiteral(" bytes"));
    // The expected Japanese text appears only if the bytes are decoded with the right codec; the
    // model is checked as well as the box.
    QTRY_COMPARE(child<QLineEdit>(window.get(), "txtMonsterJName")->text(), QStringLiteral("スコーピオン"));
    const QModelIndex jname = child<ListView>(window.get(), "lstMonster")->model()->index(0, 2);
    QCOMPARE(jname.data().toString(), QStringLiteral("スコーピオン"));
    // Section 54 is the last of the 55 columns, counted from 0.
    QCOMPARE(child<ListView>(window.get(), "lstMonster")->model()->headerData(54, Qt::Horizontal).toString(),
             QStringLiteral("MVP3per"));
}

void TestFrmMain::standardShortcuts()
{
    auto window = startOn(searchFixture());
    QVERIFY(window);
    // Shortcuts reach a window only while it is active, so the test waits for that before it sends
    // keys.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    SearchBar *bar = window->findChild<SearchBar *>();

    QTest::keySequence(window.get(), QKeySequence::Find);
    QTRY_VERIFY(child<QLineEdit>(window.get(), "txtKeyword")->hasFocus());
    QTest::keyClicks(child<QLineEdit>(window.get(), "txtKeyword"), QStringLiteral("PORING"));
    child<QComboBox>(window.get(), "cmbMethod")->setCurrentIndex(1);
    // Enter in the keyword box is "Search!".
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnSearch")->isEnabled());
    QTest::keyClick(child<QLineEdit>(window.get(), "txtKeyword"), Qt::Key_Return);
    QCOMPARE(child<QLabel>(window.get(), "lblCount")->text(), QStringLiteral("Total 3 results"));
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 4);
    // The arrow must be enabled before its shortcut is sent, since the shortcut of a disabled
    // button does nothing.
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnNext")->isEnabled());
    QTest::keySequence(window.get(), QKeySequence::FindNext);
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 9);
    QTest::keySequence(window.get(), QKeySequence::FindPrevious);
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 4);
    // At the first match the previous arrow is disabled, and so is its shortcut.
    QTRY_VERIFY(!child<QPushButton>(window.get(), "btnPrev")->isEnabled());
    QTest::keySequence(window.get(), QKeySequence::FindPrevious);
    // A step that ran and found nothing would have set the position to 0, as in
    // searchAndStepThroughMatches(). It stays at 4, so no step ran.
    QCOMPARE(bar->state().CurrentRow, 4);

    // Save writes the open file; Save As asks for a name.
    int dialogs = 0;
    // Counts the dialogs and cancels them, so Save As leaves no file behind.
    DialogHooks::setSaveFileHandler([&](const QString &, const QString &, const QString &) {
        ++dialogs;
        return QString();
    });
    editCell(window->document(), 2, 1, "SAVED");
    QTest::keySequence(window.get(), QKeySequence::Save);
    QCOMPARE(dialogs, 0);
    QVERIFY(!window->document().isModified());
    QFile saved(window->document().mdbLoc());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The commas on both sides show that the text was written as a whole field.
    QVERIFY(saved.readAll().contains(",SAVED,"));
    // The keys are spelled out because the standard Save As sequence has no binding on some
    // platforms.
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(dialogs, 1);

    // Save has cleared the modified state, so a new edit is needed for Quit to ask anything.
    editCell(window->document(), 1, 1, "EDITED");
    m_answer = QMessageBox::Cancel;
    // Some platforms, Windows among them, have no standard Quit key. The list is then empty and
    // value() falls back to Ctrl+Q.
    const QKeySequence quit =
        QKeySequence::keyBindings(QKeySequence::Quit).value(0, QKeySequence(Qt::CTRL | Qt::Key_Q));
    QTest::keySequence(window.get(), quit);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(!window->hasEnded());
    m_answer = QMessageBox::Discard;
    QTest::keySequence(window.get(), quit);
    QVERIFY(window->hasEnded());
}

// At the program's own font no text of the bar is cut or shrunk: the method box shows its
// longest method, the count label the count of a list of 32,767 matches.
void TestFrmMain::searchBarTextsShowWhole()
{
    const QFont before = QApplication::font();
    applyProgramLook();
    // The font belongs to the whole application and would carry over to later tests. The guard
    // restores it on any return, including the early one a failed check makes.
    const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    // IDs run from 1001 to 33767, and each name matches the keyword, so the count reaches five
    // digits.
    QByteArray data;
    for (int row = 0; row < 32767; ++row)
        data += QByteArray::number(1001 + row) + ",PORING,J\n";
    auto window = startOn(data);
    QVERIFY(window);
    auto *method = child<QComboBox>(window.get(), "cmbMethod");
    // Equal fonts prove that the text fits without having been made smaller; the count label is
    // held to the same rule below.
    QCOMPARE(method->font(), child<QGroupBox>(window.get(), "Frame1")->findChild<QLineEdit *>()->font());
    // Each method text must be narrower than the box less 20 pixels: in a box 120 wide, it must
    // stay under 100.
    for (int i = 0; i < method->count(); ++i)
        QVERIFY2(method->fontMetrics().horizontalAdvance(method->itemText(i)) < method->width() - 20,
                 qPrintable(method->itemText(i)));
    const QRect keyword = child<QLineEdit>(window.get(), "txtKeyword")->geometry();
    // right() is the last pixel inside the rectangle: a box at 10 with width 100 ends at 109, and
    // the next may start at 110. Geometry is relative to the parent, so the comparison holds only
    // between widgets in the same one.
    QVERIFY(keyword.left() > method->geometry().right());

    method->setCurrentIndex(1);
    child<QLineEdit>(window.get(), "txtKeyword")->setText(QStringLiteral("PORING"));
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnSearch")->isEnabled());
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSearch"), Qt::LeftButton);
    auto *count = child<QLabel>(window.get(), "lblCount");
    QCOMPARE(count->text(), QStringLiteral("Total 32767 results"));
    QCOMPARE(count->font(), child<QLabel>(window.get(), "Label1")->font());
    QVERIFY(count->fontMetrics().horizontalAdvance(count->text()) <= count->width());
    // The label's last pixel must lie inside its parent, or the text would be cut there even
    // though the label is wide enough.
    QVERIFY(count->geometry().right() < count->parentWidget()->width());
    QVERIFY(count->geometry().left() > child<QLabel>(window.get(), "Label2")->geometry().right());
}

// "por" finds the upper-case names once Match case is off, on a Shift-JIS file as on any;
// the choice stays for the next start.
void TestFrmMain::matchCaseOff()
{
    const QByteArray sjis = "\x83\x7c\x83\x8a\x83\x93"; // ポリン
    auto window = startOn("1001,PORING," + sjis + "\n1002,LUNATIC,x\n1003,Poporing," + sjis + "\n");
    QVERIFY(window);
    auto *matchCase = child<QCheckBox>(window.get(), "chkMatchCase");
    // Match case is on by default, which other tests rely on when they expect "poring" not to find
    // "PORING".
    QVERIFY(matchCase->isChecked());
    QCOMPARE(matchCase->text(), QStringLiteral("Match case"));
    child<QComboBox>(window.get(), "cmbMethod")->setCurrentIndex(1);
    child<QLineEdit>(window.get(), "txtKeyword")->setText(QStringLiteral("por"));
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnSearch")->isEnabled());
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSearch"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(window.get(), "lblCount")->text(), QStringLiteral("Total 1 result"));
    // With case respected, "por" occurs only inside "Poporing" in row 3.
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 3);

    // Ignoring case adds "PORING" in row 1, so the search run again starts there and Next leads to
    // row 3. "LUNATIC" matches neither way.
    matchCase->click();
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSearch"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(window.get(), "lblCount")->text(), QStringLiteral("Total 2 results"));
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 1);
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnNext")->isEnabled());
    QTest::mouseClick(child<QPushButton>(window.get(), "btnNext"), Qt::LeftButton);
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 3);
    // Confirms that the file was recognised as Shift-JIS, so the search above did run on that
    // encoding.
    QCOMPARE(window->document().rows().codec().name().contains(QLatin1String("JIS"), Qt::CaseInsensitive), true);

    // The first window is still open here, so the choice has to be stored when the box is clicked
    // and not when the window closes.
    auto again = start();
    QVERIFY(again);
    QVERIFY(!child<QCheckBox>(again.get(), "chkMatchCase")->isChecked());
}

void TestFrmMain::closingEndsTheEditorToo()
{
    auto window = startOn(searchFixture());
    QVERIFY(window);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnModify"), Qt::LeftButton);
    // The QPointer turns null only if the editor is really destroyed. Nothing below runs the event
    // loop before that check, so an editor that is just hidden, or whose deletion is still
    // pending, fails it.
    QPointer<frmEditor> editor = window->editor();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(window->close());
    QVERIFY(window->hasEnded());
    QVERIFY(editor.isNull());
}

void TestFrmMain::modifyOnEmptyListDoesNothing()
{
    // A file with comments alone loads without an error but has no rows, so there is no monster to
    // edit. The click must neither create an editor nor show a message.
    auto window = startOn("//only a comment\r\n");
    QVERIFY(window);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnModify"), Qt::LeftButton);
    QVERIFY(!window->editor());
    QVERIFY(m_messages.isEmpty());
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
