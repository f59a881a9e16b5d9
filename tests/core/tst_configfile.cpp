/*
 * Checks how the configuration is found, how its keys are read, and what is written when there is
 * none. The readers are given only a file name, so a test must first set the program folder in
 * ConfigPlace, which is state shared by the whole process; cleanup() clears it after each row. The
 * tests about the user's folder also redirect XDG_CONFIG_HOME, and must do so before any reader
 * runs. One table of folder facts serves twice: place() puts it to the bare decisions,
 * placeOnDisk() to real folders read from a child process. Expected texts come from the helpers at
 * the top, so a change of the default file or of the order of the readers has to be made there
 * too.
 */
#include "config/configfile.h"
#include "config/configplace.h"
#include "support/childprocess.h"
#include "support/configreaders.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

// A plain enum, because the rows carry it in an int column; readWith() turns the number back into
// a call.
enum Reader { Monster, Item, Encoding };

ConfigFile::PathResult readWith(int reader)
{
    switch (reader) {
    case Monster:
        return General::GetMonsterDatabasePath(ConfigFile::FileName);
    case Item:
        return General::GetItemDatabasePath(ConfigFile::FileName);
    // Takes Encoding and any other number. encodingAsPath() hands the code page back as a
    // PathResult, so one test body can check all three readers.
    default:
        return encodingAsPath(ConfigFile::FileName);
    }
}

// The file written when there is none, pointing at the samples in that folder.
QByteArray defaultFile(const QString &samples)
{
    // Tests compare this byte for byte, so the comment line, the order of the keys and the CR LF
    // ends all count. The folder goes through encodeName() because the file holds the name's
    // bytes: for /tmp/t/db the second line is MonsterDatabaseFile=/tmp/t/db/mob_db.txt.
    return "//Option\r\nMonsterDatabaseFile=" + QFile::encodeName(samples)
        + "/mob_db.txt\r\nItemDatabaseFile=" + QFile::encodeName(samples) + "/item_db.txt\r\n";
}

// Points the user's configuration folder at a folder of the test for as long as it lives.
class UserConfigHome
{
public:
    // The old value has to be taken in the initializers, before the body overwrites it. qgetenv()
    // gives an empty array both for an unset and for an empty variable, so whether it was set is
    // kept apart.
    explicit UserConfigHome(const QString &folder)
        : m_old(qgetenv("XDG_CONFIG_HOME"))
        , m_wasSet(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    }
    ~UserConfigHome()
    {
        // An unset variable is removed again rather than set to nothing, so later code finds the
        // environment as it was.
        if (m_wasSet)
            qputenv("XDG_CONFIG_HOME", m_old);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    // A copy would put the old value back at the end of its own life, while the first object is
    // still in use.
    UserConfigHome(const UserConfigHome &) = delete;
    UserConfigHome &operator=(const UserConfigHome &) = delete;

    // QStandardPaths looks at the environment when asked, so this gives the test's folder only
    // while a UserConfigHome is alive. Called earlier, it would name the real user's file.
    static QString configFile()
    {
        return ConfigPlace::joinPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                                     ConfigFile::FileName);
    }

private:
    QByteArray m_old;
    bool m_wasSet;
};

// A program folder bin/ with what the test asks for around it: db/ beside it, the
// installed samples, a configuration beside it.
struct ProgramTree {
    QString bin;
    // Both sample paths are filled in whether or not the folders exist, so expected values can be
    // built from them in either case.
    QString samplesBeside;
    QString samplesInstalled;
};

// Lets everyone into the folder, and lets everyone make files there when writable.
bool setOpenToAll(const QString &folder, bool writable)
{
    // This is mode 0555, and 0777 with the write bits below. The owner loses the right to write as
    // well, so the folder is read-only even for the user who made it. The execute bits are what
    // let a user reach the files inside.
    QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    if (writable)
        mode |= QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return QFile::setPermissions(folder, mode);
}

