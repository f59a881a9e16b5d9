/*
 * Drives the real main window through its file handling and compares what it leaves in three
 * places: the document in memory, the labels of the status bar and the bytes on disk. A typical
 * test writes a small database through the shared fixture, starts a window on it, edits a cell
 * straight in the document, then triggers an action or clicks a button found by its object name.
 * Dialogs are answered by code: handlers and answers have to be in place before the trigger,
 * because the whole exchange runs before the trigger returns. The messages the fixture collects
 * then show what was asked.
 */
#include "app/commandline.h"
#include "app/frmmain.h"
#include "support/controls.h"
#include "support/documentedits.h"
#include "support/files.h"
#include "support/mainwindowfixture.h"
#include "support/usersettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// The main window and its files: the command line, opening, the recent files, dropping,
// reopening with a code page, saving in place and as another file, the unsaved-edits
// question, the status bar, and a file changed on disk by another program.
class tst_MainFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void commandLine_data();
    void commandLine();
    void programAnswersWithoutDisplay_data();
    void programAnswersWithoutDisplay();
    void startsOnFileOfCommandLine();
    void missingFileOfCommandLine();
    void openAsksFirst_data();
    void openAsksFirst();
    void recentFiles();
    void dropOpens();
    void reopenWithCodePage();
    void reopenedPageHoldsForItsFileOnly();
    void saveInPlaceAndSaveAs();
    void unsavedQuestion_data();
    void unsavedQuestion();
    void statusBar_data();
    void statusBar();
    void modifiedMark();
    void changedOnDisk_data();
    void changedOnDisk();

private:
    // Qt Test calls init() and cleanup() around each data row, so this one object is set up afresh
    // for every row. A window is held by a local of the test and let go before cleanup() runs.
    MainWindowFixture m_fixture;
};

namespace {

// Makes one line of a database: record(1001, "A") gives "1001,A,J,1,2,3" and LF. The tests count
// rows from 1 and columns from 0, so cell (1, 1) is the name in the first line.
QByteArray record(int id, const QByteArray &name)
{
    return QByteArray::number(id) + ',' + name + ",J,1,2,3\n";
}

// Reads the text the label shows at the moment of the call, so the tests check what the user sees
// and not the value behind it.
QString status(const frmMain &window, const char *name)
{
    return child<QLabel>(&window, name)->text();
}

// Qt ignores trigger() on an action that was disabled, so a test that triggers one also depends on
// the action being enabled at that point.
QAction *action(const frmMain &window, const char *name)
{
    return child<QAction>(&window, name);
}

} // namespace

void tst_MainFile::initTestCase()
{
    isolateUserSettings();
}

void tst_MainFile::init()
{
    m_fixture.setUp();
}

void tst_MainFile::cleanup()
{
    m_fixture.tearDown();
}

// A row expects either an exit or a start. With an exit code of 0 or more only "said" is checked;
// with -1 only the last three columns are.
void tst_MainFile::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode"); // -1: the program starts
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("itemDb");
    QTest::addColumn<QString>("encoding");
    // Default-constructed. Qt compares a null string equal to an empty one, so it matches an
    // option that was left out either way.
    const QString none;
    QTest::newRow("nothing") << QStringList{} << -1 << none << none << none << none;
    QTest::newRow("a file") << QStringList{u"/srv/db/mob_db.txt"_s} << -1 << none << "/srv/db/mob_db.txt" << none
                            << none;
    QTest::newRow("all options") << QStringList{u"--item-db"_s, u"/srv/item.txt"_s, u"--encoding"_s, u"windows-31j"_s,
                                                u"m.txt"_s}
                                 << -1 << none << "m.txt"
                                 << "/srv/item.txt"
                                 << "windows-31j";
    // A question that was answered exits with 0; a command line that cannot be used, as in the
    // last rows, exits with 2.
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << "--item-db" << none << none << none;
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << "1.1.0" << none << none << none;
    QTest::newRow("--help-all") << QStringList{u"--help-all"_s} << 0 << "-style <style>" << none << none << none;
    // Qt's own options are QApplication's to act on.
    QTest::newRow("Qt's -style") << QStringList{u"-style"_s, u"Fusion"_s} << -1 << none << none << none << none;
    // The value sits in the same argument here. In the row above it is an argument of its own, and
    // "Fusion" must not be taken for the database file.
    QTest::newRow("Qt's -style=, and a file")
        << QStringList{u"-style=Fusion"_s, u"m.txt"_s} << -1 << none << "m.txt" << none << none;
    // One option takes the next argument as its value and the other takes none: "offscreen" is
    // used up by --platform, while "m.txt" after -reverse is still the file.
    QTest::newRow("Qt's --platform and -reverse")
        << QStringList{u"--platform"_s, u"offscreen"_s, u"-reverse"_s, u"m.txt"_s} << -1 << none << "m.txt" << none
        << none;
    QTest::newRow("an unknown option") << QStringList{u"--bogus"_s} << 2 << "bogus" << none << none << none;
    QTest::newRow("two files") << QStringList{u"a.txt"_s, u"b.txt"_s} << 2 << "one database" << none << none << none;
    QTest::newRow("an option without its value")
        << QStringList{u"--encoding"_s} << 2 << "encoding" << none << none << none;
}

