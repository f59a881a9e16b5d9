/*
 * Checks how item database text becomes rows of a ListStore: where lines end, which lines are
 * dropped as comments and how the first three comma-separated fields fill the cells. The
 * table-driven test feeds bytes through a QBuffer, while the other two load by path, one from a
 * folder that cannot be read as a file and one from a shared database if it is there. Lists are
 * turned into plain rows first, so that expected and actual content compare as a whole.
 */
#include "item_db/itemloader.h"
#include "rows/liststore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Loading item_db.txt into the three-column item list.
class tst_ItemLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void failedLoadLeavesListAlone();
    void realItemDatabase();
};

namespace {

using Rows = QList<QStringList>;

// The cells of one row; the table's literals are UTF-8.
QStringList row(QAnyStringView id, QAnyStringView name = {}, QAnyStringView jname = {})
{
    // A left-out cell becomes a null string, which compares equal to an empty one, so row("501")
    // matches both "501" and "501,".
    return {id.toString(), name.toString(), jname.toString()};
}

Rows cellsOf(const ListStore &list)
{
    Rows rows;
    // Rows are numbered from 1 up to and including count(), while columns start at 0.
    for (qsizetype r = 1; r <= list.count(); ++r)
        rows.append(row(list.cellText(r, 0), list.cellText(r, 1), list.cellText(r, 2)));
    return rows;
}

} // namespace

void tst_ItemLoader::lines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Rows>("rows");

    // The line for 502 looks like a record, but two slashes at its very start make it a comment.
    QTest::newRow("comment lines give no row")
        << QByteArray("//ID,Name,Jname\n501,Red_Potion,Red\n//502,x,y\n") << Rows{row("501", "Red_Potion", "Red")};
    QTest::newRow("only comments") << QByteArray("//a\r\n//b,c,d") << Rows{};
    QTest::newRow("a single slash is data") << QByteArray("/501,a,b") << Rows{row("/501", "a", "b")};
    // The slashes count only as the first two characters; after a space the line is data, and the
    // space stays in the cell.
    QTest::newRow("space before the slashes") << QByteArray(" //note\n") << Rows{row(" //note")};
    QTest::newRow("space before the slashes, with commas")
        << QByteArray(" //501,a,b,c") << Rows{row(" //501", "a", "b")};
    // An empty line is not skipped but gives a row of three empty cells, so this input makes three
    // rows.
    QTest::newRow("empty line") << QByteArray("501,a,b\n\n502,c,d\n")
                                << Rows{row("501", "a", "b"), row(""), row("502", "c", "d")};
    QTest::newRow("only an empty line") << QByteArray("\n") << Rows{row("")};
    QTest::newRow("one character") << QByteArray("x") << Rows{row("x")};
    QTest::newRow("no comma") << QByteArray("Red_Potion") << Rows{row("Red_Potion")};
    QTest::newRow("one comma") << QByteArray("501,Red_Potion") << Rows{row("501", "Red_Potion")};
    QTest::newRow("one comma at the end") << QByteArray("501,") << Rows{row("501")};
    QTest::newRow("two commas") << QByteArray("501,Red_Potion,Red Potion")
                                << Rows{row("501", "Red_Potion", "Red Potion")};
    QTest::newRow("three commas") << QByteArray("501,a,b,") << Rows{row("501", "a", "b")};
    // Whatever follows the third comma is dropped, so the commas inside the script block do no
    // harm.
    QTest::newRow("many commas and script blocks")
        << QByteArray("501,Red_Potion,RP,0,50,,70,,,,,10477567,2,,,,,,{ itemheal rand(45,64),0; },{}")
        << Rows{row("501", "Red_Potion", "RP")};
    // Braces do not protect a comma: the fields are "1", "{ a", "b }" and "c", and the fourth is
    // dropped.
    QTest::newRow("a comma inside braces still ends a field")
        << QByteArray("1,{ a,b },c") << Rows{row("1", "{ a", "b }")};
    QTest::newRow("leading comma") << QByteArray(",Red_Potion,RP") << Rows{row("", "Red_Potion", "RP")};
    QTest::newRow("two commas in a row") << QByteArray("501,,RP,x") << Rows{row("501", "", "RP")};
    QTest::newRow("only commas") << QByteArray(",,,,") << Rows{row("")};
    QTest::newRow("spaces and tabs kept")
        << QByteArray(" 501 ,\tRed Potion , RP ,x") << Rows{row(" 501 ", "\tRed Potion ", " RP ")};
    QTest::newRow("CR LF") << QByteArray("501,a,b\r\n502,c,d\r\n") << Rows{row("501", "a", "b"), row("502", "c", "d")};
    QTest::newRow("CR alone") << QByteArray("501,a,b\r502,c,d\r") << Rows{row("501", "a", "b"), row("502", "c", "d")};
    QTest::newRow("LF alone") << QByteArray("501,a,b\n502,c,d\n") << Rows{row("501", "a", "b"), row("502", "c", "d")};
    // CR LF counts as a single line end; taken as two, it would put an empty row after "1".
    QTest::newRow("mixed line ends") << QByteArray("1\r\n2\r3\n4") << Rows{row("1"), row("2"), row("3"), row("4")};
    // The first CR ends "1" and the CR LF after it ends an empty line.
    QTest::newRow("CR CR LF is an empty line between") << QByteArray("1\r\r\n2") << Rows{row("1"), row(""), row("2")};
    // In this order the two characters are separate line ends, unlike CR LF.
    QTest::newRow("LF CR is an empty line between") << QByteArray("1\n\r2") << Rows{row("1"), row(""), row("2")};
    QTest::newRow("last line without line end")
        << QByteArray("501,a,b\r\n502,c,d") << Rows{row("501", "a", "b"), row("502", "c", "d")};
    // The ID is not a key in the list: both rows for 501 stay, and neither replaces the other.
    QTest::newRow("same ID twice, in file order")
        << QByteArray("501,First,f\n501,Second,s\n") << Rows{row("501", "First", "f"), row("501", "Second", "s")};
    // No bytes give no row, whereas a lone line feed, tested above, gives one.
    QTest::newRow("empty file") << QByteArray() << Rows{};
}

