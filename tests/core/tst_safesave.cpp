#include "files/filestamp.h"
#include "files/safesave.h"
#include "files/textfile.h"
#include "support/childprocess.h"
#include "support/files.h"
#include "support/savecontent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray OldContent = "//the user's file\n1001,OLD_MONSTER,Old,1,2,3\n";
const QByteArray NewContent = "1001,NEW_MONSTER,New\r\n1002,\r\n";

using SaveContent::pattern;
using SaveContent::writing;

// Larger contents, for writes that fail part of the way.
const QByteArray OldLarge = pattern('a', 2000);
const QByteArray NewLarge = pattern('A', 10000);

// The first failAfter bytes, then a failure of the content itself.
SafeSave::WriteContent failingAfter(const QByteArray &bytes, qsizetype failAfter)
{
    return [bytes, failAfter](QIODevice &device) {
        const FileResult written = TextFile::writeAll(device, bytes.first(failAfter));
        if (!written.ok)
            return written;
        return FileResult::failure(QStringLiteral("the content stopped on purpose"));
    };
}

struct stat statusOf(const QString &path)
{
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

QByteArray encode(const SafeSave::SaveResult &result)
{
    return (result.ok ? "1" : "0") + result.error.toUtf8();
}

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A temporary folder that the user "nobody" can enter and read.
bool openToOthers(const QTemporaryDir &dir)
{
    return dir.isValid()
        && QFile::setPermissions(dir.path(),
                                 QFile::permissions(dir.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther);
}

// The names of the temporary files a save of the target left in its folder.
QStringList leftovers(const QString &target)
{
    const QString prefix = SafeSave::temporaryPrefix(target);
    QStringList found;
    for (const QString &name : QFileInfo(target).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
        if (name.startsWith(prefix))
            found.append(name);
    return found;
}

bool hasUnnamedTemporaryFiles(const QString &folder)
{
#ifdef O_TMPFILE
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

} // namespace

// Saving keeps the file what it was: its owner, group, mode and names, or, when the save
// fails, every byte of it; and nothing of the save is left beside it.
class tst_SafeSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void keepsOwnerGroupMode_data();
    void keepsOwnerGroupMode();
    void hardLinks_data();
    void hardLinks();
    void notRegularFile_data();
    void notRegularFile();
    void anotherUsersFile_data();
    void anotherUsersFile();
    void inPlaceFailureRestores_data();
    void inPlaceFailureRestores();
    void restoreFails();
    void copyCannotBeKept();
    void noTemporaryLeft_data();
    void noTemporaryLeft();
    void leftoversRemoved();
    void killedMidSave_data();
    void killedMidSave();
    void linksAsTheKernelFollows_data();
    void linksAsTheKernelFollows();
    void twoSavesAtOnce_data();
    void twoSavesAtOnce();
    void lockedFileRefused();
    void extendedAttributesKept_data();
    void extendedAttributesKept();

private:
    QTemporaryDir m_cache;
    // The files kept in the cache folder: none once a save has ended.
    QStringList cacheFiles() const;
};

void tst_SafeSave::initTestCase()
{
    // The copies of in-place saves go to the cache folder; this one "nobody" can use too.
    QVERIFY(m_cache.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QVERIFY(folder.startsWith(m_cache.path()));
    QVERIFY(QDir().mkpath(folder));
    for (QString path = folder; path.startsWith(m_cache.path()); path = QFileInfo(path).path())
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0777), 0);
}

void tst_SafeSave::cleanup()
{
    SafeSave::Testing::setUnnamedTemporaryFiles(true);
}

QStringList tst_SafeSave::cacheFiles() const
{
    return SaveContent::filesBelow(m_cache.path());
}

void tst_SafeSave::keepsOwnerGroupMode_data()
{
    QTest::addColumn<int>("owner"); // -1: the user's own, as the group below
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("throughLink");

    QTest::newRow("private, 0600") << -1 << -1 << 0600 << false;
    QTest::newRow("group may read, 0640") << -1 << -1 << 0640 << false;
    QTest::newRow("executable, 0755") << -1 << -1 << 0755 << false;
    QTest::newRow("set-group-ID, 02664") << -1 << -1 << 02664 << false;
    QTest::newRow("through a link, 0604") << -1 << -1 << 0604 << true;
    QTest::newRow("another user and group, 0640") << int(Nobody) << int(Nobody) << 0640 << false;
    QTest::newRow("another user, group root, 0600") << int(Nobody) << 0 << 0600 << false;
    QTest::newRow("root's, another group, 0664") << 0 << int(Nobody) << 0664 << false;
    QTest::newRow("another user's read-only file, 0444") << int(Nobody) << int(Nobody) << 0444 << false;
    QTest::newRow("ids no user has, set-user-ID, 04755") << 4242 << 4343 << 04755 << false;
    QTest::newRow("another user's, through a link, 0660") << int(Nobody) << int(Nobody) << 0660 << true;
}

// Saving as root over a server's file leaves it the server's, with its mode.
void tst_SafeSave::keepsOwnerGroupMode()
{
    QFETCH(int, owner);
    QFETCH(int, group);
    QFETCH(int, mode);
    QFETCH(bool, throughLink);
    if ((owner >= 0 || group >= 0) && geteuid() != 0)
        QSKIP("giving a file to another user needs root");

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldContent));
    const QByteArray native = QFile::encodeName(path);
    if (owner >= 0)
        QCOMPARE(::chown(native.constData(), uid_t(owner), gid_t(group)), 0);
    QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
    const struct stat before = statusOf(path);
    QString saved = path;
    if (throughLink) {
        saved = QDir(temp.path()).filePath(QStringLiteral("link.txt"));
        QVERIFY(QFile::link(path, saved));
    }
    const QStringList names = QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    const SafeSave::SaveResult result = SafeSave::write(saved, writing(NewContent));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(TestFiles::read(path), NewContent);
    const struct stat after = statusOf(path);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
    QCOMPARE(after.st_nlink, nlink_t(1));
    QVERIFY(QFileInfo(saved).isSymLink() == throughLink);
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), names);
    QCOMPARE(cacheFiles(), QStringList());
}

