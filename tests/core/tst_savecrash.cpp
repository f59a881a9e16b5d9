#include "files/safesave.h"
#include "files/savejournal.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "rows/liststore.h"
#include "support/files.h"
#include "support/savecontent.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using SaveContent::pattern;
using SaveContent::writing;

namespace {

// Large enough that a kill at a random moment often falls inside the writing.
const QByteArray OldContent = pattern('a', 2 << 20);
const QByteArray NewContent = pattern('A', (2 << 20) + 12345);

enum class Way { InPlace, Rename, RenameNamed };

struct stat statusOf(const QString &path)
{
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// A child that saves the old and the new content in turn until it is killed.
pid_t startSavingForEver(const QString &path)
{
    const pid_t pid = fork();
    if (pid == 0) {
        for (quint64 i = 0;; ++i)
            SafeSave::write(path, writing(i % 2 ? OldContent : NewContent));
    }
    return pid;
}

// A child that writes part of the new content and is killed right there, as by a crash.
void saveKilledAfter(const QString &path, qsizetype bytes)
{
    const pid_t pid = fork();
    if (pid == 0) {
        SafeSave::write(path, [bytes](QIODevice &device) {
            if (TextFile::writeAll(device, NewContent.first(bytes)).ok)
                ::raise(SIGKILL);
            return FileResult::failure(QStringLiteral("not killed"));
        });
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

QString describe(const QByteArray &bytes)
{
    if (bytes == OldContent)
        return QStringLiteral("the old content");
    if (bytes == NewContent)
        return QStringLiteral("the new content");
    return QStringLiteral("%1 bytes of neither").arg(bytes.size());
}

} // namespace

Q_DECLARE_METATYPE(Way)

// A save killed at any moment leaves the file with its old or its new content byte for
// byte, or a journal by which the next open puts the old content back; and nothing else
// is left behind.
class tst_SaveCrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void killedAtRandom_data();
    void killedAtRandom();
    void journalRestores_data();
    void journalRestores();
    void journalOfReplacedFile();
    void journalOfRunningSave();
    void journalNeverReady();
    void recoverAllFindsEveryFile();
    void openingRestores();

private:
    QTemporaryDir m_cache;
    QString cacheFolder() const { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); }
};

void tst_SaveCrash::initTestCase()
{
    QVERIFY(m_cache.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
    QVERIFY(cacheFolder().startsWith(m_cache.path()));
}

void tst_SaveCrash::cleanup()
{
    SafeSave::Testing::setUnnamedTemporaryFiles(true);
    QCOMPARE(SaveContent::filesBelow(m_cache.path()), QStringList());
}

void tst_SaveCrash::killedAtRandom_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("in place (a hard-linked file)") << Way::InPlace;
    QTest::newRow("renamed over, unnamed temporary file") << Way::Rename;
    QTest::newRow("renamed over, named temporary file") << Way::RenameNamed;
}

// Many kills at random moments of a child saving in a loop: after each, the file is the
// old or the new content, once the journal has been read as the next open reads it.
void tst_SaveCrash::killedAtRandom()
{
    QFETCH(Way, way);
    SafeSave::Testing::setUnnamedTemporaryFiles(way != Way::RenameNamed);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QDir dir(temp.path());
    const QString path = dir.filePath(QStringLiteral("mob_db.txt"));
    const QString second = dir.filePath(QStringLiteral("second.txt"));
    QVERIFY(TestFiles::write(path, OldContent));
    if (way == Way::InPlace)
        QVERIFY(TestFiles::hardLink(path, second));
    const ino_t inode = statusOf(path).st_ino;

    constexpr int Runs = 40;
    QRandomGenerator random(26);
    int torn = 0;
    int restored = 0;
    for (int run = 0; run < Runs; ++run) {
        const pid_t child = startSavingForEver(path);
        QVERIFY(child > 0);
        ::usleep(random.bounded(1000u, 40000u));
        QCOMPARE(::kill(child, SIGKILL), 0);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));