void tst_MainFile::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QFETCH(QString, file);
    QFETCH(QString, itemDb);
    QFETCH(QString, encoding);
    // As the program names itself before it reads its command line.
    QCoreApplication::setApplicationName(QStringLiteral("Zorvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.0"));
    // The program name comes first, as in the list QCoreApplication::arguments() gives; the rows
    // hold only what follows it.
    const CommandLine line = CommandLine::parse(QStringList{QStringLiteral("zorvane")} + arguments);
    // With -1 the comparison is false and the program has to start; 0 and 2 both have to make it
    // exit.
    QCOMPARE(line.exits(), exitCode >= 0);
    if (line.exits()) {
        QCOMPARE(line.exitCode, exitCode);
        QCOMPARE(line.isError, exitCode != 0);
        QVERIFY2(line.output.contains(said), qPrintable(line.output));
        return;
    }
    QCOMPARE(line.options.databaseFile, file);
    QCOMPARE(line.options.itemDatabaseFile, itemDb);
    QCOMPARE(line.options.encodingName, encoding);
}

void tst_MainFile::programAnswersWithoutDisplay_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("--help") << "--help" << 0 << "Usage:";
    QTest::newRow("--version") << "--version" << 0 << "Zorvane 1.1.0";
    QTest::newRow("--help-all") << "--help-all" << 0 << "-platform <name>";
    QTest::newRow("an unknown option") << "--bogus" << 2 << "Unknown option";
}

// The real program answers before it makes a window: with no platform to show one on,
// it still answers.
void tst_MainFile::programAnswersWithoutDisplay()
{
    QFETCH(QString, argument);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QProcess program;
    // Starts from the system's environment and changes one variable, so that the program keeps the
    // paths it may need to load its libraries.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt ends a program that makes a QApplication for a platform it cannot load. A normal exit
    // with the expected code therefore shows that the answer came before that point.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZORVANE_PROGRAM), {argument});
    // False if the program could not be started as well as when it is still running after 30
    // seconds.
    QVERIFY(program.waitForFinished(30000));
    // Checked before the exit code, since the code means nothing for a program that crashed.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // Both streams are joined, so the test does not depend on which of them carries an answer or
    // an error.
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(output.contains(said), qPrintable(output));
}

// The file given opens in place of the configuration's, and Reload reads it again.
void tst_MainFile::startsOnFileOfCommandLine()
{
    const QString configured = m_fixture.writeDatabase(record(1001, "CONFIGURED"));
    m_fixture.writeConfig("MonsterDatabaseFile=" + configured.toUtf8() + "\r\n");
    // Needs a name of its own: without one, writeDatabase() writes to the same default file again
    // and would replace the configured database.
    const QString given = m_fixture.writeDatabase(record(2001, "GIVEN"), QStringLiteral("given.txt"));
    auto window = m_fixture.start(true, {given, {}, {}, {}});
    QVERIFY(window);
    QCOMPARE(window->document().rows().text(1), QByteArrayView("2001"));
    // The file grows to two rows under the same path. Had Reload gone back to the configured file,
    // the count would be 1 and not 2.
    m_fixture.writeDatabase(record(2001, "GIVEN") + record(2002, "MORE"), QStringLiteral("given.txt"));
    QTest::mouseClick(child<QPushButton>(window.get(), "btnReload"), Qt::LeftButton);
    QCOMPARE(window->document().rows().count(), 2);
    QCOMPARE(status(*window, "lblFilePath"), QDir::toNativeSeparators(QFileInfo(given).absoluteFilePath()));
}