void tst_SafeSave::hardLinks_data()
{
    QTest::addColumn<QStringList>("names"); // the first holds the file; the others are links to it
    QTest::addColumn<int>("saved");         // the name saved to
    QTest::newRow("a second name beside it") << QStringList{u"a.txt"_s, u"b.txt"_s} << 0;
    QTest::newRow("saved through the second name") << QStringList{u"a.txt"_s, u"b.txt"_s} << 1;
    QTest::newRow("a second name in another folder") << QStringList{u"a.txt"_s, u"other/b.txt"_s} << 0;
    QTest::newRow("three names") << QStringList{u"a.txt"_s, u"b.txt"_s, u"other/c.txt"_s} << 2;
    // 244 bytes on disk: the kept copy's name must still fit in 255.
    const QString longName = QString(80, QChar(0x30DD)) + QStringLiteral(".txt");
    QTest::newRow("a long Japanese name") << QStringList{longName, u"b.txt"_s} << 0;
}

// Every name sees the new content: the file is written in place, not split from its
// other names.
void tst_SafeSave::hardLinks()
{
    QFETCH(QStringList, names);
    QFETCH(int, saved);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QDir dir(temp.path());
    QVERIFY(dir.mkdir(QStringLiteral("other")));
    QVERIFY(TestFiles::write(dir.filePath(names[0]), OldLarge));
    for (const QString &name : names.mid(1))
        QVERIFY(TestFiles::hardLink(dir.filePath(names[0]), dir.filePath(name)));
    const ino_t inode = statusOf(dir.filePath(names[0])).st_ino;
    auto expected = TestFiles::snapshot(temp.path());
    for (const QString &name : names)
        expected[name] = NewContent;

    const SafeSave::SaveResult result = SafeSave::write(dir.filePath(names[saved]), writing(NewContent));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(TestFiles::snapshot(temp.path()), expected);
    for (const QString &name : names) {
        QCOMPARE(statusOf(dir.filePath(name)).st_ino, inode);
        QCOMPARE(statusOf(dir.filePath(name)).st_nlink, nlink_t(names.size()));
    }
    QVERIFY(FileStamps::matches(dir.filePath(names[0]), result.stamp));
    QCOMPARE(cacheFiles(), QStringList());
}

