/*
 * Checks that a monster list is written back as the bytes it came from, except where a row was
 * added or edited. Most tests load bytes or build rows, change cells through StoreEdits, write the
 * list and compare the output with the expected bytes. Others give MonsterWriter::write() a device
 * that runs full, or save through General::SaveMonsterDatabase() into a temporary folder with
 * links and read-only entries. There the state of the folder after the save is checked as well as
 * the file that received the list.
 */
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "monster_db/monsterwriter.h"
#include "rows/liststore.h"
#include "support/faildevice.h"
#include "support/files.h"
#include "support/listfiles.h"
#include "support/storeedits.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using Rows = QList<QByteArrayList>;

namespace {

// Field k is "f" plus k and belongs to column k, so a row of 55 runs from "1001" to "f54", and a
// count of 58 adds f55, f56 and f57 as surplus.
QByteArrayList numberedFields(int count)
{
    QByteArrayList fields{"1001"};
    for (int k = 1; k < count; ++k)
        fields.append("f" + QByteArray::number(k));
    return fields;
}

// Takes the cells of each row and leaves out the surplus, so two lists that differ only in surplus
// fields give equal results. The written bytes have to be compared to see those.
Rows rowsOf(const ListStore &list)
{
    Rows rows;
    for (qsizetype row = 1; row <= list.count(); ++row) {
        rows.append(ListFiles::rowFields(list, row));
    }
    return rows;
}

// A failed check returns from this helper only. The calling test is marked as failed but goes on
// with whatever the list then holds.
void load(const QByteArray &bytes, ListStore &list)
{
    const DatabaseReader::LoadResult result = ListFiles::load(list, bytes);
    QVERIFY2(result.ok, qPrintable(result.error));
}

QByteArray write(const ListStore &list)
{
    return ListFiles::save(list);
}

// Differs from the list that save() writes in its fields, its comment and its CR LF line ends, so
// an untouched file cannot be taken for a saved one.
const QByteArray OldContent = "1001,OLD,OLD\r\n//kept comment\r\n";

} // namespace

// Writing the monster list back to mob_db.txt.
class tst_MonsterWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows_data();
    void rows();
    void roundTrip_data();
    void roundTrip();
    void largeFileEdits_data();
    void largeFileEdits();
    void deviceFails_data();
    void deviceFails();
    void deviceFull();
    void save_data();
    void save();
    void saveEmptyList_data();
    void saveEmptyList();
    void realFileRoundTrip();
};

// These rows are added in memory and have no line of a file behind them. They are written from
// their fields with CR LF, and with at least one comma even when there is only an ID.
void tst_MonsterWriter::rows_data()
{
    QTest::addColumn<QByteArrayList>("texts"); // one row each, added with the text only
    QTest::addColumn<int>("column");           // then set in row 1 when > 0
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("text only") << QByteArrayList{"1001"} << 0 << QByteArray() << QByteArray("1001,\r\n");
    QTest::newRow("empty text") << QByteArrayList{""} << 0 << QByteArray() << QByteArray(",\r\n");
    QTest::newRow("rows in list order") << QByteArrayList{"3", "1", "2"} << 0 << QByteArray()
                                        << QByteArray("3,\r\n1,\r\n2,\r\n");
    QTest::newRow("one sub-item") << QByteArrayList{"1001"} << 1 << QByteArray("PORING")
                                  << QByteArray("1001,PORING\r\n");
    // Setting the only sub-item to an empty value gives the same line as having none: the comma is
    // written once, not twice.
    QTest::newRow("one empty sub-item") << QByteArrayList{"1001"} << 1 << QByteArray() << QByteArray("1001,\r\n");
    // The columns skipped on the way to sub-item 3 are written as empty fields, which gives
    // "1001,,,x". The second row was not touched and is not widened to match.
    QTest::newRow("sub-item 3 set alone")
        << QByteArrayList{"1001", "1002"} << 3 << QByteArray("x") << QByteArray("1001,,,x\r\n1002,\r\n");
    QTest::newRow("sub-item 54") << QByteArrayList{"1001"} << 54 << QByteArray("last")
                                 << QByteArray("1001" + QByteArray(54, ',') + "last\r\n");
    // A comma in a value is written as it is, without quotes, so the line has one field more when
    // it is read again.
    QTest::newRow("comma typed") << QByteArrayList{"1001"} << 1 << QByteArray("a,b") << QByteArray("1001,a,b\r\n");
    // The value ends in a CR, which stays in front of the row's own CR LF. The writer neither
    // converts nor drops bytes that have a meaning in the file format.
    QTest::newRow("bytes as they are") << QByteArrayList{"\xff\x85"} << 2 << QByteArray("\x83\x5c\r")
                                       << QByteArray("\xff\x85,,\x83\x5c\r\r\n");
}