        const QByteArray killed = TestFiles::read(path);
        if (killed != OldContent && killed != NewContent)
            ++torn;
        const QList<SaveJournal::Recovery> recoveries = SaveJournal::recover(path);
        const QByteArray after = TestFiles::read(path);
        QVERIFY2(after == OldContent || after == NewContent,
                 qPrintable(QStringLiteral("run %1: %2").arg(run).arg(describe(after))));
        for (const SaveJournal::Recovery &recovery : recoveries) {
            QVERIFY2(recovery.restored, qPrintable(recovery.message));
            QVERIFY2(recovery.message.contains(QDir::toNativeSeparators(path)), qPrintable(recovery.message));
            ++restored;
        }
        QCOMPARE(SaveContent::filesBelow(m_cache.path()), QStringList());
        if (way == Way::InPlace) {
            QCOMPARE(statusOf(path).st_ino, inode);
            QCOMPARE(TestFiles::read(second), after);
        }
    }
    qInfo("%d kills: %d left a torn file, %d journals put the old content back", Runs, torn, restored);
    QVERIFY(torn <= restored);

    // The next save leaves only the file itself, and its other name.
    QVERIFY(SafeSave::write(path, writing(NewContent)).ok);
    QStringList names{QStringLiteral("mob_db.txt")};
    if (way == Way::InPlace)
        names.append(QStringLiteral("second.txt"));
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), names);
}

void tst_SaveCrash::journalRestores_data()
{
    QTest::addColumn<bool>("hardLinked"); // false: in a folder the saving user may not write
    QTest::addColumn<qsizetype>("written");
    QTest::newRow("linked, killed inside the old bytes") << true << qsizetype(1000);
    QTest::newRow("linked, killed past the old size") << true << NewContent.size() - 10;
    QTest::newRow("linked, killed before the first byte") << true << qsizetype(0);
    QTest::newRow("unwritable folder, killed inside") << false << qsizetype(200000);
}

// Killed while writing in place: the next open puts the old content back, says so, names
// the file and removes the copy and the journal.
void tst_SaveCrash::journalRestores()
{
    QFETCH(bool, hardLinked);
    QFETCH(qsizetype, written);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QDir dir(temp.path());
    QVERIFY(dir.mkdir(QStringLiteral("db")));
    const QString path = dir.filePath(QStringLiteral("db/mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldContent));
    if (hardLinked)
        QVERIFY(TestFiles::hardLink(path, dir.filePath(QStringLiteral("second.txt"))));
    else
        QCOMPARE(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("db"))).constData(), 0555), 0);
    const auto writable =
        qScopeGuard([&dir] { ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("db"))).constData(), 0755); });
    if (!hardLinked && geteuid() == 0)
        QSKIP("root writes any folder: the save would not be made in place");

    saveKilledAfter(path, written);
    QCOMPARE(SaveContent::filesBelow(cacheFolder()).size(), 2); // the copy and its journal
    if (written > 0)
        QVERIFY(TestFiles::read(path) != OldContent);

    const QList<SaveJournal::Recovery> recoveries = SaveJournal::recover(path);
    QCOMPARE(recoveries.size(), 1);
    QVERIFY(recoveries[0].restored);
    QCOMPARE(recoveries[0].fileName, path);
    QVERIFY2(recoveries[0].message.contains(QDir::toNativeSeparators(path)), qPrintable(recoveries[0].message));
    QVERIFY2(recoveries[0].message.contains(QLatin1String("old content was put back")),
             qPrintable(recoveries[0].message));
    QCOMPARE(TestFiles::read(path), OldContent);
    QCOMPARE(SaveContent::filesBelow(cacheFolder()), QStringList());
    QVERIFY(SaveJournal::recover(path).isEmpty());
}

// The file was replaced after the crash (a checkout, another program): it is left as it is,
// and the message names the copy of the content from before the save, which stays.
void tst_SaveCrash::journalOfReplacedFile()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldContent));
    QVERIFY(TestFiles::hardLink(path, QDir(temp.path()).filePath(QStringLiteral("second.txt"))));
    saveKilledAfter(path, 5000);
    QVERIFY(QFile::remove(path));
    QVERIFY(TestFiles::write(path, "written by another program\n"));

    QVERIFY(SaveJournal::recover(path).isEmpty()); // not the file the journal names
    const QList<SaveJournal::Recovery> recoveries = SaveJournal::recoverAll();
    QCOMPARE(recoveries.size(), 1);
    QVERIFY(!recoveries[0].restored);
    QCOMPARE(TestFiles::read(path), QByteArray("written by another program\n"));
    const QStringList kept = SaveContent::filesBelow(cacheFolder());
    QCOMPARE(kept.size(), 1);
    QVERIFY(kept[0].endsWith(QLatin1String(".old")));
    QVERIFY2(recoveries[0].message.contains(QLatin1Char('"') + QDir::toNativeSeparators(kept[0]) + QLatin1Char('"')),
             qPrintable(recoveries[0].message));
    QCOMPARE(TestFiles::read(kept[0]), OldContent);
    QVERIFY(QFile::remove(kept[0]));
}