void tst_SafeSave::notRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("reason");
    for (bool link : {false, true}) {
        const char *how = link ? ", through a link" : "";
        QTest::addRow("a FIFO%s", how) << "fifo" << link << "named pipe (FIFO)";
        QTest::addRow("a device%s", how) << "device" << link << "a device";
        QTest::addRow("a socket%s", how) << "socket" << link << "a socket";
    }
}

// Refused with a message, and left as it was: a FIFO or a device is never replaced by a
// file. The save runs in a child with a time limit, so that one that waits on the FIFO
// fails instead of hanging.
void tst_SafeSave::notRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, throughLink);
    QFETCH(QString, reason);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString node = QDir(temp.path()).filePath(QStringLiteral("node"));
    const QByteArray native = QFile::encodeName(node);
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(native.constData(), 0644), 0);
    } else if (kind == QLatin1String("socket")) {
        QVERIFY(TestFiles::makeSocket(node));
    } else if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        // The same as /dev/null, made here so that a failing save cannot replace the real one.
        QSKIP("making a device node needs root");
    }
    QString path = node;
    if (throughLink) {
        path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
        QVERIFY(QFile::link(QStringLiteral("node"), path));
    }
    const auto before = TestFiles::snapshot(temp.path());

    const QByteArray out = inChild({false, 0, 20}, [&] { return encode(SafeSave::write(path, writing(NewContent))); });
    QVERIFY2(out != "<child failed>", "the save did not end");
    QVERIFY2(out.startsWith('0'), "the save succeeded");
    const QString error = QString::fromUtf8(out.mid(1));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(TestFiles::snapshot(temp.path()), before);
}

void tst_SafeSave::anotherUsersFile_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::newRow("in a folder everyone may write") << 0777;
    QTest::newRow("in a sticky folder, as /tmp") << 01777;
}