// What the three readers give the program in folder: for each, "ok" or the error, the
// value and the warning, one a line.
QByteArray readAllKeys(const QString &folder)
{
    // Must come before the first reader, since the readers are not told the folder.
    ConfigPlace::setProgramFolder(folder);
    QStringList read;
    for (const auto &get : {General::GetMonsterDatabasePath, General::GetItemDatabasePath, encodingAsPath}) {
        const ConfigFile::PathResult result = get(ConfigFile::FileName);
        // Adds three entries for each reader, nine in all. An empty value or warning still takes
        // its line, so the position alone tells what an entry is.
        read << (result.ok ? QStringLiteral("ok") : result.error) << result.path << result.warning;
    }
    return read.join(QLatin1Char('\n')).toUtf8();
}

// What readAllKeys() gives when all three readers succeed without a warning.
QStringList readsWell(const QString &monster, const QString &item, const QString &encoding)
{
    const QString ok = QStringLiteral("ok");
    // The order is that of the loop in readAllKeys(): monster, item, encoding, each followed by an
    // empty warning. Changing one without the other breaks every comparison.
    return {ok, monster, {}, ok, item, {}, ok, encoding, {}};
}

// Makes bin/ and just the sample folders the facts ask for. The other two facts, a configuration
// beside the program and the right to write, are left to the caller, because the file has to be
// written before the folder is closed.
ProgramTree makeProgramTree(const QString &root, const ConfigPlace::ProgramFolderFacts &facts)
{
    ProgramTree tree;
    tree.bin = QDir(root).filePath(QStringLiteral("bin"));
    tree.samplesBeside = QDir(tree.bin).filePath(ConfigPlace::SamplesFolderName);
    // Asked of ConfigPlace rather than spelled out, so the test follows the program's own rule for
    // the installed place.
    tree.samplesInstalled = ConfigPlace::installedSamplesFolder(tree.bin);
    QDir().mkpath(tree.bin);
    if (facts.samplesBeside)
        QDir().mkpath(tree.samplesBeside);
    if (facts.samplesInstalled)
        QDir().mkpath(tree.samplesInstalled);
    return tree;
}

// These two stand in the config column for a state of the disk, not for contents. readers()
// compares the whole value, so no row can use either text as a real file.
const QByteArray Missing = "<missing>";
const QByteArray Folder = "<folder>";

} // namespace

// "configration.cfg": where the databases lie.
class tst_ConfigFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void readers_data();
    void readers();
    void joinPath_data();
    void joinPath();
    void defaultWithTrailingSeparator();
    void defaultCannotBeWritten();
    void place_data();
    void place();
    void placeOnDisk_data();
    void placeOnDisk();
    void userConfigReadAgain();
    void missingFileDetails_data();
    void missingFileDetails();
};

// Qt Test calls this after each test function and each data row, also after a failed one. Without
// it the next test could start with a program folder that its QTemporaryDir has already deleted.
void tst_ConfigFile::cleanup()
{
    ConfigPlace::setProgramFolder({});
}

