/*
 * Ends a run of the main window abruptly and checks what the next start restores, asks and
 * reports. The process sends SIGTERM to itself, or a forked child dies in the middle of a save;
 * then a new window is started on the same configuration. The fixture's answer has to be set
 * before that start, because the question comes up while the window is starting. What the user was
 * told is read from the fixture's messages, whose exact number matters in these tests.
 */
#include "app/frmmain.h"
#include "document/monsterdocument.h"
#include "files/recoverycopy.h"
#include "files/safesave.h"
#include "files/textfile.h"
#include "support/files.h"
#include "support/mainwindowfixture.h"

#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Two records after a comment line. Rows count from 1 and cells from 0, so cell(2, 2) is "Fabre".
const QByteArray Database = "//monsters\r\n1001,PORING,Poring,1\r\n1002,FABRE,Fabre,2\r\n";

} // namespace

// The main window after a crash or an end asked for from outside: nothing unsaved is lost
// without a word, and the user hears what was put right.
class tst_MainRecovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void sigtermKeepsEditsForTheNextStart();
    void declinedCopyIsRemoved();
    void saveCutShortIsPutRightAtStart();
    void missingFileSaysWhereItsNameCameFrom();

private:
    MainWindowFixture m_fixture;
};

void tst_MainRecovery::init()
{
    m_fixture.setUp();
    // A copy left by an earlier test would be offered at the next start and upset the counts of
    // messages and copies.
    for (const RecoveryCopy::Found &found : RecoveryCopy::leftBehind())
        RecoveryCopy::remove(found);
}

void tst_MainRecovery::cleanup()
{
    m_fixture.tearDown();
}

// SIGTERM with unsaved edits: the program ends without asking, and the next start offers
// the edits back; restored, they are unsaved edits of the same file.
void tst_MainRecovery::sigtermKeepsEditsForTheNextStart()
{
    std::unique_ptr<frmMain> window = m_fixture.startOn(Database);
    QVERIFY(window);
    const QString path = window->document().mdbLoc();
    window->document().replaceFields(2, {"1002", "FABRE", "Edited"});
    QVERIFY(window->document().isModified());
    // The signal is handled and not fatal, so raise returns. The window ends later from the event
    // loop, which QTRY_VERIFY keeps running until hasEnded is true.
    QCOMPARE(::raise(SIGTERM), 0);
    QTRY_VERIFY(window->hasEnded());
    QVERIFY(m_fixture.messages.isEmpty()); // nothing asked
    window.reset();
    // The edit must not have reached the database itself; it lives in the one recovery copy.
    QCOMPARE(TestFiles::read(path), Database);
    QCOMPARE(RecoveryCopy::leftBehind().size(), 1);

    m_fixture.answer = QMessageBox::Yes;
    std::unique_ptr<frmMain> next = m_fixture.start();
    QVERIFY(next);
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY2(m_fixture.messages[0].text.contains(QDir::toNativeSeparators(path)),
             qPrintable(m_fixture.messages[0].text));
    QCOMPARE(next->document().rows().cell(2, 2).toByteArray(), QByteArray("Edited"));
    QVERIFY(next->document().isModified());
    QCOMPARE(next->document().mdbLoc(), path);
    // Once restored, the copy is used up, though the edits are still unsaved in the window.
    QVERIFY(RecoveryCopy::leftBehind().isEmpty());
}

// With Discard the file is read as it is on disk, so the third field is "Poring" again, and the
// copy goes, so that later starts have nothing to offer.
void tst_MainRecovery::declinedCopyIsRemoved()
{
    std::unique_ptr<frmMain> window = m_fixture.startOn(Database);
    QVERIFY(window);
    window->document().replaceFields(1, {"1001", "PORING", "Edited"});
    QCOMPARE(::raise(SIGTERM), 0);
    QTRY_VERIFY(window->hasEnded());
    window.reset();

    m_fixture.answer = QMessageBox::Discard;
    std::unique_ptr<frmMain> next = m_fixture.start();
    QVERIFY(next);
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY(!next->document().isModified());
    QCOMPARE(next->document().rows().cell(1, 2).toByteArray(), QByteArray("Poring"));
    QVERIFY(RecoveryCopy::leftBehind().isEmpty());
}

// A save in place killed half way: the start writes the old content back and says so.
void tst_MainRecovery::saveCutShortIsPutRightAtStart()
{
    const QString path = m_fixture.writeDatabase(Database);
    // Replacing the file by a rename would part it from this second hard link; this is the case in
    // which the content is written in place.
    QVERIFY(TestFiles::hardLink(path, m_fixture.dir().filePath(QStringLiteral("second.txt"))));
    m_fixture.writeConfig("MonsterDatabaseFile=" + path.toUtf8() + "\r\n");
    // SIGKILL cannot be caught, so the child gets no chance to tidy up, and the repair is left to
    // the next start.
    const pid_t child = fork();
    if (child == 0) {
        SafeSave::write(path, [](QIODevice &device) {
            if (TextFile::writeAll(device, "1001,HALF").ok)
                ::raise(SIGKILL);
            return FileResult::failure(QStringLiteral("not killed"));
        });
        // Leaves without running the exit handlers and static destructors that the child inherited
        // from the test process.
        _exit(0);
    }
    QCOMPARE(waitpid(child, nullptr, 0), child);
    // Makes sure the file really is damaged, or the comparison after the start would prove
    // nothing.
    QVERIFY(TestFiles::read(path) != Database);

    std::unique_ptr<frmMain> window = m_fixture.start();
    QVERIFY(window);
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY2(m_fixture.messages[0].text.contains(QLatin1String("was cut short")),
             qPrintable(m_fixture.messages[0].text));
    QCOMPARE(TestFiles::read(path), Database);
    QCOMPARE(window->document().rows().count(), 2);
}

void tst_MainRecovery::missingFileSaysWhereItsNameCameFrom()
{
    std::unique_ptr<frmMain> window = m_fixture.startOn(Database);
    QVERIFY(window);
    const QString gone = m_fixture.dir().filePath(QStringLiteral("gone.txt"));
    // The origin decides the wording of the message: it must speak of the recent files and must
    // not name the configuration file.
    QVERIFY(!window->openFile(gone, ConfigFile::FileOrigin::RecentFiles));
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY2(m_fixture.messages[0].informative.contains(QLatin1String("recent files")),
             qPrintable(m_fixture.messages[0].informative));
    QVERIFY(!m_fixture.messages[0].informative.contains(QLatin1String("configration.cfg")));
}

QTEST_MAIN(tst_MainRecovery)
#include "tst_mainrecovery.moc"