// The user may write another user's file but cannot give a new file that owner: it is
// written in place and stays the other user's. Runs as "nobody" over a file of root's, so
// it needs root.
void tst_SafeSave::anotherUsersFile()
{
    QFETCH(int, folderMode);
    if (geteuid() != 0)
        QSKIP("a file of another user's needs root to make");
    QTemporaryDir temp;
    QVERIFY(openToOthers(temp));
    QDir dir(temp.path());
    QVERIFY(dir.mkdir(QStringLiteral("shared")));
    QCOMPARE(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("shared"))).constData(), mode_t(folderMode)), 0);
    const QString path = dir.filePath(QStringLiteral("shared/mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldContent));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    const struct stat before = statusOf(path);
    auto expected = TestFiles::snapshot(temp.path());
    expected[QStringLiteral("shared/mob_db.txt")] = NewContent;

    const QByteArray out = inChild({true, 0, 60}, [&] {
        if (!QFileInfo::exists(path))
            return QByteArray("<unreachable>");
        return encode(SafeSave::write(path, writing(NewContent)));
    });
    if (out == "<unreachable>")
        QSKIP("the temporary folder is out of reach of an ordinary user (TMPDIR private to root)");
    QVERIFY2(out.startsWith('1'), out.constData());
    QCOMPARE(TestFiles::snapshot(temp.path()), expected);
    const struct stat after = statusOf(path);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(cacheFiles(), QStringList());
}

void tst_SafeSave::inPlaceFailureRestores_data()
{
    QTest::addColumn<bool>("hardLinked"); // false: the file lies in a folder "nobody" cannot write
    QTest::addColumn<rlim_t>("limit");    // the file-size limit, 0 for none
    QTest::addColumn<int>("failAfter");   // the content fails by itself after so many bytes (-1: never)
    QTest::addColumn<QString>("reason");
    const QString tooLarge = reasonOf(EFBIG);
    const QString stopped = QStringLiteral("stopped on purpose");
    QTest::newRow("linked: the new content passes the limit") << true << rlim_t(3000) << -1 << tooLarge;
    QTest::newRow("linked: the limit at the old size") << true << rlim_t(OldLarge.size()) << -1 << tooLarge;
    QTest::newRow("linked: the content fails inside the old bytes") << true << rlim_t(0) << 500 << stopped;
    QTest::newRow("linked: the content fails past the old bytes") << true << rlim_t(0) << 5000 << stopped;
    QTest::newRow("linked: the content fails at once") << true << rlim_t(0) << 0 << stopped;
    QTest::newRow("unwritable folder: the new content passes the limit") << false << rlim_t(3000) << -1 << tooLarge;
    QTest::newRow("unwritable folder: the content fails") << false << rlim_t(0) << 1000 << stopped;
}

// Writing in place that fails puts the old content back, byte for byte, in the same file.
void tst_SafeSave::inPlaceFailureRestores()
{
    QFETCH(bool, hardLinked);
    QFETCH(rlim_t, limit);
    QFETCH(int, failAfter);
    QFETCH(QString, reason);
    QTemporaryDir temp;
    QVERIFY(openToOthers(temp));
    QDir dir(temp.path());
    QVERIFY(dir.mkdir(QStringLiteral("ro")));
    const QString path = dir.filePath(QStringLiteral("ro/mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldLarge));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    if (hardLinked)
        QVERIFY(TestFiles::hardLink(path, dir.filePath(QStringLiteral("second.txt"))));
    else
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("ro")),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther));
    const auto restore = qScopeGuard([&dir] {
        QFile::setPermissions(dir.filePath(QStringLiteral("ro")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    const ino_t inode = statusOf(path).st_ino;
    const auto before = TestFiles::snapshot(temp.path());

    const SafeSave::WriteContent content = failAfter < 0 ? writing(NewLarge) : failingAfter(NewLarge, failAfter);
    const QByteArray out = inChild({!hardLinked, limit, 60}, [&] {
        if (!QFileInfo::exists(path))
            return QByteArray("<unreachable>");
        return encode(SafeSave::write(path, content));
    });
    if (out == "<unreachable>")
        QSKIP("the temporary folder is out of reach of an ordinary user (TMPDIR private to root)");
    QVERIFY2(out != "<child failed>", "the child process could not take its limits");
    QVERIFY2(out.startsWith('0'), "the save succeeded");
    const QString error = QString::fromUtf8(out.mid(1));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(!error.contains(QLatin1String("copy")), qPrintable(error));
    QCOMPARE(TestFiles::snapshot(temp.path()), before);
    QCOMPARE(statusOf(path).st_ino, inode);
    QCOMPARE(cacheFiles(), QStringList());
}

// The old content cannot be put back either (the file-size limit drops below what was
// written while writing): the message says so and where the kept copy is, and the copy
// holds the old content.
void tst_SafeSave::restoreFails()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldLarge));
    QVERIFY(TestFiles::hardLink(path, QDir(temp.path()).filePath(QStringLiteral("second.txt"))));

    const QByteArray out = inChild({false, rlim_t(1) << 30, 60}, [&] {
        const SafeSave::SaveResult result = SafeSave::write(path, [](QIODevice &device) {
            const FileResult first = TextFile::writeAll(device, NewLarge.first(1500));
            if (!first.ok)
                return first;
            const rlimit limit{100, 100};
            setrlimit(RLIMIT_FSIZE, &limit);
            return TextFile::writeAll(device, NewLarge.sliced(1500));
        });
        return encode(result);
    });
    QVERIFY2(out != "<child failed>", "the child process could not take its limits");
    QVERIFY2(out.startsWith('0'), "the save succeeded");
    const QString error = QString::fromUtf8(out.mid(1));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("Putting the old content back failed too")), qPrintable(error));
    const QStringList kept = cacheFiles();
    QCOMPARE(kept.size(), 1);
    QVERIFY2(error.contains(QLatin1Char('"') + QDir::toNativeSeparators(kept[0]) + QLatin1Char('"')),
             qPrintable(error));
    QCOMPARE(TestFiles::read(kept[0]), OldLarge);
    QCOMPARE(QFileInfo(kept[0]).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    QVERIFY(QFile::remove(kept[0]));
}