// Each row is one file and one reader. A key that is not found is no failure: ok stays true and
// the path is empty. Only a file that cannot be read gives ok false.
void tst_ConfigFile::readers_data()
{
    QTest::addColumn<QByteArray>("config"); // Missing: no file; Folder: a folder of that name
    QTest::addColumn<int>("reader");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("path"); // "<program>" stands for the program folder

    QTest::newRow("missing file, monster")
        << Missing << int(Monster) << true << QStringLiteral("<program>/db/mob_db.txt");
    QTest::newRow("missing file, item") << Missing << int(Item) << true << QStringLiteral("<program>/db/item_db.txt");
    QTest::newRow("missing file, encoding") << Missing << int(Encoding) << true << QString();
    // The key has 19 characters and the value starts at the 21st. Here the 20th is the blank, so
    // the equals sign becomes part of the value.
    QTest::newRow("blank before the sign")
        << QByteArray("MonsterDatabaseFile = D:\\x.txt\r\n") << int(Monster) << true << QStringLiteral("= D:\\x.txt");
    QTest::newRow("character 20 skipped unseen")
        << QByteArray("MonsterDatabaseFileXD:\\x.txt") << int(Monster) << true << QStringLiteral("D:\\x.txt");
    QTest::newRow("empty value") << QByteArray("MonsterDatabaseFile=\r\n") << int(Monster) << true << QString();
    // A line with nothing after the key counts as a match with an empty value and ends the search,
    // so "late" on the next line is not reached.
    QTest::newRow("exactly the key") << QByteArray("MonsterDatabaseFile\r\nMonsterDatabaseFile=late") << int(Monster)
                                     << true << QString();
    QTest::newRow("shorter than the key") << QByteArray("MonsterDatabase\r\n") << int(Monster) << true << QString();
    QTest::newRow("other case") << QByteArray("monsterdatabasefile=D:\\x.txt\r\n") << int(Monster) << true << QString();
    QTest::newRow("indented key") << QByteArray(" MonsterDatabaseFile=D:\\x.txt\r\n") << int(Monster) << true
                                  << QString();
    QTest::newRow("first of two wins") << QByteArray("MonsterDatabaseFile=first\r\nMonsterDatabaseFile=second\r\n")
                                       << int(Monster) << true << QStringLiteral("first");
    // The key has to stand at the very start of a line; two slashes before it are enough to hide
    // it, as one blank is in the indented row.
    QTest::newRow("commented key ignored") << QByteArray("//MonsterDatabaseFile=old\r\nMonsterDatabaseFile=new\r\n")
                                           << int(Monster) << true << QStringLiteral("new");
    QTest::newRow("only a commented key")
        << QByteArray("//MonsterDatabaseFile=old\r\n") << int(Monster) << true << QString();
    const QByteArray both = "//Option\r\nMonsterDatabaseFile=E:\\m.txt\r\nItemDatabaseFile=E:\\i.txt\r\n";
    QTest::newRow("both keys, monster") << both << int(Monster) << true << QStringLiteral("E:\\m.txt");
    QTest::newRow("both keys, item") << both << int(Item) << true << QStringLiteral("E:\\i.txt");
    QTest::newRow("item key is not the monster key")
        << QByteArray("ItemDatabaseFile=E:\\i.txt\r\n") << int(Monster) << true << QString();
    QTest::newRow("monster key is not the item key")
        << QByteArray("MonsterDatabaseFile=E:\\m.txt\r\n") << int(Item) << true << QString();
    // Only the line end is taken off. Blanks, quotes and the tab stay in the value.
    QTest::newRow("value verbatim") << QByteArray("MonsterDatabaseFile=  \"C:\\My Files\\mob db.txt\"\t \r\n")
                                    << int(Monster) << true << QStringLiteral("  \"C:\\My Files\\mob db.txt\"\t ");
    // The name's bytes, which need not be UTF-8, kept for the file layer.
    QTest::newRow("bytes that are no UTF-8") << QByteArray("MonsterDatabaseFile=/srv/mob_db\xff\x83.txt\r\n")
                                             << int(Monster) << true
                                             << QString::fromUtf16(u"/srv/mob_db\xDCFF\xDC83.txt");
    QTest::newRow("relative value not joined")
        << QByteArray("ItemDatabaseFile=db/item_db.txt") << int(Item) << true << QStringLiteral("db/item_db.txt");
    QTest::newRow("no key") << QByteArray("//Option\r\nSomethingElse=1\r\n") << int(Monster) << true << QString();
    QTest::newRow("empty file") << QByteArray() << int(Item) << true << QString();
    QTest::newRow("CR alone ends a line") << QByteArray("//Option\rMonsterDatabaseFile=a\rItemDatabaseFile=b\r")
                                          << int(Item) << true << QStringLiteral("b");
    QTest::newRow("LF alone ends a line") << QByteArray("//Option\nMonsterDatabaseFile=a\nItemDatabaseFile=b")
                                          << int(Monster) << true << QStringLiteral("a");
    QTest::newRow("encoding read") << QByteArray("MonsterDatabaseFile=a\r\nEncoding=windows-31j\r\n") << int(Encoding)
                                   << true << QStringLiteral("windows-31j");
    QTest::newRow("no encoding line") << both << int(Encoding) << true << QString();
    // The code page's key is the whole of "Encoding="; the database keys skip any one character.
    QTest::newRow("Encoding=x") << QByteArray("Encoding=x\r\n") << int(Encoding) << true << QStringLiteral("x");
    QTest::newRow("EncodingName=x is no encoding")
        << QByteArray("EncodingName=x\r\n") << int(Encoding) << true << QString();
    QTest::newRow("Encoding= after EncodingName=") << QByteArray("EncodingName=x\r\nEncoding=windows-1252\r\n")
                                                   << int(Encoding) << true << QStringLiteral("windows-1252");
    QTest::newRow("blank before the encoding's sign")
        << QByteArray("Encoding = windows-1252\r\n") << int(Encoding) << true << QString();
    QTest::newRow("encoding: another character for the sign")
        << QByteArray("Encoding:windows-1252\r\n") << int(Encoding) << true << QString();
    // Differs from the database keys: without its sign the line is no match, so the search goes on
    // and finds "late".
    QTest::newRow("encoding: exactly the key")
        << QByteArray("Encoding\r\nEncoding=late\r\n") << int(Encoding) << true << QStringLiteral("late");
    // With the sign present the line matches even when nothing follows, and the later line is not
    // used.
    QTest::newRow("encoding: empty value")
        << QByteArray("Encoding=\r\nEncoding=late\r\n") << int(Encoding) << true << QString();
    QTest::newRow("encoding: other case")
        << QByteArray("encoding=windows-1252\r\n") << int(Encoding) << true << QString();
    // The key ends at the first equals sign, so the second one and the blank at the end belong to
    // the value.
    QTest::newRow("encoding: value verbatim")
        << QByteArray("Encoding==windows-1252 \r\n") << int(Encoding) << true << QStringLiteral("=windows-1252 ");
    QTest::newRow("encoding: commented key ignored")
        << QByteArray("//Encoding=old\r\nEncoding=new\r\n") << int(Encoding) << true << QStringLiteral("new");
    // The 20th character, N, is skipped like any other and "ame=x" is left as the value.
    QTest::newRow("MonsterDatabaseFileName=x keeps its rule")
        << QByteArray("MonsterDatabaseFileName=x\r\n") << int(Monster) << true << QStringLiteral("ame=x");
    // A folder in the file's place cannot be read as a file by any user, so these rows also fail
    // as they should when the tests run as root.
    QTest::newRow("unreadable, monster") << Folder << int(Monster) << false << QString();
    QTest::newRow("unreadable, item") << Folder << int(Item) << false << QString();
    QTest::newRow("unreadable, encoding") << Folder << int(Encoding) << false << QString();
}

