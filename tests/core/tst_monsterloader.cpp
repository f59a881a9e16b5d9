#include "config/configfile.h"
#include "list_view/liststore.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "support/faildevice.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <unistd.h>

using Rows = QList<QByteArrayList>;

namespace {

// "スコーピオン", "ポリン" and "ソ" in Shift-JIS.
const QByteArray Scorpion("\x83\x58\x83\x52\x81\x5b\x83\x73\x83\x49\x83\x93");
const QByteArray Poring("\x83\x7c\x83\x8a\x83\x93");

QByteArrayList numberedFields(int count)
{
    QByteArrayList fields{"1001"};
    for (int k = 1; k < count; ++k)
        fields.append("f" + QByteArray::number(k));
    return fields;
}

QByteArrayList rowFields(const ListStore &list, qsizetype row)
{
    QByteArrayList fields;
    for (int column = 0; column <= list.subItemCount(row); ++column)
        fields.append(list.cell(row, column).toByteArray());
    return fields;
}

General::LoadResult loadBytes(const QByteArray &bytes, ListStore &list, const QString &encoding = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        qFatal("cannot open a buffer");
    return General::LoadMonsterDatabase(buffer, QStringLiteral("mob_db.txt"), list, encoding);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A list that already holds a row, so that a failed load shows whether it touched it.
void prefill(ListStore &list)
{
    list.add("9999");
    list.setSubItem(1, 1, "KEEP");
    list.setCodec(TextCodec::forName(QStringLiteral("windows-1252")));
}

void verifyUntouched(const ListStore &list)
{
    QCOMPARE(list.count(), qsizetype(1));
    QCOMPARE(list.line(1), "9999,KEEP");
    QCOMPARE(list.codec().name(), QStringLiteral("windows-1252"));
}

} // namespace

// Reading mob_db.txt into the monster list.
class tst_MonsterLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void lines_data();
    void lines();
    void thousandRecords();
    void codePage_data();
    void codePage();
    void readFailsMidway_data();
    void readFailsMidway();
    void unreadablePath_data();
    void unreadablePath();
    void realFile();
};

void tst_MonsterLoader::cleanup()
{
    General::SetProgramFolder({});
}