void tst_MonsterWriter::rows()
{
    QFETCH(QByteArrayList, texts);
    QFETCH(int, column);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, expected);
    ListStore list(MonsterFields::Count);
    for (const QByteArray &text : texts)
        StoreEdits::add(list, text);
    // Column 0 stands for no edit in this table, so a change of the ID cannot be tested here;
    // roundTrip() uses -1 for that and can edit column 0.
    if (column > 0)
        StoreEdits::setCell(list, 1, column, value);
    QCOMPARE(write(list), expected);
}

// The first rows are saved without an edit, with column -1. The reloaded column lists cells only,
// so for the surplus row it holds 55 fields although all 58 are in the file.
void tst_MonsterWriter::roundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("column"); // typed into row 1 after loading, when >= 0
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<Rows>("reloaded");

    // 55 fields fill a row, so the longer line has three left over, ",f55,f56,f57".
    const QByteArray f55 = numberedFields(55).join(',');
    const QByteArray f58 = numberedFields(58).join(',');
    const QByteArray sjis = "1001,SCORPION,\x83\x58\x83\x52\x81\x5b\x83\x73\x83\x49\x83\x93,\x83\x5c\x83\x7c";

    // A file that was not edited comes back byte for byte, whatever its line ends.
    QTest::newRow("short rows") << QByteArray("1,a\n2,b,c\n3") << -1 << QByteArray() << QByteArray("1,a\n2,b,c\n3")
                                << Rows{{"1", "a"}, {"2", "b", "c"}, {"3"}};
    // A loaded line without a comma stays without one. Only a row written from its fields gets the
    // comma that rows() expects.
    QTest::newRow("only an ID") << QByteArray("1001") << -1 << QByteArray() << QByteArray("1001") << Rows{{"1001"}};
    QTest::newRow("ID and one comma") << QByteArray("1001,\r\n") << -1 << QByteArray() << QByteArray("1001,\r\n")
                                      << Rows{{"1001", ""}};
    QTest::newRow("10 commas, not padded")
        << QByteArray("1,2,3,4,5,6,7,8,9,10,") << -1 << QByteArray() << QByteArray("1,2,3,4,5,6,7,8,9,10,")
        << Rows{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", ""}};
    QTest::newRow("55 fields") << f55 + '\n' << -1 << QByteArray() << f55 + "\n" << Rows{numberedFields(55)};
    QTest::newRow("surplus fields") << f58 << -1 << QByteArray() << f58 << Rows{numberedFields(55)};
    QTest::newRow("non-UTF-8 bytes") << sjis + "\n1002,\xff\xfe\x85\x80" << -1 << QByteArray()
                                     << sjis + "\n1002,\xff\xfe\x85\x80"
                                     << Rows{sjis.split(','), {"1002", "\xff\xfe\x85\x80"}};
    QTest::newRow("comments, empty lines and mixed line ends kept")
        << QByteArray("//head\n1\r\n\r\n2\r//x\n3") << -1 << QByteArray() << QByteArray("//head\n1\r\n\r\n2\r//x\n3")
        << Rows{{"1"}, {"2"}, {"3"}};
    QTest::newRow("comments only") << QByteArray("//only a comment\n") << -1 << QByteArray()
                                   << QByteArray("//only a comment\n") << Rows{};
    // Two CRs in a row are an empty line and must both come back, which would fail if a CR counted
    // only together with an LF.
    QTest::newRow("CR line ends") << QByteArray("//a\r1,x\r\r//b\r2,y\r//c\r") << -1 << QByteArray()
                                  << QByteArray("//a\r1,x\r\r//b\r2,y\r//c\r") << Rows{{"1", "x"}, {"2", "y"}};
    QTest::newRow("empty lines first and last")
        << QByteArray("\n\n1,x\n\n\n") << -1 << QByteArray() << QByteArray("\n\n1,x\n\n\n") << Rows{{"1", "x"}};
    QTest::newRow("commented-out record between")
        << QByteArray("1,a\r\n//2,b\r\n3,c\r\n") << -1 << QByteArray() << QByteArray("1,a\r\n//2,b\r\n3,c\r\n")
        << Rows{{"1", "a"}, {"3", "c"}};

    // An edited row is written from its fields, with its own line end.
    QTest::newRow("surplus kept through an edit")
        << f58 << 54 << QByteArray("X") << QByteArray(f55).replace("f54", "X") + ",f55,f56,f57"
        << Rows{QByteArrayList(numberedFields(54)) << "X"};
    // Cell 1 becomes "x,y" and the line "1001,x,y,b". Read again it has four fields, and "b" has
    // moved from column 2 to column 3.
    QTest::newRow("comma typed into a cell") << QByteArray("1001,a,b") << 1 << QByteArray("x,y")
                                             << QByteArray("1001,x,y,b") << Rows{{"1001", "x", "y", "b"}};
    // The row has no sub-items, so the edited line gets its closing comma: "10,01" is written as
    // "10,01," and reads back as three fields, the last one empty.
    QTest::newRow("comma typed into the ID")
        << QByteArray("1001") << 0 << QByteArray("10,01") << QByteArray("10,01,") << Rows{{"10", "01", ""}};
    // The edited row keeps its LF and the other row its CR LF, so an edit must not bring the line
    // ends of a file into line with each other.
    QTest::newRow("edit keeps the lines around and the line ends")
        << QByteArray("//h\n1,a\n//c\n2,b\r\n//t\n") << 1 << QByteArray("A")
        << QByteArray("//h\n1,A\n//c\n2,b\r\n//t\n") << Rows{{"1", "A"}, {"2", "b"}};
    // Only row 1 is written anew, as "7,". Row 2 has no comma either, but it is copied from the
    // file and stays "2".
    QTest::newRow("edited ID alone gets its comma, only that row")
        << QByteArray("1\n2\n") << 0 << QByteArray("7") << QByteArray("7,\n2\n") << Rows{{"7", ""}, {"2"}};
}

