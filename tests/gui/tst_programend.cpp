#include "app/endrequests.h"
#include "app/recoverykeeper.h"
#include "files/textfile.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// How the program ends when it is told to from outside, or cannot start.
class tst_ProgramEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endRequested_data();
    void endRequested();
    void withoutDisplay();
    void endWhileLoading();
    void recoveryCopyAfterEdits();
};

void tst_ProgramEnd::endRequested_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// The signal no longer ends the program at once: it arrives on the main thread, where the
// unsaved edits can be kept first.
void tst_ProgramEnd::endRequested()
{
    QFETCH(int, signalNumber);
    EndRequests requests;
    QSignalSpy spy(&requests, &EndRequests::endRequested);
    QCOMPARE(::raise(signalNumber), 0);
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.size(), 1);
}

// Without a display the program says what it needs and exits with 1, without a core dump.
void tst_ProgramEnd::withoutDisplay()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZORVANE_PROGRAM), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(errors.contains(QLatin1String("needs a graphical session")), qPrintable(errors));
}

// Told to end while its file is still loading, the program ends, and does not stay on
// with a window nobody asked for: the exit came before the event loop that hears it ran.
void tst_ProgramEnd::endWhileLoading()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A program folder of its own, so that the configuration it writes at start tells
    // the test that the load is about to begin.
    const QString program = folder.filePath(QStringLiteral("zorvane"));
    QVERIFY(QFile::copy(QStringLiteral(ZORVANE_PROGRAM), program));
    QByteArray rows;
    for (int id = 1; id <= 300000; ++id)
        rows += QByteArray::number(id) + ",M,Monster,Monster,1,50,0,0,0,1,1,1,0,0,1,1,1,1,1,1,1,1,1,1,0,0,0,200,1872,672,480,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    const QString database = folder.filePath(QStringLiteral("mob_db.txt"));
    QFile file(database);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(rows), rows.size());
    file.close();

    QProcess zorvane;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    zorvane.setProcessEnvironment(environment);
    zorvane.start(program, {database});
    QVERIFY(zorvane.waitForStarted(30000));
    const QString config = folder.filePath(QStringLiteral("configration.cfg"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(config).size() > 0 || zorvane.state() == QProcess::NotRunning, 60000);
    QCOMPARE(zorvane.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(zorvane.processId()), SIGTERM), 0);
    const bool ended = zorvane.waitForFinished(60000);
    if (!ended)
        zorvane.kill();
    QVERIFY2(ended, "still running a minute after SIGTERM");
    QCOMPARE(zorvane.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zorvane.exitCode(), 0);
}

// Edits are kept a moment after they are made, however many follow, and no copy is left
// once nothing is unsaved.
void tst_ProgramEnd::recoveryCopyAfterEdits()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    bool unsaved = true;
    QByteArray content = "1001,EDITED\r\n";
    RecoveryKeeper keeper({[&unsaved] { return unsaved; }, [] { return QStringLiteral("/srv/mob_db.txt"); },
                           [] { return QStringLiteral("windows-31j"); },
                           [&content](QIODevice &device) { return TextFile::writeAll(device, content); }},
                          nullptr, 100);
    keeper.noteEdit();
    QVERIFY(!QFile::exists(keeper.copyPath()));
    for (int i = 0; i < 5; ++i) { // edits without a pause do not put the copy off
        QTest::qWait(30);
        keeper.noteEdit();
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(keeper.copyPath()), 1000);
    content = "1001,LATER\r\n";
    QVERIFY(keeper.writeNow().ok);
    QFile copy(keeper.copyPath());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QVERIFY(copy.readAll().endsWith("\n\n1001,LATER\r\n"));
    copy.close();
    unsaved = false;
    QVERIFY(keeper.writeNow().ok);
    QVERIFY(!QFile::exists(keeper.copyPath()));

    // An ordinary end takes the copy along; an end asked for from outside leaves it.
    const RecoveryKeeper::Source unsavedList{[] { return true; }, [] { return QString(); },
                                             [] { return QStringLiteral("UTF-8"); },
                                             [](QIODevice &device) { return TextFile::writeAll(device, "1,a\n"); }};
    QString gone;
    {
        RecoveryKeeper ending(unsavedList);
        QVERIFY(ending.writeNow().ok);
        gone = ending.copyPath();
        QVERIFY(QFile::exists(gone));
    }
    QVERIFY(!QFile::exists(gone));
    QString kept;
    {
        RecoveryKeeper ending(unsavedList);
        QVERIFY(ending.writeNow().ok);
        ending.keepForNextStart();
        kept = ending.copyPath();
    }
    QVERIFY(QFile::exists(kept));
    QCOMPARE(RecoveryCopy::leftBehind().size(), 1);
    RecoveryCopy::remove(RecoveryCopy::leftBehind().first());
}

QTEST_MAIN(tst_ProgramEnd)
#include "tst_programend.moc"
