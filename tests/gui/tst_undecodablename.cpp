#include "app/commandline.h"
#include "app/frmmain.h"
#include "files/filename.h"
#include "support/controls.h"
#include "support/files.h"
#include "support/mainwindowfixture.h"
#include "support/usersettings.h"
#include "widgets/usersettings.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

// The main window on a database whose name is no UTF-8 (a Latin-1 or Shift-JIS name kept
// on an old server): given on the command line, named in the status bar and the recent
// files, and opened again from them.
class tst_UndecodableName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { isolateUserSettings(); }
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void opensFromCommandLine_data();
    void opensFromCommandLine();
    void opensWhenDropped();

private:
    MainWindowFixture m_fixture;
};

namespace {

QByteArray record(int id, const QByteArray &name)
{
    return QByteArray::number(id) + ',' + name + ",J,1,2,3\n";
}

// As at the next start: the settings are read from their file again, and not from the
// copy Qt keeps while the program runs, which it takes again only from a file that changed.
void rereadSettings()
{
    const QString path = userSettings()->fileName();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

} // namespace

void tst_UndecodableName::opensFromCommandLine_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a lone 0xFF") << QByteArray("\xff.txt") << QStringLiteral("\\xFF.txt");
    QTest::newRow("Shift-JIS") << QByteArray("\x83\x7c\x83\x8a.txt") << QStringLiteral("\\x83|\\x83\\x8A.txt");
    QTest::newRow("Latin-1") << QByteArray("mob_db_caf\xe9.txt") << QStringLiteral("mob_db_caf\\xE9.txt");
}

// The name is read from argv as bytes; the file opens, its name shows with the bytes that
// are no text written out, and the recent files keep it so that it opens again from there.
void tst_UndecodableName::opensFromCommandLine()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    const QString configured = m_fixture.writeDatabase(record(1001, "CONFIGURED"));
    m_fixture.writeConfig("MonsterDatabaseFile=" + configured.toUtf8() + "\r\n");
    const QByteArray native = FileName::toNative(m_fixture.dir().path()) + '/' + name;
    QVERIFY(TestFiles::writeAtBytes(native, record(2001, "GIVEN")));
    const TestFiles::RemovedAtEnd removed{native};

    const char *argv[] = {"zorvane", native.constData(), nullptr};
    const CommandLine line = CommandLine::parse(FileName::arguments(2, argv));
    QVERIFY(!line.exits());
    QCOMPARE(FileName::toNative(line.options.databaseFile), native);

    auto window = m_fixture.start(true, line.options);
    QVERIFY(window);
    QCOMPARE(window->document().rows().text(1), QByteArrayView("2001"));
    const QString label = child<QLabel>(window.get(), "lblFilePath")->text();
    QVERIFY2(label.endsWith(QLatin1Char('/') + shown), qPrintable(label));

    QVERIFY(window->openFile(configured));
    QCOMPARE(window->document().rows().text(1), QByteArrayView("1001"));
    rereadSettings();
    QMenu *recent = child<QMenu>(window.get(), "menuRecent");
    Q_EMIT recent->aboutToShow();
    QVERIFY2(recent->actions()[1]->text().endsWith(QLatin1Char('/') + shown), qPrintable(recent->actions()[1]->text()));
    recent->actions()[1]->trigger();
    QCOMPARE(FileName::toNative(window->document().mdbLoc()), native);
    QCOMPARE(window->document().rows().text(1), QByteArrayView("2001"));
}

// A drop names its file in a URL, where the bytes stand as %FF: they are kept.
void tst_UndecodableName::opensWhenDropped()
{
    auto window = m_fixture.startOn(record(1001, "A"));
    QVERIFY(window);
    const QByteArray native = FileName::toNative(m_fixture.dir().path()) + "/dropped\xff.txt";
    QVERIFY(TestFiles::writeAtBytes(native, record(4001, "DROPPED")));
    const TestFiles::RemovedAtEnd removed{native};
    QMimeData data;
    data.setUrls({QUrl::fromEncoded("file://" + native.toPercentEncoding("/"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    QTRY_COMPARE(FileName::toNative(window->document().mdbLoc()), native);
    QCOMPARE(window->document().rows().text(1), QByteArrayView("4001"));
}

QTEST_MAIN(tst_UndecodableName)
#include "tst_undecodablename.moc"