void tst_ItemLoader::lines()
{
    QFETCH(QByteArray, file);
    QFETCH(Rows, rows);

    // The buffer reads from the byte array itself, which therefore has to outlive it.
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    ListStore list(3);
    const DatabaseReader::LoadResult result = General::LoadItemDatabase(buffer, QStringLiteral("item_db.txt"), list);

    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.count, rows.size());
    // The size covers the whole input in bytes, comment lines and line ends included, while the
    // count covers rows only.
    QCOMPARE(result.size, file.size());
    QCOMPARE(cellsOf(list), rows);
    // The first cell plus two sub-items make the three columns, even for a line without a comma
    // such as "x".
    for (qsizetype r = 1; r <= list.count(); ++r)
        QCOMPARE(list.subItemCount(r), 2);
}

void tst_ItemLoader::failedLoadLeavesListAlone()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("item_db.txt"));
    // A folder in the file's place exists but cannot be read as a file, which makes the load fail
    // without depending on access rights.
    QVERIFY(QDir().mkpath(folder));

    ListStore list(3);
    const DatabaseReader::LoadResult result = General::LoadItemDatabase(folder, list);

    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QDir::toNativeSeparators(folder)), qPrintable(result.error));
    QCOMPARE(list.count(), 0);
}

void tst_ItemLoader::realItemDatabase()
{
    // The macro has to expand to a string literal, since it is joined with the file name at
    // compile time.
    const QString path = QStringLiteral(ZORVANE_SHARED_DATA "/item_db.txt");
    // QSKIP leaves the test here, so a machine without the data reports a skip and not a failure.
    if (!QFile::exists(path))
        QSKIP("the shared data folder is not here");

    ListStore list(3);
    const DatabaseReader::LoadResult result = General::LoadItemDatabase(path, list);
    QVERIFY2(result.ok, qPrintable(result.error));

    // 1,513 item lines and 46 empty lines; the 2 comment lines give no row.
    QCOMPARE(list.count(), 1513 + 46);
    QCOMPARE(result.count, list.count());
    QCOMPARE(result.size, QFileInfo(path).size());
    const Rows cells = cellsOf(list);
    QCOMPARE(cells.first(), row("501", "Red_Potion", QStringLiteral("赤ポーション")));
    QCOMPARE(cells.last(), row("11002", "Unknown_Item", QStringLiteral("小説")));
    // The empty lines are found again as rows whose three cells are all empty, which ties the 46
    // in the total to actual content.
    QCOMPARE(cells.count(row("")), 46);
}

QTEST_GUILESS_MAIN(tst_ItemLoader)
#include "tst_itemloader.moc"