// Without a copy of the old content the file is not written in place: the save is refused
// and says why, and the file is as it was.
void tst_SafeSave::copyCannotBeKept()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldContent));
    QVERIFY(TestFiles::hardLink(path, QDir(temp.path()).filePath(QStringLiteral("second.txt"))));
    const QString notAFolder = QDir(temp.path()).filePath(QStringLiteral("cache"));
    QVERIFY(TestFiles::write(notAFolder, "a file where the cache folder should be"));
    const auto before = TestFiles::snapshot(temp.path());

    const QByteArray out = inChild({false, 0, 60}, [&] {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(notAFolder));
        return encode(SafeSave::write(path, writing(NewContent)));
    });
    QVERIFY2(out.startsWith('0'), out.constData());
    const QString error = QString::fromUtf8(out.mid(1));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("no copy of its old content could be kept")), qPrintable(error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(notAFolder)), qPrintable(error));
    QCOMPARE(TestFiles::snapshot(temp.path()), before);
}

void tst_SafeSave::noTemporaryLeft_data()
{
    QTest::addColumn<bool>("unnamed");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<rlim_t>("limit");
    QTest::addColumn<bool>("ok");
    for (bool unnamed : {true, false}) {
        const char *kind = unnamed ? "unnamed temporary file" : "named temporary file";
        QTest::addRow("%s: new file", kind) << unnamed << false << rlim_t(0) << true;
        QTest::addRow("%s: over a file", kind) << unnamed << true << rlim_t(0) << true;
        QTest::addRow("%s: new file, disk full", kind) << unnamed << false << rlim_t(10) << false;
        QTest::addRow("%s: over a file, disk full", kind) << unnamed << true << rlim_t(10) << false;
    }
}

// The folder holds exactly what it held, and the new file when the save succeeded.
void tst_SafeSave::noTemporaryLeft()
{
    QFETCH(bool, unnamed);
    QFETCH(bool, existing);
    QFETCH(rlim_t, limit);
    QFETCH(bool, ok);
    SafeSave::Testing::setUnnamedTemporaryFiles(unnamed);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(QDir(temp.path()).filePath(QStringLiteral("other.txt")), OldContent));
    if (existing)
        QVERIFY(TestFiles::write(path, OldContent));
    auto expected = TestFiles::snapshot(temp.path());
    if (ok)
        expected[QStringLiteral("mob_db.txt")] = NewContent;

    const QByteArray out =
        inChild({false, limit, 60}, [&] { return encode(SafeSave::write(path, writing(NewContent))); });
    QVERIFY2(out.startsWith(ok ? '1' : '0'), out.constData());
    if (!ok)
        QVERIFY2(out.contains(reasonOf(EFBIG).toUtf8()), out.constData());
    QCOMPARE(TestFiles::snapshot(temp.path()), expected);
}

