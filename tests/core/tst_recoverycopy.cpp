#include "files/recoverycopy.h"
#include "support/files.h"
#include "support/savecontent.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using SaveContent::writing;

// The copy of unsaved edits: found at the next start only once the program that wrote it
// has ended, with what it held and where it belongs.
class tst_RecoveryCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void foundAfterTheSessionEnds();
    void killedSession();
    void discarded();
    void originalNamedByItsBytes();
    void notACopy();

private:
    QTemporaryDir m_data;
};

void tst_RecoveryCopy::initTestCase()
{
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(RecoveryCopy::folder().startsWith(m_data.path()));
}

void tst_RecoveryCopy::cleanup()
{
    for (const RecoveryCopy::Found &found : RecoveryCopy::leftBehind())
        RecoveryCopy::remove(found);
    QCOMPARE(SaveContent::filesBelow(RecoveryCopy::folder()).filter(QStringLiteral(".recovery")), QStringList());
}

void tst_RecoveryCopy::foundAfterTheSessionEnds()
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    {
        RecoveryCopy session;
        QVERIFY(
            session.write(QStringLiteral("/srv/db/mob_db.txt"), QStringLiteral("windows-31j"), writing("1001,OLD\r\n"))
                .ok);
        const SafeSave::SaveResult again =
            session.write(QStringLiteral("/srv/db/mob_db.txt"), QStringLiteral("windows-31j"), writing("1001,NEW\r\n"));
        QVERIFY2(again.ok, qPrintable(again.error));
        QVERIFY(RecoveryCopy::leftBehind().isEmpty()); // its own, still running
    }
    const QList<RecoveryCopy::Found> found = RecoveryCopy::leftBehind();
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].originalPath, QStringLiteral("/srv/db/mob_db.txt"));
    QCOMPARE(found[0].codePage, QStringLiteral("windows-31j"));
    QVERIFY(found[0].written >= before && found[0].written <= QDateTime::currentDateTimeUtc());
    const RecoveryCopy::Content content = RecoveryCopy::read(found[0]);
    QVERIFY2(content.ok, qPrintable(content.error));
    QCOMPARE(content.bytes, QByteArray("1001,NEW\r\n"));
    QVERIFY(RecoveryCopy::remove(found[0]));
    QVERIFY(RecoveryCopy::leftBehind().isEmpty());
}

// A program killed (a crash, kill -9) leaves the copy of its last write: found once it is gone.
void tst_RecoveryCopy::killedSession()
{
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        RecoveryCopy session;
        const bool ok = session.write(QStringLiteral("/srv/mob_db.txt"), QStringLiteral("UTF-8"), writing("1,a\n")).ok;
        if (::write(ready[1], ok ? "1" : "0", 1) != 1)
            _exit(2);
        for (;;)
            ::pause();
    }
    char answer = 0;
    QCOMPARE(::read(ready[0], &answer, 1), ssize_t(1));
    QCOMPARE(answer, '1');
    QVERIFY(RecoveryCopy::leftBehind().isEmpty()); // it still runs
    QCOMPARE(::kill(child, SIGKILL), 0);
    QCOMPARE(waitpid(child, nullptr, 0), child);
    const QList<RecoveryCopy::Found> found = RecoveryCopy::leftBehind();
    QCOMPARE(found.size(), 1);
    QCOMPARE(RecoveryCopy::read(found[0]).bytes, QByteArray("1,a\n"));
}

// Nothing unsaved left: nothing to offer.
void tst_RecoveryCopy::discarded()
{
    {
        RecoveryCopy session;
        QVERIFY(session.write(QString(), QStringLiteral("UTF-8"), writing("1,a\n")).ok);
        session.discard();
    }
    QVERIFY(RecoveryCopy::leftBehind().isEmpty());
    QCOMPARE(SaveContent::filesBelow(RecoveryCopy::folder()), QStringList());
}

// A file name with a comma, a line break and percent signs comes back as the same bytes.
void tst_RecoveryCopy::originalNamedByItsBytes()
{
    const QString original = QFile::decodeName("/srv/\xe3\x83\x9d\xe3\x83\xaa\xe3\x83\xb3,\n=%.txt");
    {
        RecoveryCopy session;
        QVERIFY(session.write(original, QStringLiteral("EUC-KR"), writing("x")).ok);
    }
    const QList<RecoveryCopy::Found> found = RecoveryCopy::leftBehind();
    QCOMPARE(found.size(), 1);
    QCOMPARE(QFile::encodeName(found[0].originalPath), QFile::encodeName(original));
    QCOMPARE(found[0].codePage, QStringLiteral("EUC-KR"));
}

// Other files in the folder are not taken for copies.
void tst_RecoveryCopy::notACopy()
{
    QVERIFY(QDir().mkpath(RecoveryCopy::folder()));
    const QString stray = RecoveryCopy::folder() + QStringLiteral("/stray.recovery");
    QVERIFY(TestFiles::write(stray, "1001,PORING\r\n"));
    QVERIFY(RecoveryCopy::leftBehind().isEmpty());
    QVERIFY(QFile::remove(stray));
}

QTEST_GUILESS_MAIN(tst_RecoveryCopy)
#include "tst_recoverycopy.moc"
