/*
 * Checks the KEY=VALUE text in which a layout is described, read from bytes by LayoutFile::parse,
 * from one file by read and from a folder by readFolder. Good input is compared with the
 * RecordLayout it must give, once with its keys spelled out and once with little more than field
 * names to go by. Bad input must leave ok false and give a message with the file's name, the line
 * if the fault has one, and the reason. parse takes the name for its messages as an argument, so
 * most tests need no file on disk.
 */
#include "monster_db/layoutfile.h"
#include "support/files.h"

#include <QTemporaryDir>
#include <QtTest>

class TestLayoutFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryKey();
    void namesFollowFromFieldNames();
    void faultsNameFileLineAndReason_data();
    void faultsNameFileLineAndReason();
    void readsFolder();
};

void TestLayoutFile::readsEveryKey()
{
    // Besides the keys the bytes hold what a file written by hand may hold: a comment, an empty
    // line, CRLF line ends, and spaces round an = and after a comma. None of this may end up in
    // the names compared below.
    const QByteArray bytes = "// The test server's monsters\r\n"
                             "\r\n"
                             "Layout = Test server\r\n"
                             "Fields=ID, Aegis,Shown,Lvl,Gift,GiftRate,MVP1id,MVP1per,Flags\r\n"
                             "Name=Aegis\r\n"
                             "SecondName=shown\r\n"
                             "Locked=ID\r\n"
                             "Kind.Gift=ItemId\r\n"
                             "Kind.GiftRate=Chance\r\n"
                             "Kind.Lvl=Number\r\n"
                             "Kind.Flags=mode\r\n"
                             "Chance.Gift=GiftRate\r\n"
                             "Tooltip.Lvl=Base level, as the client shows it\r\n";
    const LayoutFile::ReadResult read = LayoutFile::parse(bytes, QStringLiteral("test.txt"));
    QVERIFY2(read.ok, qPrintable(read.error));
    const RecordLayout &layout = read.layout;
    QCOMPARE(layout.name, QStringLiteral("Test server"));
    QCOMPARE(layout.headers(),
             QString::fromLatin1("ID,Aegis,Shown,Lvl,Gift,GiftRate,MVP1id,MVP1per,Flags").split(u','));
    QCOMPARE(layout.nameField, 1);
    // The key says "shown" and the field is Shown: fields are looked up without regard to case.
    // Kind.Flags=mode asks the same of the kinds.
    QCOMPARE(layout.secondNameField, 2);
    // Locked replaces the default instead of adding to it. Without the key the name field would be
    // locked as well, as the next test shows.
    QCOMPARE(layout.lockedFields, QList<int>{0});
    QCOMPARE(layout.fields[3].kind, FieldKind::Number);
    // A tooltip is taken whole; its comma does not split it as the commas in Fields do.
    QCOMPARE(layout.fields[3].tooltip, QStringLiteral("Base level, as the client shows it"));
    QCOMPARE(layout.fields[8].kind, FieldKind::Mode);
    // Gift at 4 is an item field because its kind is ItemId, and Chance.Gift ties it to GiftRate
    // at 5. MVP1id and MVP1per have no keys of their own and are paired by their names.
    QCOMPARE(layout.itemFields, (QList<ItemField>{{4, 5}, {6, 7}}));
}

// What the file leaves open follows from the names, as for a header comment.
void TestLayoutFile::namesFollowFromFieldNames()
{
    const LayoutFile::ReadResult read = LayoutFile::parse(
        "Layout=Plain\nFields=ID,Sprite_Name,kROName,LV,Drop1id,Drop1per,Item1\n", QStringLiteral("plain.txt"));
    QVERIFY2(read.ok, qPrintable(read.error));
    // Sprite_Name and kROName are recognized as the two name fields, though neither key for them
    // is given.
    QCOMPARE(read.layout.nameField, 1);
    QCOMPARE(read.layout.secondNameField, 2);
    QCOMPARE(read.layout.lockedFields, (QList<int>{0, 1}));
    // Drop1id at 4 finds Drop1per at 5; Item1 at 6 has no chance and gets -1.
    QCOMPARE(read.layout.itemFields, (QList<ItemField>{{4, 5}, {6, -1}}));
    // The text is Chinese for "level" and comes from the field name LV alone, as the file has no
    // Tooltip.LV.
    QCOMPARE(read.layout.fields[3].tooltip, QStringLiteral("等级"));
}