void tst_ConfigFile::readers()
{
    QFETCH(QByteArray, config);
    QFETCH(int, reader);
    QFETCH(bool, ok);
    QFETCH(QString, path);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    ConfigPlace::setProgramFolder(temp.path());
    const QString file = QDir(temp.path()).filePath(ConfigFile::FileName);
    // Missing falls through both branches and leaves the folder empty.
    if (config == Folder)
        QVERIFY(QDir(temp.path()).mkdir(ConfigFile::FileName));
    else if (config != Missing)
        QVERIFY(TestFiles::write(file, config));

    const ConfigFile::PathResult result = readWith(reader);
    QCOMPARE(result.ok, ok);
    // The temporary folder is not known when the rows are built, so its name is put in here. The
    // copy keeps replace(), which works in place, from changing the fetched value.
    QCOMPARE(result.path, QString(path).replace(QLatin1String("<program>"), temp.path()));
    QVERIFY2(result.warning.isEmpty(), qPrintable(result.warning));
    if (!ok) {
        // The error has to name the full path, and the folder must still be there afterwards. The
        // return skips the checks of contents, which make no sense for a folder.
        QVERIFY2(result.error.contains(file), qPrintable(result.error));
        QVERIFY(QFileInfo(file).isDir());
        return;
    }
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // A missing file is written with the defaults by the path readers only; an existing
    // one is never written.
    if (config == Missing)
        QCOMPARE(TestFiles::read(file),
                 reader == Encoding ? TestFiles::Unreadable : defaultFile(temp.path() + QStringLiteral("/db")));
    else
        QCOMPARE(TestFiles::read(file), config);
}