void tst_MainFile::missingFileOfCommandLine()
{
    const QString missing = m_fixture.dir().filePath(QStringLiteral("nowhere.txt"));
    // A window comes back even though the file was never written; the failure is told by a single
    // message instead of stopping the start.
    QVERIFY(m_fixture.start(false, {missing, {}, {}, {}}));
    QCOMPARE(m_fixture.messages.size(), 1);
    const DialogHooks::Message &message = m_fixture.messages[0];
    QCOMPARE(message.text, QStringLiteral("Cannot find Monster Database File!"));
    QVERIFY2(message.informative.contains(QDir::toNativeSeparators(missing)), qPrintable(message.informative));
    // The message has to say where the path came from, so that the user does not look for it in
    // the configuration.
    QVERIFY2(message.informative.contains(QLatin1String("command line")), qPrintable(message.informative));
}

// "opened" tells which file the window ends on, "savedFirst" whether the edit reached the first
// file before that.
void tst_MainFile::openAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("savedFirst");
    QTest::newRow("Cancel keeps the list") << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("Discard opens") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("Save writes the list, then opens") << int(QMessageBox::Save) << true << true;
}

void tst_MainFile::openAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(bool, savedFirst);
    auto window = m_fixture.startOn(record(1001, "FIRST"));
    QVERIFY(window);
    // Taken before the action, because mdbLoc() names the other file once that one is open.
    const QString first = window->document().mdbLoc();
    const QString other = m_fixture.writeDatabase(record(3001, "OTHER"), QStringLiteral("other.txt"));
    // Without an unsaved edit there would be no question to answer.
    editCell(window->document(), 1, 1, "EDITED");
    m_fixture.answer = QMessageBox::StandardButton(answer);
    QStringList offered;
    // The handler holds the locals by reference, so it may be called only while this test runs. It
    // notes the path at which the dialog starts and answers with the other file.
    DialogHooks::setOpenFileHandler([&](const QString &, const QString &selected, const QString &) {
        offered.append(selected);
        return other;
    });
    action(*window, "actionOpen")->trigger();
    // This holds for the Cancel row too, so the file is chosen first and the question about the
    // edits follows. Cancel turns down the opening, not the dialog.
    QCOMPARE(offered, QStringList{first});
    QCOMPARE(m_fixture.messages.size(), 1);
    QCOMPARE(m_fixture.messages[0].buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(window->document().rows().text(1), QByteArrayView(opened ? "3001" : "1001"));
    QCOMPARE(window->document().mdbLoc(), opened ? other : first);
    QCOMPARE(TestFiles::read(first).contains("EDITED"), savedFirst);
    // After Save or Discard the window holds a freshly read file. After Cancel the edit is still
    // there and still unsaved.
    QCOMPARE(window->document().isModified(), !opened);
    // A file opened starts a history of its own; a list kept keeps its history.
    QCOMPARE(action(*window, "actionUndo")->isEnabled(), !opened);
}

void tst_MainFile::recentFiles()
{
    auto window = m_fixture.startOn(record(1001, "A"));
    QVERIFY(window);
    QStringList files{window->document().mdbLoc()};
    // Nine files after the first make ten, more than the menu holds. Prepending keeps the newest
    // in front: files[0] is db9.txt and files[9] the file the window started on.
    for (int i = 1; i <= 9; ++i) {
        files.prepend(m_fixture.writeDatabase(record(1001 + i, "B"), QStringLiteral("db%1.txt").arg(i)));
        QVERIFY(window->openFile(files.first()));
    }
    QMenu *recent = child<QMenu>(window.get(), "menuRecent");
    // Emitted by hand, so the entries can be checked without opening the menu on the screen.
    Q_EMIT recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 8); // the last eight, newest first
    // Only the end is compared, which leaves room for anything the entry puts before the path.
    QVERIFY(recent->actions()[0]->text().endsWith(QDir::toNativeSeparators(files[0])));
    QVERIFY(recent->actions()[7]->text().endsWith(QDir::toNativeSeparators(files[7])));
    recent->actions()[3]->trigger();
    QCOMPARE(window->document().mdbLoc(), files[3]);
    // files[3] is db6.txt, written with i = 6, so its ID is 1001 + 6 = 1007.
    QCOMPARE(window->document().rows().text(1), QByteArrayView("1007"));
    // Sent again after the opening, so that the entries are read in their new order: the file just
    // chosen moves from fourth place to the top.
    Q_EMIT recent->aboutToShow();
    QVERIFY(recent->actions()[0]->text().endsWith(QDir::toNativeSeparators(files[3])));
}