// Temporary files of saves that were killed are removed at the next save of their target;
// a running save's (it holds its file locked), another file's and whatever only looks like
// one stay.
void tst_SafeSave::leftoversRemoved()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QDir dir(temp.path());
    const QString path = dir.filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldContent));
    const QString prefix = SafeSave::temporaryPrefix(path);
    const QString dead = prefix + QStringLiteral("Ab12Cd");
    const QString running = prefix + QStringLiteral("Zz99Yy");
    QVERIFY(TestFiles::write(dir.filePath(dead), "half a save"));
    QVERIFY(TestFiles::write(dir.filePath(running), "a save running now"));
    QVERIFY(TestFiles::write(dir.filePath(SafeSave::temporaryPrefix(QStringLiteral("item_db.txt")) + u"Ab12Cd"_s),
                             "another file's"));
    QVERIFY(TestFiles::write(dir.filePath(prefix + QStringLiteral("Ab12Cd.txt")), "not one of ours"));
    QVERIFY(TestFiles::write(dir.filePath(prefix.mid(1) + QStringLiteral("Ab12Cd")), "not hidden: not ours"));
    QVERIFY(dir.mkdir(prefix + QStringLiteral("Qw34Er")));
    const int lock = ::open(QFile::encodeName(dir.filePath(running)).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(lock >= 0);
    const auto unlock = qScopeGuard([lock] { ::close(lock); });
    QCOMPARE(::flock(lock, LOCK_EX), 0);
    auto expected = TestFiles::snapshot(temp.path());
    expected.remove(dead);
    expected[QStringLiteral("mob_db.txt")] = NewContent;

    for (bool unnamed : {true, false}) {
        SafeSave::Testing::setUnnamedTemporaryFiles(unnamed);
        QVERIFY(TestFiles::write(dir.filePath(dead), "half a save"));
        const SafeSave::SaveResult result = SafeSave::write(path, writing(NewContent));
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(TestFiles::snapshot(temp.path()), expected);
    }
}

void tst_SafeSave::killedMidSave_data()
{
    QTest::addColumn<bool>("unnamed");
    QTest::newRow("unnamed temporary file") << true;
    QTest::newRow("named temporary file") << false;
}

// The program is killed while it writes: the file is as it was. An unnamed temporary file
// leaves nothing; a named one stays until the next save of the file removes it.
void tst_SafeSave::killedMidSave()
{
    QFETCH(bool, unnamed);
    SafeSave::Testing::setUnnamedTemporaryFiles(unnamed);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldContent));

    const QByteArray out = inChild({false, 0, 60}, [&] {
        SafeSave::write(path, [](QIODevice &device) {
            if (TextFile::writeAll(device, NewLarge).ok)
                ::raise(SIGKILL);
            return FileResult::failure(QStringLiteral("not killed"));
        });
        return QByteArray("<not killed>");
    });
    QCOMPARE(out, QByteArray("<child failed>"));
    QCOMPARE(TestFiles::read(path), OldContent);
    const bool leftBehind = !(unnamed && hasUnnamedTemporaryFiles(temp.path()));
    QCOMPARE(leftovers(path).size(), leftBehind ? 1 : 0);
    if (leftBehind)
        QCOMPARE(TestFiles::read(QDir(temp.path()).filePath(leftovers(path).value(0))), NewLarge);

    const SafeSave::SaveResult result = SafeSave::write(path, writing(NewContent));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(TestFiles::snapshot(temp.path()), (QMap<QString, QByteArray>{{QStringLiteral("mob_db.txt"), NewContent}}));
}

void tst_SafeSave::linksAsTheKernelFollows_data()
{
    QTest::addColumn<QString>("saved");    // the name saved to
    QTest::addColumn<QString>("receiver"); // the file that must get the content
    // "linked" is a link to real/sub; beside it, a decoy where cleaning the text of
    // linked/../data would lead.
    QTest::newRow("relative ../ link in a linked folder") << "linked/db.txt"
                                                          << "real/data/mob_db.txt";
    QTest::newRow("a link to that link") << "chain.txt"
                                         << "real/data/mob_db.txt";
    QTest::newRow("../ through two linked folders") << "twice/db.txt"
                                                    << "real/data/mob_db.txt";
    QTest::newRow("dangling ../ link in a linked folder") << "linked/new.txt"
                                                          << "real/data/new.txt";
    QTest::newRow("a folder link with ../ in the path itself") << "linked/../data/mob_db.txt"
                                                               << "real/data/mob_db.txt";
}

