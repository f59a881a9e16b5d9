#include "app/endrequests.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

// How the program ends when it is told to from outside, or cannot start.
class tst_ProgramEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endRequested_data();
    void endRequested();
    void withoutDisplay();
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

QTEST_MAIN(tst_ProgramEnd)
#include "tst_programend.moc"
