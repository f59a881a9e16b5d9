#include "config/configfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

enum Reader { Monster, Item, Encoding };

General::ConfigResult readWith(int reader)
{
    switch (reader) {
    case Monster:
        return General::GetMonsterDatabasePath(General::ConfigFileName);
    case Item:
        return General::GetItemDatabasePath(General::ConfigFileName);
    default:
        return General::GetEncodingName(General::ConfigFileName);
    }
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The file written when there is none, for a program in folder.
QByteArray defaultFile(const QString &folder)
{
    return "//Option\r\nMonsterDatabaseFile=" + QFile::encodeName(folder) + "/db/mob_db.txt\r\nItemDatabaseFile="
        + QFile::encodeName(folder) + "/db/item_db.txt\r\n";
}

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
};

void tst_ConfigFile::cleanup()
{
    General::SetProgramFolder({});
}

void tst_ConfigFile::readers_data()
{
    QTest::addColumn<QByteArray>("config"); // Missing: no file; Folder: a folder of that name
    QTest::addColumn<int>("reader");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("path"); // "<program>" stands for the program folder

    QTest::newRow("missing file, monster") << Missing << int(Monster) << true
                                           << QStringLiteral("<program>/db/mob_db.txt");
    QTest::newRow("missing file, item") << Missing << int(Item) << true << QStringLiteral("<program>/db/item_db.txt");
    QTest::newRow("missing file, encoding") << Missing << int(Encoding) << true << QString();
    QTest::newRow("blank before the sign")
        << QByteArray("MonsterDatabaseFile = D:\\x.txt\r\n") << int(Monster) << true << QStringLiteral("= D:\\x.txt");
    QTest::newRow("character 20 skipped unseen")
        << QByteArray("MonsterDatabaseFileXD:\\x.txt") << int(Monster) << true << QStringLiteral("D:\\x.txt");
    QTest::newRow("empty value") << QByteArray("MonsterDatabaseFile=\r\n") << int(Monster) << true << QString();
    QTest::newRow("exactly the key") << QByteArray("MonsterDatabaseFile\r\nMonsterDatabaseFile=late")
                                     << int(Monster) << true << QString();
    QTest::newRow("shorter than the key") << QByteArray("MonsterDatabase\r\n") << int(Monster) << true << QString();
    QTest::newRow("other case") << QByteArray("monsterdatabasefile=D:\\x.txt\r\n") << int(Monster) << true
                                << QString();
    QTest::newRow("indented key") << QByteArray(" MonsterDatabaseFile=D:\\x.txt\r\n") << int(Monster) << true
                                  << QString();
    QTest::newRow("first of two wins")
        << QByteArray("MonsterDatabaseFile=first\r\nMonsterDatabaseFile=second\r\n") << int(Monster) << true
        << QStringLiteral("first");
    QTest::newRow("commented key ignored")
        << QByteArray("//MonsterDatabaseFile=old\r\nMonsterDatabaseFile=new\r\n") << int(Monster) << true
        << QStringLiteral("new");
    QTest::newRow("only a commented key") << QByteArray("//MonsterDatabaseFile=old\r\n") << int(Monster) << true
                                          << QString();
    const QByteArray both = "//Option\r\nMonsterDatabaseFile=E:\\m.txt\r\nItemDatabaseFile=E:\\i.txt\r\n";
    QTest::newRow("both keys, monster") << both << int(Monster) << true << QStringLiteral("E:\\m.txt");
    QTest::newRow("both keys, item") << both << int(Item) << true << QStringLiteral("E:\\i.txt");
    QTest::newRow("item key is not the monster key")
        << QByteArray("ItemDatabaseFile=E:\\i.txt\r\n") << int(Monster) << true << QString();
    QTest::newRow("monster key is not the item key")
        << QByteArray("MonsterDatabaseFile=E:\\m.txt\r\n") << int(Item) << true << QString();
    QTest::newRow("value verbatim")
        << QByteArray("MonsterDatabaseFile=  \"C:\\My Files\\mob db.txt\"\t \r\n") << int(Monster) << true
        << QStringLiteral("  \"C:\\My Files\\mob db.txt\"\t ");
    QTest::newRow("relative value not joined") << QByteArray("ItemDatabaseFile=db/item_db.txt") << int(Item)
                                               << true << QStringLiteral("db/item_db.txt");
    QTest::newRow("no key") << QByteArray("//Option\r\nSomethingElse=1\r\n") << int(Monster) << true << QString();
    QTest::newRow("empty file") << QByteArray() << int(Item) << true << QString();
    QTest::newRow("CR alone ends a line")
        << QByteArray("//Option\rMonsterDatabaseFile=a\rItemDatabaseFile=b\r") << int(Item) << true
        << QStringLiteral("b");
    QTest::newRow("LF alone ends a line") << QByteArray("//Option\nMonsterDatabaseFile=a\nItemDatabaseFile=b")
                                          << int(Monster) << true << QStringLiteral("a");
    QTest::newRow("encoding read") << QByteArray("MonsterDatabaseFile=a\r\nEncoding=windows-31j\r\n")
                                   << int(Encoding) << true << QStringLiteral("windows-31j");
    QTest::newRow("no encoding line") << both << int(Encoding) << true << QString();
    // The code page's key is the whole of "Encoding="; the database keys skip any one character.
    QTest::newRow("Encoding=x") << QByteArray("Encoding=x\r\n") << int(Encoding) << true << QStringLiteral("x");
    QTest::newRow("EncodingName=x is no encoding") << QByteArray("EncodingName=x\r\n") << int(Encoding) << true
                                                   << QString();
    QTest::newRow("Encoding= after EncodingName=")
        << QByteArray("EncodingName=x\r\nEncoding=windows-1252\r\n") << int(Encoding) << true
        << QStringLiteral("windows-1252");
    QTest::newRow("blank before the encoding's sign") << QByteArray("Encoding = windows-1252\r\n") << int(Encoding)
                                                      << true << QString();
    QTest::newRow("encoding: another character for the sign") << QByteArray("Encoding:windows-1252\r\n")
                                                              << int(Encoding) << true << QString();
    QTest::newRow("encoding: exactly the key") << QByteArray("Encoding\r\nEncoding=late\r\n") << int(Encoding)
                                               << true << QStringLiteral("late");
    QTest::newRow("encoding: empty value") << QByteArray("Encoding=\r\nEncoding=late\r\n") << int(Encoding) << true
                                           << QString();
    QTest::newRow("encoding: other case") << QByteArray("encoding=windows-1252\r\n") << int(Encoding) << true
                                          << QString();
    QTest::newRow("encoding: value verbatim") << QByteArray("Encoding==windows-1252 \r\n") << int(Encoding) << true
                                              << QStringLiteral("=windows-1252 ");
    QTest::newRow("encoding: commented key ignored")
        << QByteArray("//Encoding=old\r\nEncoding=new\r\n") << int(Encoding) << true << QStringLiteral("new");
    QTest::newRow("MonsterDatabaseFileName=x keeps its rule") << QByteArray("MonsterDatabaseFileName=x\r\n")
                                                               << int(Monster) << true << QStringLiteral("ame=x");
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
    General::SetProgramFolder(temp.path());
    const QString file = QDir(temp.path()).filePath(General::ConfigFileName);
    if (config == Folder)
        QVERIFY(QDir(temp.path()).mkdir(General::ConfigFileName));
    else if (config != Missing)
        QVERIFY(writeFile(file, config));

    const General::ConfigResult result = readWith(reader);
    QCOMPARE(result.ok, ok);
    QCOMPARE(result.path, QString(path).replace(QLatin1String("<program>"), temp.path()));
    QVERIFY2(result.warning.isEmpty(), qPrintable(result.warning));
    if (!ok) {
        QVERIFY2(result.error.contains(file), qPrintable(result.error));
        QVERIFY(QFileInfo(file).isDir());
        return;
    }
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // A missing file is written with the defaults by the path readers only; an existing
    // one is never written.
    if (config == Missing)
        QCOMPARE(readFile(file), reader == Encoding ? Missing : defaultFile(temp.path()));
    else
        QCOMPARE(readFile(file), config);
}