void tst_MainFile::dropOpens()
{
    auto window = m_fixture.startOn(record(1001, "A"));
    QVERIFY(window);
    const QString dropped = m_fixture.writeDatabase(record(4001, "DROPPED"), QStringLiteral("dropped.txt"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    // The events are sent straight to the window. On a real drag Qt delivers the drop only if the
    // enter event was accepted, hence the check between the two.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    // Opened after the drop has returned.
    QTRY_COMPARE(window->document().mdbLoc(), dropped);
    QCOMPARE(window->document().rows().text(1), QByteArrayView("4001"));

    // Two files, or something that is no file, are not taken.
    QMimeData two;
    // Both files exist and either could be opened alone, so their number is the only reason to
    // refuse them.
    two.setUrls({QUrl::fromLocalFile(dropped), QUrl::fromLocalFile(window->document().mdbLoc())});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
    // Cleared by hand, so that the check below does not rest on the state a new event starts in:
    // only the window could set it again.
    refused.setAccepted(false);
    QCoreApplication::sendEvent(window.get(), &refused);
    QVERIFY(!refused.isAccepted());
}

// The bytes stay; the page they are read in changes, after the unsaved-edits question.
void tst_MainFile::reopenWithCodePage()
{
    // The bytes C3 A9 are "é" in UTF-8 and "Ã©" in windows-1252, so the text of this cell tells
    // which page was used.
    auto window = m_fixture.startOn("1001,PORING,\xc3\xa9\n");
    QVERIFY(window);
    QCOMPARE(window->document().rows().cellText(1, 2), QStringLiteral("é"));
    QCOMPARE(status(*window, "lblCodePage"), QStringLiteral("Unicode (UTF-8)"));
    QStringList offered;
    QString chosen;
    // Returns the entry offered as current while "chosen" is empty, otherwise the page the test
    // has set. Both locals are read and written through references.
    DialogHooks::setChoiceHandler([&](const QString &, const QString &, const QStringList &items, int current) {
        offered = items;
        return chosen.isEmpty() ? items.value(current) : chosen;
    });
    editCell(window->document(), 1, 1, "EDITED");
    m_fixture.answer = QMessageBox::Cancel;
    chosen = QStringLiteral("Western European (windows-1252)");
    action(*window, "actionReopenWithCodePage")->trigger();
    // The list was offered although the answer is Cancel, so the page is picked before the
    // question about the edits is asked.
    QVERIFY2(offered.contains(chosen), qPrintable(offered.join(QLatin1String(", "))));
    QCOMPARE(m_fixture.messages.size(), 1);
    QCOMPARE(window->document().rows().subItem(1, 1), QByteArrayView("EDITED"));

    // The same choice again, now giving up the edit: the file is read anew, so the name goes back
    // from "EDITED" to "PORING".
    m_fixture.answer = QMessageBox::Discard;
    action(*window, "actionReopenWithCodePage")->trigger();
    QCOMPARE(window->document().rows().cellText(1, 2), QStringLiteral("Ã©"));
    QCOMPARE(window->document().rows().subItem(1, 1), QByteArrayView("PORING"));
    QCOMPARE(status(*window, "lblCodePage"), QStringLiteral("Western European (windows-1252)"));
    // Reload keeps the page chosen.
    QTest::mouseClick(child<QPushButton>(window.get(), "btnReload"), Qt::LeftButton);
    QCOMPARE(window->document().rows().cellText(1, 2), QStringLiteral("Ã©"));
}

// The page chosen is for the file it was chosen for: the next file opened is read in the
// page its bytes show, as is the first file opened again after it.
void tst_MainFile::reopenedPageHoldsForItsFileOnly()
{
    auto window = m_fixture.startOn("1001,PORING,\xc3\xa9\n");
    QVERIFY(window);
    const QString first = window->document().mdbLoc();
    // C3 A8 is "è" in UTF-8. Had windows-1252 been carried over from the first file, the cell
    // would read "Ã¨".
    const QString second = m_fixture.writeDatabase("1002,FABRE,\xc3\xa8\n", QStringLiteral("other.txt"));
    DialogHooks::setChoiceHandler([](const QString &, const QString &, const QStringList &, int) {
        return QStringLiteral("Western European (windows-1252)");
    });
    action(*window, "actionReopenWithCodePage")->trigger();
    QCOMPARE(window->document().rows().cellText(1, 2), QStringLiteral("Ã©"));
    QVERIFY(window->openFile(second));
    QCOMPARE(window->document().rows().cellText(1, 2), QStringLiteral("è"));
    QCOMPARE(status(*window, "lblCodePage"), QStringLiteral("Unicode (UTF-8)"));
    // The way back is checked too: the page must be gone for the very file it was chosen for, once
    // another has been open.
    QVERIFY(window->openFile(first));
    QCOMPARE(window->document().rows().cellText(1, 2), QStringLiteral("é"));
}

void tst_MainFile::saveInPlaceAndSaveAs()
{
    auto window = m_fixture.startOn(record(1001, "A"));
    QVERIFY(window);
    const QString open = window->document().mdbLoc();
    QStringList offered;
    QString typed = m_fixture.dir().filePath(QStringLiteral("out1"));
    // "typed" is captured by reference, so giving it a new value further down changes what later
    // dialogs return without setting a new handler.
    DialogHooks::setSaveFileHandler([&](const QString &, const QString &selected, const QString &) {
        offered.append(selected);
        return typed;
    });
    editCell(window->document(), 1, 1, "IN_PLACE");
    action(*window, "actionSave")->trigger();
    // No dialog was shown: Save goes straight to the open file.
    QVERIFY(offered.isEmpty());
    QVERIFY(TestFiles::read(open).contains("IN_PLACE"));

    // The button writes a copy: its dialog starts at the open file, a name without
    // extension gets ".txt", and the open file stays the open one.
    editCell(window->document(), 1, 1, "COPIED");
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSave"), Qt::LeftButton);
    QCOMPARE(offered, QStringList{QFileInfo(open).absoluteFilePath()});
    const QString copy = typed + QStringLiteral(".txt");
    QVERIFY(TestFiles::read(copy).contains("COPIED"));
    QCOMPARE(window->document().mdbLoc(), open);
    // Writing a copy is no save of the open file, which still lacks "COPIED", so the list has to
    // stay modified.
    QVERIFY(window->document().isModified());
    // Reload asks because of that edit. Discard brings back the list as last saved, and clearing
    // the messages lets the check at the end cover the Save As part alone.
    m_fixture.answer = QMessageBox::Discard;
    QTest::mouseClick(child<QPushButton>(window.get(), "btnReload"), Qt::LeftButton);
    m_fixture.messages.clear();
    QVERIFY(TestFiles::read(open).contains("IN_PLACE"));
    QCOMPARE(window->document().rows().cellText(1, 1), QStringLiteral("IN_PLACE"));
    offered.clear();

    // Save As shows the dialog on the open file too, and makes the file it writes the open one.
    typed = m_fixture.dir().filePath(QStringLiteral("out2"));
    editCell(window->document(), 1, 1, "SAVED_AS");
    action(*window, "actionSaveAs")->trigger();
    QCOMPARE(offered, QStringList{QFileInfo(open).absoluteFilePath()});
    const QString written = typed + QStringLiteral(".txt");
    QVERIFY(TestFiles::read(written).contains("SAVED_AS"));
    // The extension is part of the name written, so no second file may be left under the name as
    // typed.
    QVERIFY(!QFileInfo::exists(typed));
    QVERIFY(!TestFiles::read(open).contains("SAVED_AS"));
    // The file saved is the one open now: its name is shown and Save writes it.
    QCOMPARE(window->document().mdbLoc(), written);
    QCOMPARE(status(*window, "lblFilePath"), QDir::toNativeSeparators(written));
    editCell(window->document(), 1, 1, "AGAIN");
    action(*window, "actionSave")->trigger();
    QVERIFY(TestFiles::read(written).contains("AGAIN"));
    // The dialog returns "out2" once more, so this writes over the out2.txt that exists by now. It
    // has to start at that file and no longer at the first one.
    action(*window, "actionSaveAs")->trigger();
    QCOMPARE(offered.size(), 2);
    QCOMPARE(offered[1], written);
    // Nothing since the clearing above, neither a save nor a Save As, may have put a question or
    // an error before the user.
    QVERIFY(m_fixture.messages.isEmpty());
}

// "ended" is whether the window closes, "written" whether the edit is in the file afterwards. The
// last row answers Save but expects neither, because the write cannot succeed.
void tst_MainFile::unsavedQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<bool>("written");
    QTest::newRow("Save, then quit") << int(QMessageBox::Save) << false << true << true;
    QTest::newRow("Discard") << int(QMessageBox::Discard) << false << true << false;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << false << false;
    QTest::newRow("Save that fails discards nothing") << int(QMessageBox::Save) << true << false << false;
}

void tst_MainFile::unsavedQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, saveFails);
    QFETCH(bool, ended);
    QFETCH(bool, written);
    auto window = m_fixture.startOn(record(1001, "A"));
    QVERIFY(window);
    const QString file = window->document().mdbLoc();
    editCell(window->document(), 1, 1, "EDITED");
    if (saveFails) {
        // The open file became a folder: no save can go there.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));
    }
    // Answers for more than one message: the row's own for the unsaved edits, then Save for a
    // question that may follow, so that the failing save is really tried and not called off.
    m_fixture.answers = {QMessageBox::StandardButton(answer), QMessageBox::Save};
    QTest::mouseClick(child<QPushButton>(window.get(), "btnQuit"), Qt::LeftButton);
    QCOMPARE(window->hasEnded(), ended);
    QCOMPARE(TestFiles::read(file).contains("EDITED"), written);
    if (saveFails) {
        // At least the question and the error. A further question may come between them, so the
        // number is not fixed, but the error has to be last.
        QVERIFY(m_fixture.messages.size() >= 2);
        QCOMPARE(m_fixture.messages.last().icon, QMessageBox::Critical);
        QCOMPARE(window->document().rows().subItem(1, 1), QByteArrayView("EDITED"));
        QVERIFY(window->document().isModified());
    }
}