void tst_MonsterWriter::roundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(int, column);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, saved);
    QFETCH(Rows, reloaded);

    ListStore list(MonsterFields::Count);
    load(file, list);
    if (column >= 0)
        StoreEdits::setCell(list, 1, column, value);
    QCOMPARE(write(list), saved);

    // The saved bytes go into a fresh list, so the comparison rests on the file alone and not on
    // edits that the first list still remembers.
    ListStore again(MonsterFields::Count);
    load(saved, again);
    QCOMPARE(rowsOf(again), reloaded);
    // Saving what was loaded gives the same bytes again.
    QCOMPARE(write(again), saved);
}

// The rows differ in how edited and copied lines alternate: one long run, a run cut in two, edits
// at both ends, short runs all through the file, and edited rows with nothing copied between them.
void tst_MonsterWriter::largeFileEdits_data()
{
    QTest::addColumn<QList<int>>("edited"); // rows whose Name is typed anew

    QTest::newRow("none") << QList<int>();
    QTest::newRow("one in the middle") << QList<int>{9000};
    QTest::newRow("the first and the last") << QList<int>{1, 20000};
    // The lambda is called on the spot and yields 1, 98, 195 and so on up to 19983, 207 rows in
    // all.
    QTest::newRow("every 97th") << [] {
        QList<int> rows;
        for (int row = 1; row <= 20000; row += 97)
            rows.append(row);
        return rows;
    }();
    QTest::newRow("a run of neighbours") << QList<int>{500, 501, 502, 503};
}