void tst_ConfigFile::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("joined");
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/configration.cfg");
    QTest::newRow("folder") << QStringLiteral("/opt/zorvane") << QStringLiteral("/opt/zorvane/configration.cfg");
    QTest::newRow("trailing separator") << QStringLiteral("/opt/zorvane/")
                                        << QStringLiteral("/opt/zorvane/configration.cfg");
}

void tst_ConfigFile::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, joined);
    QCOMPARE(General::JoinPath(folder, General::ConfigFileName), joined);
}

// A folder that ends in a separator, as a root folder does, gives paths with one.
void tst_ConfigFile::defaultWithTrailingSeparator()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    General::SetProgramFolder(temp.path() + QLatin1Char('/'));
    const General::ConfigResult result = General::GetMonsterDatabasePath(General::ConfigFileName);
    QVERIFY(result.ok);
    QCOMPARE(result.path, temp.path() + QStringLiteral("/db/mob_db.txt"));
    QCOMPARE(readFile(QDir(temp.path()).filePath(General::ConfigFileName)), defaultFile(temp.path()));
}

// On a full disk the default is still returned, the failure is told, and no cut-off
// file is left that a later start would read as the configuration.
void tst_ConfigFile::defaultCannotBeWritten()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    General::SetProgramFolder(temp.path());
    rlimit old{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    limit.rlim_cur = 30;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    const General::ConfigResult result = General::GetMonsterDatabasePath(General::ConfigFileName);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(result.ok);
    QCOMPARE(result.path, temp.path() + QStringLiteral("/db/mob_db.txt"));
    const QString file = QDir(temp.path()).filePath(General::ConfigFileName);
    QVERIFY2(result.warning.contains(file), qPrintable(result.warning));
    QVERIFY2(result.warning.contains(QString::fromLocal8Bit(strerror(EFBIG))), qPrintable(result.warning));
    QVERIFY(!QFile::exists(file));
    QCOMPARE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(tst_ConfigFile)
#include "tst_configfile.moc"