void tst_ConfigFile::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("joined");
    // The root already ends in a separator, so adding another would give //configration.cfg.
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/configration.cfg");
    QTest::newRow("folder") << QStringLiteral("/opt/zorvane") << QStringLiteral("/opt/zorvane/configration.cfg");
    QTest::newRow("trailing separator") << QStringLiteral("/opt/zorvane/")
                                        << QStringLiteral("/opt/zorvane/configration.cfg");
}

void tst_ConfigFile::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, joined);
    QCOMPARE(ConfigPlace::joinPath(folder, ConfigFile::FileName), joined);
}

// A folder that ends in a separator, as a root folder does, gives paths with one.
void tst_ConfigFile::defaultWithTrailingSeparator()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    ConfigPlace::setProgramFolder(temp.path() + QLatin1Char('/'));
    const ConfigFile::PathResult result = General::GetMonsterDatabasePath(ConfigFile::FileName);
    QVERIFY(result.ok);
    QCOMPARE(result.path, temp.path() + QStringLiteral("/db/mob_db.txt"));
    // The doubled separator must not reach the written file either, since a later start reads its
    // paths from there.
    QCOMPARE(TestFiles::read(QDir(temp.path()).filePath(ConfigFile::FileName)),
             defaultFile(temp.path() + QStringLiteral("/db")));
}