void tst_MonsterLoader::lines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QByteArrayList>("surplus"); // one per row; empty list for none at all

    const QByteArrayList f55 = numberedFields(55);
    const QByteArrayList f60 = numberedFields(60);

    QTest::newRow("comments before, between and after")
        << QByteArray("//head\n1001,A\n//mid\n//mid2\n1002,B\n//tail")
        << Rows{{"1001", "A"}, {"1002", "B"}} << QByteArrayList();
    QTest::newRow("blank before // is a record") << QByteArray(" //x\n") << Rows{{" //x"}} << QByteArrayList();
    QTest::newRow("one slash is a record") << QByteArray("/x,y") << Rows{{"/x", "y"}} << QByteArrayList();
    QTest::newRow("// alone is a comment") << QByteArray("//\n1001") << Rows{{"1001"}} << QByteArrayList();
    QTest::newRow("no comma") << QByteArray("1001\n") << Rows{{"1001"}} << QByteArrayList();
    QTest::newRow("trailing comma") << QByteArray("1001,\n") << Rows{{"1001", ""}} << QByteArrayList();
    QTest::newRow("only a comma") << QByteArray(",\n") << Rows{{"", ""}} << QByteArrayList();
    QTest::newRow("10 commas") << QByteArray("1,2,3,4,5,6,7,8,9,10,11")
                               << Rows{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}}
                               << QByteArrayList();
    QTest::newRow("blank after comma kept") << QByteArray("1001, ABC") << Rows{{"1001", " ABC"}} << QByteArrayList();
    QTest::newRow("empty piece") << QByteArray("a,,b") << Rows{{"a", "", "b"}} << QByteArrayList();
    QTest::newRow("55 fields") << f55.join(',') << Rows{f55} << QByteArrayList();
    QTest::newRow("55 fields, last empty") << QByteArray("1001" + QByteArray(54, ','))
                                           << Rows{QByteArrayList{"1001"} + QByteArrayList(54)}
                                           << QByteArrayList();
    QTest::newRow("56 fields keep the surplus") << numberedFields(56).join(',') << Rows{f55}
                                                << QByteArrayList{",f55"};
    QTest::newRow("60 fields keep the surplus") << f60.join(',') + "\r\n2" << Rows{f55, {"2"}}
                                                << QByteArrayList{",f55,f56,f57,f58,f59", {}};
    QTest::newRow("surplus of empty fields") << QByteArray("1001" + QByteArray(56, ','))
                                             << Rows{QByteArrayList{"1001"} + QByteArrayList(54)}
                                             << QByteArrayList{",,"};
    QTest::newRow("empty lines skipped") << QByteArray("\n\n1001\n\r\n\r\r1002\n\n")
                                         << Rows{{"1001"}, {"1002"}} << QByteArrayList();
    QTest::newRow("CR LF") << QByteArray("1,a\r\n2,b\r\n") << Rows{{"1", "a"}, {"2", "b"}} << QByteArrayList();
    QTest::newRow("CR alone") << QByteArray("1,a\r2,b\r") << Rows{{"1", "a"}, {"2", "b"}} << QByteArrayList();
    QTest::newRow("LF alone") << QByteArray("1,a\n2,b\n") << Rows{{"1", "a"}, {"2", "b"}} << QByteArrayList();
    QTest::newRow("mixed") << QByteArray("1\r\n2\r3\n4\n\r5")
                           << Rows{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}} << QByteArrayList();
    QTest::newRow("last line without line end") << QByteArray("1,a\n2,b") << Rows{{"1", "a"}, {"2", "b"}}
                                                << QByteArrayList();
    QTest::newRow("0x85 and other control bytes inside a line")
        << QByteArray("1001,\x83\x85,\x85\x0b\x0c\x1c\x1d\x1e\n1002")
        << Rows{{"1001", "\x83\x85", "\x85\x0b\x0c\x1c\x1d\x1e"}, {"1002"}} << QByteArrayList();
    QTest::newRow("Shift-JIS bytes kept") << QByteArray("1001,SCORPION," + Scorpion + ",24\n")
                                          << Rows{{"1001", "SCORPION", Scorpion, "24"}} << QByteArrayList();
    QTest::newRow("empty file") << QByteArray() << Rows{} << QByteArrayList();
    QTest::newRow("only comments") << QByteArray("//a\r\n//b\r\n//") << Rows{} << QByteArrayList();
    QTest::newRow("only line ends") << QByteArray("\r\n\n\r") << Rows{} << QByteArrayList();
}

void tst_MonsterLoader::lines()
{
    QFETCH(QByteArray, file);
    QFETCH(Rows, rows);
    QFETCH(QByteArrayList, surplus);
    if (surplus.isEmpty())
        surplus = QByteArrayList(rows.size());

    ListStore list(MonsterFields::Count);
    const General::LoadResult result = loadBytes(file, list);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.count, rows.size());
    QCOMPARE(result.size, qint64(file.size()));
    QCOMPARE(list.count(), rows.size());
    for (qsizetype row = 1; row <= list.count(); ++row) {
        const QByteArrayList &fields = rows[row - 1];
        QCOMPARE(rowFields(list, row), fields);
        QCOMPARE(list.subItemCount(row), fields.size() - 1);
        for (int column = int(fields.size()); column < MonsterFields::Count; ++column)
            QVERIFY(list.cell(row, column).isEmpty());
        QCOMPARE(list.surplus(row).toByteArray(), surplus[row - 1]);
        QCOMPARE(list.line(row).toByteArray(), fields.join(',') + surplus[row - 1]);
    }
    QCOMPARE(list.selectedRow(), qsizetype(rows.isEmpty() ? 0 : 1));
}

void tst_MonsterLoader::thousandRecords()
{
    QByteArray file;
    for (int i = 0; i < 1000; ++i) {
        if (i % 50 == 0)
            file += "//comment " + QByteArray::number(i) + "\r\n";
        file += numberedFields(55).join(',').replace("1001", QByteArray::number(1001 + i)) + "\r\n";
    }
    ListStore list(MonsterFields::Count);
    const General::LoadResult result = loadBytes(file, list);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.count, qsizetype(1000));
    QCOMPARE(list.count(), qsizetype(1000));
    QCOMPARE(list.text(1), "1001");
    QCOMPARE(list.text(1000), "2000");
    QCOMPARE(list.subItem(1000, 54), "f54");
}