// The file saved is the file that opening the name opens: each link's relative target is
// read from the folder it really lies in, as the kernel reads it.
void tst_SafeSave::linksAsTheKernelFollows()
{
    QFETCH(QString, saved);
    QFETCH(QString, receiver);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QDir dir(temp.path());
    QVERIFY(dir.mkpath(QStringLiteral("real/sub")) && dir.mkpath(QStringLiteral("real/data")));
    QVERIFY(dir.mkpath(QStringLiteral("data")) && dir.mkpath(QStringLiteral("hop")));
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("real/data/mob_db.txt")), OldContent));
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("data/mob_db.txt")), "decoy\n"));
    QVERIFY(QFile::link(QStringLiteral("real/sub"), dir.filePath(QStringLiteral("linked"))));
    QVERIFY(QFile::link(QStringLiteral("../data/mob_db.txt"), dir.filePath(QStringLiteral("real/sub/db.txt"))));
    QVERIFY(QFile::link(QStringLiteral("../data/new.txt"), dir.filePath(QStringLiteral("real/sub/new.txt"))));
    QVERIFY(QFile::link(QStringLiteral("linked/db.txt"), dir.filePath(QStringLiteral("chain.txt"))));
    QVERIFY(QFile::link(QStringLiteral("../linked"), dir.filePath(QStringLiteral("hop/inner"))));
    QVERIFY(QFile::link(QStringLiteral("hop/inner"), dir.filePath(QStringLiteral("twice"))));
    auto expected = TestFiles::snapshot(temp.path());
    expected[receiver] = NewContent;

    const SafeSave::SaveResult result = SafeSave::write(dir.filePath(saved), writing(NewContent));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(TestFiles::snapshot(temp.path()), expected);
    QCOMPARE(TestFiles::read(dir.filePath(saved)), NewContent); // what Reload reads
}

void tst_SafeSave::twoSavesAtOnce_data()
{
    QTest::addColumn<bool>("hardLinked");
    QTest::newRow("written in place (a hard-linked file)") << true;
    QTest::newRow("renamed over") << false;
}

// Two programs save the file at the same moment, each writing slowly: they take turns, so
// the file is always one whole version, and each save that says it succeeded did.
void tst_SafeSave::twoSavesAtOnce()
{
    QFETCH(bool, hardLinked);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldLarge));
    if (hardLinked)
        QVERIFY(TestFiles::hardLink(path, QDir(temp.path()).filePath(QStringLiteral("second.txt"))));
    const QByteArray versions[2] = {pattern('A', 300000), pattern('a', 200000)};

    for (int round = 0; round < 8; ++round) {
        int go[2];
        QCOMPARE(::pipe(go), 0);
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            children[c] = fork();
            if (children[c] == 0) {
                char byte;
                ::close(go[1]);
                if (::read(go[0], &byte, 1) != 1)
                    _exit(3);
                const bool ok = SafeSave::write(path, SaveContent::writingSlowly(versions[c], 20000, 1000)).ok;
                _exit(ok ? 0 : 1);
            }
        }
        ::close(go[0]);
        QCOMPARE(::write(go[1], "go", 2), ssize_t(2)); // both start now
        ::close(go[1]);
        int status[2];
        for (int c = 0; c < 2; ++c) {
            QCOMPARE(waitpid(children[c], &status[c], 0), children[c]);
            QVERIFY(WIFEXITED(status[c]));
            QCOMPARE(WEXITSTATUS(status[c]), 0);
        }
        const QByteArray result = TestFiles::read(path);
        QVERIFY2(result == versions[0] || result == versions[1],
                 qPrintable(QStringLiteral("round %1: %2 bytes of neither version").arg(round).arg(result.size())));
    }
    QCOMPARE(cacheFiles(), QStringList());
}