// An empty "encoding" leaves that line out of the configuration, so the page has to be found from
// the bytes.
void tst_MainFile::statusBar_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("lineEnds");
    QTest::newRow("LF") << QByteArray("1,a\n2,b\n") << QString() << "UTF-8"
                        << "LF";
    QTest::newRow("CR LF") << QByteArray("//x\r\n1,a\r\n") << QString() << "UTF-8"
                           << "CR LF";
    // The last line has no end of its own, and that must not count as a second kind.
    QTest::newRow("CR") << QByteArray("1,a\r2,b") << QString() << "UTF-8"
                        << "CR";
    // The odd one out ends a comment line and not a record, so the kinds have to be counted over
    // the whole file.
    QTest::newRow("mixed, in a comment") << QByteArray("1,a\n//b\r\n2,c\n") << QString() << "UTF-8"
                                         << "mixed line ends";
    QTest::newRow("no line end") << QByteArray("1,a") << QString() << "UTF-8"
                                 << "no line end";
    // The byte 83 cannot begin a character in UTF-8, so these bytes are not valid in it and
    // another page has to be found.
    QTest::newRow("Shift-JIS") << QByteArray("1,PORING,\x83\x7c\x83\x8a\x83\x93\n") << QString()
                               << "Japanese (Shift-JIS)"
                               << "LF";
    // E9 followed by LF is not valid UTF-8 either; here the configuration names the page.
    QTest::newRow("named in the configuration") << QByteArray("1,Caf\xe9\n") << "windows-1252"
                                                << "windows-1252"
                                                << "LF";
}