void tst_MonsterLoader::codePage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("configuration"); // "configration.cfg", none when empty
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("names"); // any of these
    QTest::addColumn<QString>("jname");     // row 1, column 2, decoded

    QByteArray shiftJis;
    const QByteArrayList names = {Scorpion, Poring, "\x83\x5c\x83\x93\x83\x53",
                                  "\x83\x74\x83\x40\x83\x6a\x81\x5b", "\x83\x7c\x83\x7c\x83\x8a\x83\x93",
                                  "\x90\x6c\x96\xca\x93\x8d\x8e\xf7", "\x98\x56\x90\x6c\x8e\x51"};
    for (int i = 0; i < 40; ++i)
        shiftJis += QByteArray::number(1001 + i) + ",NAME," + names[i % names.size()] + ",1,50\n";
    const QStringList sjisNames = {QStringLiteral("Shift_JIS"), QStringLiteral("windows-31j")};

    QTest::newRow("pure ASCII") << QByteArray("1002,PORING,PORING,1\n") << QByteArray() << true
                                << QStringList{QStringLiteral("UTF-8")} << QStringLiteral("PORING");
    QTest::newRow("valid UTF-8") << QByteArray("1002,PORING,ポリン,1\n") << QByteArray() << true
                                 << QStringList{QStringLiteral("UTF-8")} << QStringLiteral("ポリン");
    QTest::newRow("Shift-JIS") << shiftJis << QByteArray() << true << sjisNames << QStringLiteral("スコーピオン");
    QTest::newRow("configured over UTF-8")
        << QByteArray("1002,PORING,\xc3\xa9,1\n") << QByteArray("//Option\r\nEncoding=windows-1252\r\n") << true
        << QStringList{QStringLiteral("windows-1252")} << QStringLiteral("Ã©");
    QTest::newRow("configured Shift-JIS on ASCII")
        << QByteArray("1,a,b\n") << QByteArray("Encoding=windows-31j\r\n") << true << sjisNames
        << QStringLiteral("b");
    QTest::newRow("configured name unknown")
        << QByteArray("1,a,b\n") << QByteArray("Encoding=no-such-code-page\r\n") << false << QStringList()
        << QString();
    // Commas and line ends would not be the bytes the loader splits at.
    QTest::newRow("configured UTF-16 refused")
        << QByteArray("1,a,b\n") << QByteArray("Encoding=UTF-16LE\r\n") << false << QStringList() << QString();
    QByteArray utf16 = "\xff\xfe";
    for (const char c : QByteArray("1002,PORING,ABC,1\r\n1003,LUNATIC,DEF,2\r\n"))
        utf16 += QByteArray(1, c) + '\0';
    QTest::newRow("UTF-16 file refused") << utf16 << QByteArray() << false << QStringList() << QString();
    QTest::newRow("other bytes fall back to a single-byte page")
        << QByteArray("1,a,\xff\xfe\xfd\n") << QByteArray() << true << QStringList() << QString();
}

void tst_MonsterLoader::codePage()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, configuration);
    QFETCH(bool, ok);
    QFETCH(QStringList, names);
    QFETCH(QString, jname);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    General::SetProgramFolder(folder.path());
    QString encoding;
    if (!configuration.isEmpty()) {
        QVERIFY(writeFile(folder.filePath(General::ConfigFileName), configuration));
        const General::ConfigResult read = General::GetEncodingName(General::ConfigFileName);
        QVERIFY2(read.ok, qPrintable(read.error));
        encoding = read.path;
    }
    const QString path = folder.filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(writeFile(path, file));

    ListStore list(MonsterFields::Count);
    if (!ok)
        prefill(list);
    const General::LoadResult result = General::LoadMonsterDatabase(path, list, encoding);
    QCOMPARE(result.ok, ok);
    if (!ok) {
        QVERIFY2(result.error.contains(path), qPrintable(result.error));
        QVERIFY2(result.error.contains(encoding), qPrintable(result.error));
        verifyUntouched(list);
        return;
    }
    QVERIFY(list.codec().isValid());
    if (names.isEmpty()) {
        // Whatever page was guessed, each byte is one character and the bytes stay.
        QCOMPARE(list.cellText(1, 2).size(), 3);
        QCOMPARE(list.cell(1, 2), "\xff\xfe\xfd");
        return;
    }
    QVERIFY2(names.contains(list.codec().name()), qPrintable(list.codec().name()));
    QCOMPARE(list.cellText(1, 2), jname);
    // The bytes are never converted, whatever the page.
    QCOMPARE(list.line(1), file.left(file.indexOf('\n')));
}