// A save that waits in vain for another's lock gives up with a message and writes nothing.
void tst_SafeSave::lockedFileRefused()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldContent));
    const int held = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0);
    const auto release = qScopeGuard([held] {
        ::close(held);
        SafeSave::Testing::setLockWait(5000);
    });
    QCOMPARE(::flock(held, LOCK_EX), 0); // as another program's save holds it
    const auto before = TestFiles::snapshot(temp.path());
    SafeSave::Testing::setLockWait(100);

    const QByteArray result =
        inChild({false, 0, 20}, [&] { return encode(SafeSave::write(path, writing(NewContent))); });
    QVERIFY2(result.startsWith('0'), result.constData());
    QVERIFY2(result.contains(QFile::encodeName(path)), result.constData());
    QVERIFY2(result.contains("another program is saving it"), result.constData());
    QCOMPARE(TestFiles::snapshot(temp.path()), before);
}

void tst_SafeSave::extendedAttributesKept_data()
{
    QTest::addColumn<bool>("hardLinked");
    QTest::newRow("renamed over") << false;
    QTest::newRow("written in place") << true;
}

namespace {

// A POSIX ACL as the kernel keeps it: the owner may read and write, the user "nobody"
// read, the group read, others nothing.
QByteArray accessControlList()
{
    QByteArray acl;
    const auto add32 = [&acl](quint32 v) { acl.append(reinterpret_cast<const char *>(&v), 4); };
    const auto entry = [&](quint16 tag, quint16 perm, quint32 id) {
        acl.append(reinterpret_cast<const char *>(&tag), 2).append(reinterpret_cast<const char *>(&perm), 2);
        add32(id);
    };
    add32(2);
    entry(0x01, 6, 0xFFFFFFFF);
    entry(0x02, 4, Nobody);
    entry(0x04, 4, 0xFFFFFFFF);
    entry(0x10, 4, 0xFFFFFFFF);
    entry(0x20, 0, 0xFFFFFFFF);
    return acl;
}

QByteArray attribute(const QString &path, const char *name)
{
    QByteArray value(4096, '\0');
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), size_t(value.size()));
    return size < 0 ? QByteArray("<none>") : value.first(size);
}

} // namespace

// A user or server granted access through an ACL keeps it; other extended attributes stay too.
void tst_SafeSave::extendedAttributesKept()
{
    QFETCH(bool, hardLinked);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldContent));
    if (hardLinked)
        QVERIFY(TestFiles::hardLink(path, QDir(temp.path()).filePath(QStringLiteral("second.txt"))));
    const QByteArray native = QFile::encodeName(path);
    const QByteArray acl = accessControlList();
    if (::setxattr(native.constData(), "user.zorvane.test", "kept", 4, 0) != 0
        || ::setxattr(native.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) != 0)
        QSKIP("the temporary folder's file system keeps no extended attributes or ACLs");
    const mode_t mode = statusOf(path).st_mode;

    const SafeSave::SaveResult result = SafeSave::write(path, writing(NewContent));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(TestFiles::read(path), NewContent);
    QCOMPARE(attribute(path, "user.zorvane.test"), QByteArray("kept"));
    QCOMPARE(attribute(path, "system.posix_acl_access"), acl);
    QCOMPARE(statusOf(path).st_mode, mode);
    // As "nobody", whom only the ACL lets read it.
    const QByteArray read = inChild({true, 0, 20}, [&] { return TestFiles::read(path); });
    if (geteuid() == 0 && read != "<child failed>" && QFileInfo(temp.path()).permissions() & QFileDevice::ExeOther)
        QCOMPARE(read, NewContent);
}

QTEST_GUILESS_MAIN(tst_SafeSave)
#include "tst_safesave.moc"