// On a full disk the default is still returned, the failure is told, and no cut-off
// file is left that a later start would read as the configuration.
void tst_ConfigFile::defaultCannotBeWritten()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    ConfigPlace::setProgramFolder(temp.path());
    rlimit old{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
    // By default this signal ends the process when a file grows past the limit. Ignored, the write
    // fails with EFBIG instead, which the program can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    // The first line takes 10 bytes and "MonsterDatabaseFile=" takes 20, so the write is cut just
    // before the first path. Such a file, if left behind, would be read as a valid one with an
    // empty path. Only the soft limit is lowered, so it can be raised again.
    limit.rlim_cur = 30;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    const ConfigFile::PathResult result = General::GetMonsterDatabasePath(ConfigFile::FileName);
    // Put back before any check, because a failed QVERIFY returns at once and would leave the
    // limit on the tests that follow. The signal is restored last, while no write can exceed the
    // small limit any more.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(result.ok);
    QCOMPARE(result.path, temp.path() + QStringLiteral("/db/mob_db.txt"));
    const QString file = QDir(temp.path()).filePath(ConfigFile::FileName);
    QVERIFY2(result.warning.contains(file), qPrintable(result.warning));
    QVERIFY2(result.warning.contains(QString::fromLocal8Bit(strerror(EFBIG))), qPrintable(result.warning));
    QVERIFY(!QFile::exists(file));
    // Hidden files are listed too, so a temporary file left by the failed write is also found.
    QCOMPARE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Where the configuration lies and where its defaults point, from what the program's
// folder holds and whether the user may write there.
void tst_ConfigFile::place_data()
{
    // The first four columns are fetched by name in fetchFacts(), which place() and placeOnDisk()
    // share.
    QTest::addColumn<bool>("configBeside");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("samplesBeside");
    QTest::addColumn<bool>("samplesInstalled");
    QTest::addColumn<bool>("besideProgram");    // else in the user's configuration folder
    QTest::addColumn<bool>("installedSamples"); // else db/ beside the program

    QTest::newRow("built folder, first start") << false << true << true << false << true << false;
    QTest::newRow("built folder, later start") << true << true << true << false << true << false;
    QTest::newRow("program alone in a writable folder") << false << true << false << false << true << false;
    QTest::newRow("installed") << false << false << false << true << false << true;
    // The right to write is not enough: with installed samples and none beside the program, the
    // configuration goes to the user's folder. With no samples anywhere, as in the row for the
    // program alone, a writable folder is used.
    QTest::newRow("installed, run by root or under the home folder") << false << true << false << true << false << true;
    // The two answers are independent: the configuration is read beside the program while the
    // samples are still the installed ones.
    QTest::newRow("installed, configuration beside it wins") << true << false << false << true << true << true;
    QTest::newRow("read-only copied folder") << false << false << true << false << false << false;
    QTest::newRow("read-only copied folder with its configuration") << true << false << true << false << true << false;
    QTest::newRow("samples beside win over installed ones") << false << true << true << true << true << false;
    QTest::newRow("read-only folder, no samples anywhere") << false << false << false << false << false << false;
}

namespace {

// The facts of the current row of place_data().
ConfigPlace::ProgramFolderFacts fetchFacts()
{
    QFETCH(bool, configBeside);
    QFETCH(bool, writable);
    QFETCH(bool, samplesBeside);
    QFETCH(bool, samplesInstalled);
    // The values are matched by position, and all four are bool, so the compiler would not notice
    // two of them swapped.
    return {configBeside, writable, samplesBeside, samplesInstalled};
}

} // namespace

// Nothing on disk is touched here; a failure in placeOnDisk() alone therefore points at how the
// facts are gathered or the files handled.
void tst_ConfigFile::place()
{
    QFETCH(bool, besideProgram);
    QFETCH(bool, installedSamples);
    const ConfigPlace::ProgramFolderFacts facts = fetchFacts();
    QCOMPARE(ConfigPlace::configBesideProgram(facts), besideProgram);
    QCOMPARE(ConfigPlace::usesInstalledSamples(facts), installedSamples);
}

void tst_ConfigFile::placeOnDisk_data()
{
    place_data();
}

// The same cases with real folders. The program reads as an ordinary user ("nobody"
// when the test runs as root, for whom permission bits do not apply) in a child process.
void tst_ConfigFile::placeOnDisk()
{
    QFETCH(bool, besideProgram);
    QFETCH(bool, installedSamples);
    const ConfigPlace::ProgramFolderFacts facts = fetchFacts();

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // QTemporaryDir lets in its owner only. The execute bit for others lets the child pass through
    // to the folders below without being able to list this one.
    QVERIFY(QFile::setPermissions(temp.path(), QFile::permissions(temp.path()) | QFileDevice::ExeOther));
    const ProgramTree tree = makeProgramTree(temp.path(), facts);
    const QString beside = QDir(tree.bin).filePath(ConfigFile::FileName);
    const QByteArray besideText = "MonsterDatabaseFile=beside\r\nEncoding=beside-code\r\n";
    // Written while bin/ is still open; after setOpenToAll() below it may refuse new files.
    if (facts.configBeside)
        QVERIFY(TestFiles::write(beside, besideText));
    // Anyone may make the user's configuration folder below home/.
    const QString home = QDir(temp.path()).filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    QVERIFY(setOpenToAll(home, true));
    QVERIFY(setOpenToAll(tree.bin, facts.writable));
    // Opens bin/ again on every way out, a failed check included, so its contents can be deleted.
    // It is declared after temp and so runs before the temporary folder is removed.
    const auto restore = qScopeGuard([&] { setOpenToAll(tree.bin, true); });
    // Set before the child starts, so that the child works with the test's folder and not the real
    // user's.
    const UserConfigHome userHome(QDir(home).filePath(QStringLiteral("config")));
    const QString userFile = UserConfigHome::configFile();

    const QByteArray out = inChild({true, 0}, [&] {
        // Asked inside the child, because the answer depends on the child's rights. The folder
        // holding the temporary one may be closed to it even though everything below is open.
        if (!QFileInfo::exists(tree.bin))
            return QByteArray("<unreachable>");
        return readAllKeys(tree.bin);
    });
    if (out == "<unreachable>")
        QSKIP("the temporary folder is out of reach of an ordinary user (TMPDIR private to root)");
    QVERIFY2(out != "<child failed>", "the child process could not give up root's rights");

    const QString samples = installedSamples ? tree.samplesInstalled : tree.samplesBeside;
    const QStringList expected = facts.configBeside
        ? readsWell(QStringLiteral("beside"), {}, QStringLiteral("beside-code"))
        : readsWell(samples + QStringLiteral("/mob_db.txt"), samples + QStringLiteral("/item_db.txt"), {});
    // split() keeps empty parts, so the empty values and warnings stay in their places and the
    // lists can be compared entry by entry.
    QCOMPARE(QString::fromUtf8(out).split(QLatin1Char('\n')), expected);
    if (facts.configBeside)
        QCOMPARE(TestFiles::read(beside), besideText);
    else
        QCOMPARE(TestFiles::read(besideProgram ? beside : userFile), defaultFile(samples));
    // The place not chosen must hold no file, which read() reports as Unreadable. A configuration
    // written in both places would pass the checks above.
    QCOMPARE(TestFiles::read(besideProgram ? userFile : beside), TestFiles::Unreadable);
}

// A later start of an installed program reads the configuration it wrote in the user's
// folder, and leaves it as the user edited it.
void tst_ConfigFile::userConfigReadAgain()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // The facts are those of an installed program in a writable folder, the case in which writing
    // beside the program would be possible but must not happen.
    const ProgramTree tree = makeProgramTree(temp.path(), {false, true, false, true});
    const UserConfigHome userHome(QDir(temp.path()).filePath(QStringLiteral("config")));
    const QString userFile = UserConfigHome::configFile();
    QVERIFY(QDir().mkpath(QFileInfo(userFile).path()));
    const QByteArray text = "ItemDatabaseFile=/srv/athena/db/item_db.txt\r\nEncoding=windows-31j\r\n";
    QVERIFY(TestFiles::write(userFile, text));
    ConfigPlace::setProgramFolder(tree.bin);

    const ConfigFile::PathResult monster = General::GetMonsterDatabasePath(ConfigFile::FileName);
    QVERIFY(monster.ok);
    // The file has no monster line. Defaults are for a missing file only, so the path stays empty
    // and is not filled in from the samples.
    QCOMPARE(monster.path, QString());
    QCOMPARE(General::GetItemDatabasePath(ConfigFile::FileName).path, QStringLiteral("/srv/athena/db/item_db.txt"));
    QCOMPARE(ConfigFile::encodingName(ConfigFile::FileName).name, QStringLiteral("windows-31j"));
    QCOMPARE(TestFiles::read(userFile), text);
    // Neither a configuration nor a hidden leftover may appear beside the program.
    QCOMPARE(QDir(tree.bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// Lets the enum be stored in a QVariant, which is how Qt Test keeps the cells of a data column.
Q_DECLARE_METATYPE(ConfigFile::FileOrigin)

void tst_ConfigFile::missingFileDetails_data()
{
    using ConfigFile::FileOrigin;
    QTest::addColumn<FileOrigin>("origin");
    QTest::addColumn<QString>("named");
    QTest::newRow("the configuration") << FileOrigin::Configuration << QStringLiteral("Named in: ");
    QTest::newRow("the command line") << FileOrigin::CommandLine << QStringLiteral("Named on the command line.");
    QTest::newRow("the Open dialog") << FileOrigin::OpenDialog << QStringLiteral("Chosen in the Open dialog.");
    QTest::newRow("the recent files") << FileOrigin::RecentFiles << QStringLiteral("Chosen from the recent files");
    QTest::newRow("a drop") << FileOrigin::Drop << QStringLiteral("Dropped on the window.");
    QTest::newRow("the file open, reloaded") << FileOrigin::OpenBefore << QStringLiteral("The file open in the window");
}

// A missing file's message says where its name came from, not always the configuration.
void tst_ConfigFile::missingFileDetails()
{
    QFETCH(ConfigFile::FileOrigin, origin);
    QFETCH(QString, named);
    const QString details = ConfigFile::missingFileDetails(QStringLiteral("/srv/db/mob_db.txt"), QString(), origin);
    QVERIFY2(details.contains(QDir::toNativeSeparators(QStringLiteral("/srv/db/mob_db.txt"))), qPrintable(details));
    QVERIFY2(details.contains(named), qPrintable(details));
    // Compared in both directions: the configuration's name must appear for its own origin and
    // must be absent for the other five.
    const bool namesTheConfiguration = details.contains(QLatin1String("configration.cfg"));
    QCOMPARE(namesTheConfiguration, origin == ConfigFile::FileOrigin::Configuration);
}

QTEST_GUILESS_MAIN(tst_ConfigFile)
#include "tst_configfile.moc"