void tst_MainFile::statusBar()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, encoding);
    QFETCH(QString, codePage);
    QFETCH(QString, lineEnds);
    const QString path = m_fixture.writeDatabase(file);
    QByteArray config = "MonsterDatabaseFile=" + path.toUtf8() + "\r\n";
    if (!encoding.isEmpty())
        config += "Encoding=" + encoding.toUtf8() + "\r\n";
    // Has to be written before start(), since the window takes both the path and the encoding from
    // it.
    m_fixture.writeConfig(config);
    auto window = m_fixture.start();
    QVERIFY(window);
    QCOMPARE(status(*window, "lblFilePath"), QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    // Only a part is compared, because the label can say more than the row: "Unicode (UTF-8)" for
    // "UTF-8".
    QVERIFY2(status(*window, "lblCodePage").contains(codePage), qPrintable(status(*window, "lblCodePage")));
    QCOMPARE(status(*window, "lblLineEnds"), lineEnds);
    QCOMPARE(status(*window, "lblModified"), QString());
    QCOMPARE(window->windowTitle(), QStringLiteral("Zorvane for Athena Server"));
}

// "Modified" while something is unsaved: after an edit, not after saving, nor after
// undoing back to what was saved.
void tst_MainFile::modifiedMark()
{
    auto window = m_fixture.startOn(record(1001, "A") + record(1002, "B"));
    QVERIFY(window);
    MainWindowFixture::monsterList(*window).selectRow(1);
    action(*window, "actionDuplicate")->trigger();
    QCOMPARE(status(*window, "lblModified"), QStringLiteral("Modified"));
    action(*window, "actionUndo")->trigger();
    QCOMPARE(status(*window, "lblModified"), QString());
    QVERIFY(!window->document().isModified());
    action(*window, "actionRedo")->trigger();
    QVERIFY(window->document().isModified());
    // Moves the saved state to the list with the duplicate in it. The undo below therefore leads
    // away from what is on disk and has to show the mark, where the first undo led back and
    // cleared it.
    action(*window, "actionSave")->trigger();
    QCOMPARE(status(*window, "lblModified"), QString());
    action(*window, "actionUndo")->trigger();
    QCOMPARE(status(*window, "lblModified"), QStringLiteral("Modified"));
}