// The journal of a save still running is held locked: a second program's open leaves it
// and the file alone.
void tst_SaveCrash::journalOfRunningSave()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldContent));
    QVERIFY(TestFiles::hardLink(path, QDir(temp.path()).filePath(QStringLiteral("second.txt"))));
    saveKilledAfter(path, 5000);
    QStringList journal = SaveContent::filesBelow(cacheFolder()).filter(QStringLiteral(".journal"));
    QCOMPARE(journal.size(), 1);
    const int held = ::open(QFile::encodeName(journal[0]).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);
    const QByteArray torn = TestFiles::read(path);

    QVERIFY(SaveJournal::recover(path).isEmpty());
    QCOMPARE(TestFiles::read(path), torn);
    QCOMPARE(SaveContent::filesBelow(cacheFolder()).size(), 2);
    ::close(held);
    QCOMPARE(SaveJournal::recover(path).size(), 1);
    QCOMPARE(TestFiles::read(path), OldContent);
}

// A journal that never said its copy was whole, or was itself cut short: the save had not
// written a byte of the file, so the journal and whatever of the copy there is go, silently.
void tst_SaveCrash::journalNeverReady()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldContent));
    QVERIFY(QDir().mkpath(cacheFolder()));
    const QString stem = QDir(cacheFolder()).filePath(QStringLiteral("mob_db.txt.20260101-120000.AbC123"));
    QVERIFY(TestFiles::write(stem + QStringLiteral(".journal"),
                             "Zorvane save journal\ntarget=" + QFile::encodeName(path).toPercentEncoding()
                                 + "\ncopy=" + QFile::encodeName(stem + QStringLiteral(".old")).toPercentEncoding()
                                 + "\ndevice=1\ninode=2\nsize=3\n"));
    QVERIFY(TestFiles::write(stem + QStringLiteral(".old"), "half a co"));
    QVERIFY(TestFiles::write(QDir(cacheFolder()).filePath(QStringLiteral("x.journal")), "Zorvane sa"));

    QVERIFY(SaveJournal::recoverAll().isEmpty());
    QCOMPARE(SaveContent::filesBelow(cacheFolder()), QStringList());
    QCOMPARE(TestFiles::read(path), OldContent);
}

// At start every file a save cut short is put right, wherever it lies.
void tst_SaveCrash::recoverAllFindsEveryFile()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QDir dir(temp.path());
    QStringList paths;
    for (const char *name : {"mob_db.txt", "mob_db2.txt"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QVERIFY(TestFiles::write(path, OldContent));
        QVERIFY(TestFiles::hardLink(path, path + QStringLiteral(".link")));
        saveKilledAfter(path, 777);
        paths.append(path);
    }
    const QList<SaveJournal::Recovery> recoveries = SaveJournal::recoverAll();
    QStringList restored;
    for (const SaveJournal::Recovery &recovery : recoveries)
        if (recovery.restored)
            restored.append(recovery.fileName);
    restored.sort();
    QCOMPARE(restored, paths);
    for (const QString &path : paths)
        QCOMPARE(TestFiles::read(path), OldContent);
}

// Opening the file is what undoes a save of it cut short: the list then holds the old
// content, and the load's notice tells the user.
void tst_SaveCrash::openingRestores()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    const QByteArray old = "//monsters\r\n1001,PORING,Poring\r\n1002,FABRE,Fabre\r\n";
    QVERIFY(TestFiles::write(path, old));
    QVERIFY(TestFiles::hardLink(path, QDir(temp.path()).filePath(QStringLiteral("second.txt"))));
    saveKilledAfter(path, 20);
    QVERIFY(TestFiles::read(path) != old);

    ListStore list(MonsterFields::Count);
    const DatabaseReader::LoadResult result = General::LoadMonsterDatabase(path, list);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.notices.size(), 1);
    QVERIFY2(result.notices[0].contains(QDir::toNativeSeparators(path)), qPrintable(result.notices[0]));
    QCOMPARE(list.count(), 2);
    QCOMPARE(TestFiles::read(path), old);
    QVERIFY(General::LoadMonsterDatabase(path, list).notices.isEmpty());
}

QTEST_GUILESS_MAIN(tst_SaveCrash)
#include "tst_savecrash.moc"