void tst_MonsterLoader::readFailsMidway_data()
{
    QTest::addColumn<qint64>("failAfter");
    QTest::newRow("at once") << qint64(0);
    QTest::newRow("inside the first line") << qint64(7);
    QTest::newRow("after many lines") << qint64(3 << 20);
}

void tst_MonsterLoader::readFailsMidway()
{
    QFETCH(qint64, failAfter);
    QByteArray data;
    while (data.size() < (4 << 20))
        data += numberedFields(55).join(',') + "\r\n";
    FailDevice device(data, failAfter);
    QVERIFY(device.open(QIODevice::ReadOnly));
    ListStore list(MonsterFields::Count);
    prefill(list);
    const QString name = QStringLiteral("/srv/athena/db/mob_db.txt");
    const General::LoadResult result = General::LoadMonsterDatabase(device, name, list);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(name), qPrintable(result.error));
    QVERIFY2(result.error.contains(QStringLiteral("Input/output error")), qPrintable(result.error));
    verifyUntouched(list);
}

void tst_MonsterLoader::unreadablePath_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("unreadable"); // make an existing file unreadable
    QTest::newRow("missing file") << QStringLiteral("nothing/mob_db.txt") << false;
    QTest::newRow("folder") << QStringLiteral("folder") << false;
    QTest::newRow("no read permission") << QStringLiteral("secret.txt") << true;
    QTest::newRow("path through a file") << QStringLiteral("plain.txt/mob_db.txt") << false;
}

void tst_MonsterLoader::unreadablePath()
{
    QFETCH(QString, relative);
    QFETCH(bool, unreadable);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("plain.txt")), "1001\n"));
    const QString path = folder.filePath(relative);
    if (unreadable) {
        if (geteuid() == 0)
            QSKIP("permissions do not apply to root");
        QVERIFY(writeFile(path, "1001\n"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    ListStore list(MonsterFields::Count);
    prefill(list);
    const General::LoadResult result = General::LoadMonsterDatabase(path, list);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(path), qPrintable(result.error));
    // A reason follows the name.
    QVERIFY2(result.error.size() > path.size() + 12, qPrintable(result.error));
    verifyUntouched(list);
}

void tst_MonsterLoader::realFile()
{
    const QString path = QStringLiteral(ZORVANE_SHARED_DATA "/mob_db.txt");
    if (!QFile::exists(path))
        QSKIP("the shared data folder is not here");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QByteArrayList records;
    for (const QByteArray &line : bytes.split('\n'))
        if (!line.isEmpty() && !line.startsWith("//"))
            records.append(line);

    ListStore list(MonsterFields::Count);
    const General::LoadResult result = General::LoadMonsterDatabase(path, list);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.count, qsizetype(574));
    QCOMPARE(result.size, qint64(bytes.size()));
    QCOMPARE(list.count(), qsizetype(574));
    QCOMPARE(records.size(), qsizetype(574));
    for (qsizetype row = 1; row <= list.count(); ++row)
        QCOMPARE(list.line(row), records[row - 1]);
    QCOMPARE(list.subItemCount(1), 54);
    QCOMPARE(list.text(1), "1001");
    QCOMPARE(list.cellText(1, 2), QStringLiteral("スコーピオン"));
}

QTEST_GUILESS_MAIN(tst_MonsterLoader)
#include "tst_monsterloader.moc"