// Messages are compared whole, so a change to their wording must be made here too. A missing
// Layout or Fields belongs to no line; the other faults give their line, counted from 1.
void TestLayoutFile::faultsNameFileLineAndReason_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray fields = "Layout=X\nFields=ID,Name,JName,Drop1id,Drop1per\n";
    QTest::newRow("no layout name") << QByteArray("Fields=ID,Name,JName\n")
                                    << "Cannot read the layout \"bad.txt\": it names no layout (Layout=NAME)";
    QTest::newRow("no fields") << QByteArray("Layout=X\n")
                               << "Cannot read the layout \"bad.txt\": it names no fields (Fields=ID,...)";
    QTest::newRow("too few fields") << QByteArray("Layout=X\nFields=ID,Name\n")
                                    << "Cannot read the layout \"bad.txt\", line 2: a layout has at least 3 fields";
    // Unlike lines, fields count from 0 in the messages: the empty name after ID is field 1.
    QTest::newRow("a field without a name") << QByteArray("Layout=X\nFields=ID,,JName\n")
                                            << "Cannot read the layout \"bad.txt\", line 2: field 1 has no name";
    // Name and name would be the same field in a lookup without regard to case, so the second is
    // refused, quoted in its own spelling.
    QTest::newRow("a field named twice")
        << QByteArray("Layout=X\nFields=ID,Name,name\n")
        << "Cannot read the layout \"bad.txt\", line 2: the field \"name\" is named twice";
    QTest::newRow("not KEY=VALUE") << fields + "// fine\nDrop1id\n"
                                   << "Cannot read the layout \"bad.txt\", line 4: \"Drop1id\" is no KEY=VALUE line";
    QTest::newRow("unknown key") << fields + "Colour=red\n"
                                 << "Cannot read the layout \"bad.txt\", line 3: \"Colour\" is no key of a layout";
    // ID is a field of this layout; it is the prefix that is unknown, and the message quotes the
    // whole key.
    QTest::newRow("unknown prefixed key")
        << fields + "Width.ID=4\n"
        << "Cannot read the layout \"bad.txt\", line 3: \"Width.ID\" is no key of a layout";
    QTest::newRow("no such name field")
        << fields + "Name=Sprite\n"
        << "Cannot read the layout \"bad.txt\", line 3: it has no field named \"Sprite\"";
    // ID is found, so the message names LV, the one entry of the list that is not.
    QTest::newRow("no such locked field") << fields + "Locked=ID,LV\n"
                                          << "Cannot read the layout \"bad.txt\", line 3: it has no field named \"LV\"";
    QTest::newRow("no such kind") << fields + "Kind.Drop1per=Percent\n"
                                  << "Cannot read the layout \"bad.txt\", line 3: \"Percent\" is no kind of field";
    // Both fields exist, but JName holds no item and so cannot have a chance.
    QTest::newRow("chance of no item field")
        << fields + "Chance.JName=Drop1per\n"
        << "Cannot read the layout \"bad.txt\", line 3: \"JName\" is no item field";
}

void TestLayoutFile::faultsNameFileLineAndReason()
{
    QFETCH(QByteArray, bytes);
    const LayoutFile::ReadResult read = LayoutFile::parse(bytes, QStringLiteral("bad.txt"));
    QVERIFY(!read.ok);
    QTEST(read.error, "error");
}

// Every .txt file of the folder: the good ones read, each bad one with its own message.
void TestLayoutFile::readsFolder()
{
    // The folder and all that is written to it are removed when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // b.txt is written before a.txt, so the order A, B expected below cannot come from the order
    // of writing.
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("b.txt")), "Layout=B\nFields=ID,Name,JName\n"));
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("a.txt")), "Layout=A\nFields=ID,Name,JName,LV\n"));
    // Without a Layout line this is the one bad file; it must not keep the other two from being
    // read.
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("c.txt")), "Fields=ID,Name,JName\n"));
    // Another suffix than .txt: it must count neither as a layout nor as an error.
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("notes.md")), "not a layout"));
    const LayoutFile::FolderResult folder = LayoutFile::readFolder(dir.path());
    QCOMPARE(folder.layouts.size(), 2);
    QCOMPARE(folder.layouts[0].name, QStringLiteral("A"));
    QCOMPARE(folder.layouts[1].name, QStringLiteral("B"));
    QCOMPARE(folder.errors.size(), 1);
    QVERIFY2(folder.errors[0].contains(QStringLiteral("c.txt")), qPrintable(folder.errors[0]));
    QVERIFY(LayoutFile::readFolder(dir.filePath(QStringLiteral("missing"))).layouts.isEmpty());
    // A single file that is missing is a failed read, with a message that names it.
    const LayoutFile::ReadResult missing = LayoutFile::read(dir.filePath(QStringLiteral("gone.txt")));
    QVERIFY(!missing.ok);
    QVERIFY2(missing.error.contains(QStringLiteral("gone.txt")), qPrintable(missing.error));
}

QTEST_GUILESS_MAIN(TestLayoutFile)
#include "tst_layoutfile.moc"