// Megabytes of rows, most of them written straight from the file's bytes in long runs,
// the edited ones between them from their fields: every byte comes out once, in order.
void tst_MonsterWriter::largeFileEdits()
{
    QFETCH(QList<int>, edited);
    QList<QByteArray> lines;
    // Lines vary in length and line end so that a wrong offset cannot go unnoticed. Row 700 is
    // "1700,NAME700,JNAME," with no x, an LF and then a comment line, which is kept in the same
    // entry so that lines[row - 1] always starts with the record.
    for (int row = 1; row <= 20000; ++row)
        lines.append(QByteArray::number(1000 + row) + ",NAME" + QByteArray::number(row) + ",JNAME,"
                     + QByteArray(row % 50, 'x') + (row % 3 == 0 ? "\r\n" : "\n") + (row % 700 == 0 ? "//c\n" : ""));
    ListStore list(MonsterFields::Count);
    load("//head\n" + lines.join() + "//tail\n", list);
    QCOMPARE(list.count(), qsizetype(20000));
    // as_const keeps the loop from detaching the fetched list. Each edit is made twice, in the
    // store and in the expected text, so both must use the same new name.
    for (int row : std::as_const(edited)) {
        StoreEdits::setCell(list, row, 1, "EDITED" + QByteArray::number(row));
        lines[row - 1].replace("NAME" + QByteArray::number(row) + ',', "EDITED" + QByteArray::number(row) + ',');
    }
    QCOMPARE(write(list), "//head\n" + lines.join() + "//tail\n");
}

// A line of 55 numbered fields is 212 bytes with its LF, so 100 bytes end inside the first one.
// The last capacity lets a megabyte and 17 bytes through before the failure.
void tst_MonsterWriter::deviceFails_data()
{
    QTest::addColumn<qint64>("capacity");
    QTest::newRow("nothing fits") << qint64(0);
    QTest::newRow("part of a line") << qint64(100);
    QTest::newRow("after the first megabyte") << qint64((1 << 20) + 17);
}

void tst_MonsterWriter::deviceFails()
{
    QFETCH(qint64, capacity);
    ListStore list(MonsterFields::Count);
    QByteArray file;
    // At least 3 MiB, well above the largest capacity, so the device runs full in each row of the
    // table.
    while (file.size() < (3 << 20))
        file += numberedFields(55).join(',') + '\n';
    load(file, list);
    FailDevice device(capacity);
    // Unbuffered, so that bytes go to the device at once and a refusal shows during the write.
    QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const FileResult written = MonsterWriter::write(device, list);
    QVERIFY(!written.ok);
    // The C library's text for ENOSPC: the device's own reason has to come through, not a general
    // one.
    QCOMPARE(written.error, QStringLiteral("No space left on device"));
    QVERIFY(device.written.size() <= capacity);
}