void tst_MainFile::changedOnDisk_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("overwritten");
    // Cancel is the telling answer here: if a question came up, nothing would be written, so the
    // overwritten file proves that none did.
    QTest::newRow("unchanged: no question") << "none" << int(QMessageBox::Cancel) << false << true;
    QTest::newRow("changed, same size and time: Cancel writes nothing")
        << "same-size" << int(QMessageBox::Cancel) << true << false;
    QTest::newRow("changed: Save overwrites") << "longer" << int(QMessageBox::Save) << true << true;
    // The window's own save changes the file as well. The comparison afterwards has to be with
    // what that save wrote, or a later change by another program would be missed.
    QTest::newRow("changed after a save of ours") << "after-save" << int(QMessageBox::Cancel) << true << false;
}

void tst_MainFile::changedOnDisk()
{
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, overwritten);
    const QByteArray original = record(1001, "AAAA");
    auto window = m_fixture.startOn(original);
    QVERIFY(window);
    const QString file = window->document().mdbLoc();
    if (change == QLatin1String("after-save")) {
        // Both steps come before the foreign change, so the file has been written once by the
        // window when the other program replaces it.
        editCell(window->document(), 1, 1, "OURS");
        action(*window, "actionSave")->trigger();
    }
    QByteArray theirs;
    if (change == QLatin1String("same-size")) {
        struct stat before {
        };
        // The times have to be read before the file is written over, as they are put back
        // afterwards.
        QCOMPARE(stat(QFile::encodeName(file).constData(), &before), 0);
        // Four letters for four keep the size. The replacement is made on a copy, so "original"
        // stays as it was.
        theirs = QByteArray(original).replace("AAAA", "BBBB");
        m_fixture.writeDatabase(theirs);
        // The time as it was, to the nanosecond: only the content tells the change.
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    } else if (change != QLatin1String("none")) {
        theirs = record(1001, "THEIRS") + record(1002, "THEIRS");
        m_fixture.writeDatabase(theirs);
    }
    // The edit follows the change on disk, so Save has something to write and meets a file that
    // differs from the one the window read.
    editCell(window->document(), 1, 1, "MINE");
    m_fixture.messages.clear();
    m_fixture.answer = QMessageBox::StandardButton(answer);
    action(*window, "actionSave")->trigger();
    QCOMPARE(m_fixture.messages.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY2(m_fixture.messages[0].text.contains(QDir::toNativeSeparators(file)),
                 qPrintable(m_fixture.messages[0].text));
    // With "longer" and Save, "MINE" replaces the foreign rows; with "same-size" and Cancel, the
    // file has to keep the other program's bytes exactly.
    QCOMPARE(TestFiles::read(file).contains("MINE"), overwritten);
    if (!overwritten)
        QCOMPARE(TestFiles::read(file), theirs);
    // A save that was called off leaves the edit unsaved, so the list has to stay marked as
    // modified.
    QCOMPARE(window->document().isModified(), !overwritten);
}

// Makes the QApplication the windows need and runs the tests. The include after it is needed
// because a class with Q_OBJECT stands in a source file and not in a header.
QTEST_MAIN(tst_MainFile)
#include "tst_mainfile.moc"