// On Linux /dev/full opens like a file and refuses writes as if the disk were full, which tests
// the failure on a real file handle. Only the presence of a message is checked here, not its
// wording.
void tst_MonsterWriter::deviceFull()
{
    QFile full(QStringLiteral("/dev/full"));
    if (!full.exists())
        QSKIP("no /dev/full here");
    QVERIFY(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    ListStore list(MonsterFields::Count);
    load("1001,a\n1002,b\n", list);
    const FileResult written = MonsterWriter::write(full, list);
    QVERIFY(!written.ok);
    QVERIFY(!written.error.isEmpty());
}

void tst_MonsterWriter::save_data()
{
    // Relative to a temporary folder that holds "old.txt" and "locked.txt" (OldContent, the
    // second read-only), "dir/", "ro/" (no write permission, holding "ro/old.txt"), and
    // links: "link.txt" -> "old.txt", "chain.txt" -> "link.txt", "dangling.txt" ->
    // "dir/new.txt", "updir/up.txt" -> "../old.txt", "dirlink" -> "dir".
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("receiver"); // the file that must then hold the list
    QTest::addColumn<bool>("needsPermissions");

    QTest::newRow("new file") << QStringLiteral("new.txt") << true << QStringLiteral("new.txt") << false;
    QTest::newRow("over an existing file") << QStringLiteral("old.txt") << true << QStringLiteral("old.txt") << false;
    QTest::newRow("symlink") << QStringLiteral("link.txt") << true << QStringLiteral("old.txt") << false;
    QTest::newRow("chain of symlinks") << QStringLiteral("chain.txt") << true << QStringLiteral("old.txt") << false;
    QTest::newRow("relative symlink in another folder")
        << QStringLiteral("updir/up.txt") << true << QStringLiteral("old.txt") << false;
    // The link's target does not exist yet. The save has to create "dir/new.txt" through the link
    // and leave the link in place.
    QTest::newRow("dangling symlink") << QStringLiteral("dangling.txt") << true << QStringLiteral("dir/new.txt")
                                      << false;
    QTest::newRow("path under a file") << QStringLiteral("old.txt/x.txt") << false << QString() << false;
    QTest::newRow("missing folder") << QStringLiteral("nowhere/x.txt") << false << QString() << false;
    QTest::newRow("onto a folder") << QStringLiteral("dir") << false << QString() << false;
    QTest::newRow("symlink to a folder") << QStringLiteral("dirlink") << false << QString() << false;
    // The folder is writable, so putting a new file in the place of this one would work. The
    // refusal has to come from the permissions of the file itself.
    QTest::newRow("read-only file") << QStringLiteral("locked.txt") << false << QString() << true;
    QTest::newRow("read-only folder, new file") << QStringLiteral("ro/new.txt") << false << QString() << true;
    // The file may be written, its folder not: it is written in place.
    QTest::newRow("read-only folder, existing file")
        << QStringLiteral("ro/old.txt") << true << QStringLiteral("ro/old.txt") << true;
}

void tst_MonsterWriter::save()
{
    QFETCH(QString, target);
    QFETCH(bool, ok);
    QFETCH(QString, receiver);
    QFETCH(bool, needsPermissions);
    if (needsPermissions && geteuid() == 0)
        QSKIP("permissions do not apply to root; \"path under a file\" covers the failure");

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QDir dir(temp.path());
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("old.txt")), OldContent));
    QVERIFY(dir.mkdir(QStringLiteral("dir")));
    QVERIFY(dir.mkdir(QStringLiteral("updir")));
    QVERIFY(dir.mkdir(QStringLiteral("ro")));
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("ro/old.txt")), OldContent));
    // The folder loses its write permission only after "ro/old.txt" is in it; the other way round
    // the file could not be created.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("ro")), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QVERIFY(QFile::link(QStringLiteral("old.txt"), dir.filePath(QStringLiteral("link.txt"))));
    QVERIFY(QFile::link(QStringLiteral("link.txt"), dir.filePath(QStringLiteral("chain.txt"))));
    QVERIFY(QFile::link(QStringLiteral("dir/new.txt"), dir.filePath(QStringLiteral("dangling.txt"))));
    // A relative link target is resolved from the folder of the link, so "../old.txt" leads from
    // "updir" to the file at the top.
    QVERIFY(QFile::link(QStringLiteral("../old.txt"), dir.filePath(QStringLiteral("updir/up.txt"))));
    QVERIFY(QFile::link(QStringLiteral("dir"), dir.filePath(QStringLiteral("dirlink"))));
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("locked.txt")), OldContent));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked.txt")), QFileDevice::ReadOwner));
    // Without write permission on "ro" its file could not be deleted with the temporary folder.
    // The guard is declared after temp and so runs before temp is destroyed, also when a check
    // returns early.
    const auto restore = qScopeGuard([&dir] {
        QFile::setPermissions(dir.filePath(QStringLiteral("ro")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // Taken after the set-up and before the save. QDir::System is needed for the dangling link,
    // which would otherwise be missing from the listing.
    const QStringList before = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    // Has to be asked before the save, because a successful one leaves the receiver in place in
    // either case.
    const bool receivedBefore = !receiver.isEmpty() && QFileInfo::exists(dir.filePath(receiver));

    ListStore list(MonsterFields::Count);
    load("1001,NEW\n1002", list);
    const QString fileName = dir.filePath(target);
    const SafeSave::SaveResult result = General::SaveMonsterDatabase(fileName, list);
    QCOMPARE(result.ok, ok);
    const QByteArray saved = "1001,NEW\n1002"; // as it was read
    if (ok) {
        QVERIFY(result.error.isEmpty());
        QCOMPARE(TestFiles::read(dir.filePath(receiver)), saved);
        // Links stay links, pointing where they did.
        for (const char *link : {"link.txt", "chain.txt", "dangling.txt", "updir/up.txt"})
            QVERIFY2(QFileInfo(dir.filePath(QLatin1String(link))).isSymLink(), link);
        // The chain must still lead to "link.txt" and not straight to "old.txt": the links are
        // followed for the save but not rewritten.
        QCOMPARE(QFile::symLinkTarget(dir.filePath(QStringLiteral("chain.txt"))),
                 dir.filePath(QStringLiteral("link.txt")));
    } else {
        // The message has to hold the full path and more than 12 further characters, so a bare
        // file name does not pass as a reason.
        QVERIFY2(result.error.contains(fileName), qPrintable(result.error));
        QVERIFY2(result.error.size() > fileName.size() + 12, qPrintable(result.error));
    }
    // Whatever did not receive the list is as it was, and nothing was left behind.
    if (receiver != QLatin1String("old.txt"))
        QCOMPARE(TestFiles::read(dir.filePath(QStringLiteral("old.txt"))), OldContent);
    if (receiver != QLatin1String("ro/old.txt"))
        QCOMPARE(TestFiles::read(dir.filePath(QStringLiteral("ro/old.txt"))), OldContent);
    // "locked.txt" receives the list in none of the rows, so it is checked without a condition.
    QCOMPARE(TestFiles::read(dir.filePath(QStringLiteral("locked.txt"))), OldContent);
    QStringList after = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    QStringList expectedAfter = before;
    // Only "new.txt" adds a name at the top level. For the dangling link the receiver differs from
    // the target and appears in "dir", which is checked further down, and "ro/old.txt" was there
    // before.
    if (receiver == target && !receivedBefore)
        expectedAfter.append(receiver);
    after.sort();
    expectedAfter.sort();
    QCOMPARE(after, expectedAfter);
    QCOMPARE(QDir(dir.filePath(QStringLiteral("dir"))).entryList(QDir::Files | QDir::System),
             receiver == QLatin1String("dir/new.txt") ? QStringList{QStringLiteral("new.txt")} : QStringList{});
    // Hidden files are listed too, so a temporary file left over from a save that could not finish
    // would show up.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("ro"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("old.txt")});
}

void tst_MonsterWriter::saveEmptyList_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file") << false;
    QTest::newRow("over an existing file") << true;
}

// The list was not loaded from the old file, so nothing of that file, its comment included, may
// survive: the result is an existing file of zero bytes, not a missing one and not a refusal.
void tst_MonsterWriter::saveEmptyList()
{
    QFETCH(bool, existing);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString fileName = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    if (existing)
        QVERIFY(TestFiles::write(fileName, OldContent));
    const ListStore list(MonsterFields::Count);
    const SafeSave::SaveResult result = General::SaveMonsterDatabase(fileName, list);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(QFileInfo(fileName).isFile());
    QCOMPARE(TestFiles::read(fileName), QByteArray(""));
}

void tst_MonsterWriter::realFileRoundTrip()
{
    const QString path = QStringLiteral(ZORVANE_SHARED_DATA "/mob_db.txt");
    if (!QFile::exists(path))
        QSKIP("the shared data folder is not here");
    // Saved unedited, the real file comes back byte for byte, comments and LF line ends too.
    const QByteArray expected = TestFiles::read(path);

    ListStore list(MonsterFields::Count);
    const DatabaseReader::LoadResult loaded = General::LoadMonsterDatabase(path, list);
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    // The save goes to a temporary folder, so the shared file itself is only read.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString copy = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    const SafeSave::SaveResult saved = General::SaveMonsterDatabase(copy, list);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QCOMPARE(TestFiles::read(copy), expected);

    // And the copy loads to the same rows.
    ListStore again(MonsterFields::Count);
    QVERIFY(General::LoadMonsterDatabase(copy, again).ok);
    // Equal bytes were checked above; this adds that a list loaded from the copy has the same
    // cells in the same order.
    QCOMPARE(rowsOf(again), rowsOf(list));
}

QTEST_GUILESS_MAIN(tst_MonsterWriter)
#include "tst_monsterwriter.moc"
