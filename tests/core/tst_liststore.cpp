/*
 * Fills a ListStore with rows, edits them, and compares cells, whole lines, surplus and signals
 * with values worked out by hand or by a plain list of fields. Loaded rows go through a RowBlock
 * into the store, while single edits go through StoreEdits, and the two paths are expected to
 * signal differently. The store counts rows from 1; column 0 is a row's text and the sub-items
 * follow from column 1. The last test puts a ListModel on top, whose rows count from 0, and checks
 * that store signals become the right model signals.
 */
#include "files/general.h"
#include "files/linereader.h"
#include "list_view/listmodel.h"
#include "rows/liststore.h"
#include "support/listfiles.h"
#include "support/storeedits.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using Rows = QList<QByteArrayList>;

namespace {

// More fields than any line loaded with this limit has, so such rows have no surplus. Tests that
// need surplus pass a limit of 2, 3 or 6 instead.
constexpr int Columns = 55;

// A list filled the way the loader fills it: one block of file bytes, each line split at
// commas into at most maxFields fields, the rest kept as surplus.
void loadLines(ListStore &list, const QByteArrayList &lines, int maxFields = Columns)
{
    // Spans are kept as offsets, not pointers, because bytes may move while it grows. The lines
    // "1,a" and "2" give the bytes "1,a\n2\n" and the spans {0,3} and {4,5}; the line end lies
    // outside each span.
    QByteArray bytes;
    QList<std::pair<qsizetype, qsizetype>> spans;
    for (const QByteArray &line : lines) {
        spans.append({bytes.size(), bytes.size() + line.size()});
        bytes += line + '\n';
    }
    // The block is made only once bytes is complete, since the spans refer to positions in the
    // finished text.
    RowBlock block(bytes, maxFields);
    for (const auto &[begin, end] : spans)
        block.addLine(begin, end, true);
    // The block is moved into the list and must not be used after this.
    list.add(std::move(block));
}

using ListFiles::rowFields;

// Every row against the expected fields, surplus and whole line.
void compareRows(const ListStore &list, const Rows &expected, const QByteArrayList &surplus)
{
    // The count is checked first because the loop indexes expected and surplus by the list's own
    // row numbers.
    QCOMPARE(list.count(), expected.size());
    for (qsizetype row = 1; row <= list.count(); ++row) {
        // Store rows start at 1, the expected lists at 0.
        const QByteArrayList &fields = expected[row - 1];
        QCOMPARE(rowFields(list, row), fields);
        QCOMPARE(list.subItemCount(row), fields.size() - 1);
        QCOMPARE(list.surplus(row).toByteArray(), surplus[row - 1]);
        // The surplus brings its own leading comma, so it is appended without one: the fields 1,
        // a, B and the surplus ",x,y" give "1,a,B,x,y".
        QCOMPARE(list.line(row).toByteArray(), fields.join(',') + surplus[row - 1]);
        // The first column past the last field must read as empty even when the row has surplus,
        // which belongs to the line but to no cell.
        QVERIFY(list.cell(row, int(fields.size())).isEmpty());
    }
}

} // namespace

// The row store behind both lists: rows, sub-items, selection.
class tst_ListStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each private slot as a test; a slot ending in _data fills the table for the
    // slot of the same name, which then runs once for each row of the table.
    void addsRows_data();
    void addsRows();
    void setSubItemBeyondCount();
    void readBeyondCount_data();
    void readBeyondCount();
    void clear();
    void edit_data();
    void edit();
    void commaInCellStaysOneCell_data();
    void commaInCellStaysOneCell();
    void repeatedEditsOfOneRow();
    void editsMatchPlainModel();
    void addTextOfOwnRow();
    void bytesAsRead_data();
    void bytesAsRead();
    void cellTextUsesCodec();
    void codecChangeSignalsOnce();
    void codecRoundTrip_data();
    void codecRoundTrip();
    void model_data();
    void model();
};

// One row is added both ways because the row count alone can't tell the paths apart: only the
// signals differ between "one add" and "block of one".
void tst_ListStore::addsRows_data()
{
    QTest::addColumn<bool>("bulk");
    QTest::addColumn<int>("rows");
    QTest::newRow("one add") << false << 1;
    QTest::newRow("three adds") << false << 3;
    QTest::newRow("block of three") << true << 3;
    QTest::newRow("block of one") << true << 1;
}

void tst_ListStore::addsRows()
{
    QFETCH(bool, bulk);
    QFETCH(int, rows);
    ListStore list(Columns);
    // Both spies must exist before the first row arrives, as a spy records only what is emitted
    // after it is made.
    QSignalSpy appended(&list, &ListStore::rowsAppended);
    QSignalSpy edited(&list, &ListStore::edited);
    QByteArrayList lines;
    for (int i = 1; i <= rows; ++i)
        lines.append(QByteArray::number(1000 + i));
    if (bulk) {
        loadLines(list, lines);
    } else {
        // Adding gives back the number of the new row, so the first add into an empty list returns
        // 1.
        for (int i = 0; i < rows; ++i)
            QCOMPARE(StoreEdits::add(list, lines[i]), qsizetype(i + 1));
    }
    QCOMPARE(list.count(), qsizetype(rows));
    for (int i = 1; i <= rows; ++i)
        QCOMPARE(list.text(i), lines[i - 1]);
    // A loader's block arrives as rows appended; a row added on its own is an edit.
    QCOMPARE(appended.count(), bulk ? 1 : 0);
    QCOMPARE(edited.count(), bulk ? 0 : rows);
    if (bulk) {
        // The signal carries the first and last new row, both inclusive: a block of three gives 1
        // and 3, a block of one gives 1 and 1.
        QCOMPARE(appended.first().first().value<qsizetype>(), qsizetype(1));
        QCOMPARE(appended.first().last().value<qsizetype>(), qsizetype(rows));
    }
}

// Writing past a row's last sub-item grows the row. The gap is filled with empty cells, and the
// whole step is still a single change of a single row.
void tst_ListStore::setSubItemBeyondCount()
{
    ListStore list(Columns);
    loadLines(list, {"0,zero", "1001,a,b,c,d", "2,two"});
    QCOMPARE(list.subItemCount(2), 4);
    QSignalSpy changes(&list, &ListStore::rowsChanged);
    StoreEdits::setCell(list, 2, 10, "ten");
    QCOMPARE(list.subItemCount(2), 10);
    // Sub-items 5 to 9 come into being empty, so six commas stand between "d" and "ten" in the
    // joined line.
    QCOMPARE(rowFields(list, 2), QByteArrayList({"1001", "a", "b", "c", "d", "", "", "", "", "", "ten"}));
    QCOMPARE(list.line(2), "1001,a,b,c,d,,,,,,ten");
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).value<qsizetype>(), qsizetype(2));
    // The neighbours keep their bytes.
    QCOMPARE(list.line(1), "0,zero");
    QCOMPARE(list.line(3), "2,two");

    // An empty value still makes the row carry that many sub-items.
    StoreEdits::setCell(list, 3, 3, "");
    QCOMPARE(list.subItemCount(3), 3);
    QCOMPARE(list.line(3), "2,two,,");
}

// Covers a row with no sub-items, the column just past the last one, the highest column the limit
// of 55 allows (54), and a column beyond that limit.
void tst_ListStore::readBeyondCount_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("column");
    QTest::newRow("sub-item 2 of none") << QByteArray("1001") << 2;
    QTest::newRow("sub-item 1 of none") << QByteArray("1001") << 1;
    QTest::newRow("sub-item 5 of 4") << QByteArray("1,a,b,c,d") << 5;
    QTest::newRow("column 54 of 10") << QByteArray("1,2,3,4,5,6,7,8,9,10,11") << 54;
    QTest::newRow("past the columns") << QByteArray("1,a") << 200;
}

void tst_ListStore::readBeyondCount()
{
    QFETCH(QByteArray, line);
    QFETCH(int, column);
    ListStore list(Columns);
    loadLines(list, {line});
    // Raw bytes and decoded text are both asked for, since either read must give an empty result
    // rather than fail or grow the row.
    QVERIFY(list.cell(1, column).isEmpty());
    QVERIFY(list.cellText(1, column).isEmpty());
    // Reading adds nothing.
    QCOMPARE(list.line(1), line);
}

void tst_ListStore::clear()
{
    ListStore list(Columns);
    loadLines(list, {"1,a", "2,b"});
    QSignalSpy before(&list, &ListStore::aboutToClear);
    QSignalSpy after(&list, &ListStore::cleared);
    // The lambda runs while aboutToClear is being emitted, so it proves that listeners can still
    // read both rows at that moment. The count after clear() could not show this.
    connect(&list, &ListStore::aboutToClear, this, [&list] { QCOMPARE(list.count(), qsizetype(2)); });
    list.clear();
    QCOMPARE(before.count(), 1);
    QCOMPARE(after.count(), 1);
    QCOMPARE(list.count(), qsizetype(0));
    // The emptied list stays usable, and its row numbers start again at 1.
    StoreEdits::add(list, "3");
    QCOMPARE(list.text(1), "3");
}

// Each table row gives one edit of the middle row of three. When fields is not empty the whole row
// is replaced and column and value are ignored. With a limit of 3, "1,a,b,x,y" splits into 1, a, b
// and the surplus ",x,y", which must outlive every kind of edit.
void tst_ListStore::edit_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("maxFields");
    QTest::addColumn<QByteArrayList>("fields"); // setFields when not empty
    QTest::addColumn<int>("column");            // else setCell of this column
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::addColumn<QByteArray>("surplus");

    QTest::newRow("cell in the middle") << QByteArray("1,a,b,c") << Columns << QByteArrayList() << 2
                                        << QByteArray("BBBB") << QByteArrayList({"1", "a", "BBBB", "c"})
                                        << QByteArray();
    QTest::newRow("cell emptied") << QByteArray("1,a,b,c") << Columns << QByteArrayList() << 1 << QByteArray()
                                  << QByteArrayList({"1", "", "b", "c"}) << QByteArray();
    QTest::newRow("text") << QByteArray("1,a,b") << Columns << QByteArrayList() << 0 << QByteArray("1001")
                          << QByteArrayList({"1001", "a", "b"}) << QByteArray();
    QTest::newRow("last cell of a row with surplus")
        << QByteArray("1,a,b,x,y") << 3 << QByteArrayList() << 2 << QByteArray("B") << QByteArrayList({"1", "a", "B"})
        << QByteArray(",x,y");
    QTest::newRow("text of a row with surplus")
        << QByteArray("1,a,b,x,y") << 3 << QByteArrayList() << 0 << QByteArray("") << QByteArrayList({"", "a", "b"})
        << QByteArray(",x,y");
    QTest::newRow("whole row, same count") << QByteArray("1,a,b") << Columns << QByteArrayList({"2", "cc", "dd"}) << 0
                                           << QByteArray() << QByteArrayList({"2", "cc", "dd"}) << QByteArray();
    QTest::newRow("whole row, longer") << QByteArray("1") << Columns << QByteArrayList({"2", "x", "", "y"}) << 0
                                       << QByteArray() << QByteArrayList({"2", "x", "", "y"}) << QByteArray();
    // Replacing with fewer fields drops the old tail: five fields become two, with no empty cells
    // left behind.
    QTest::newRow("whole row, shorter") << QByteArray("1,a,b,c,d") << Columns << QByteArrayList({"9", "z"}) << 0
                                        << QByteArray() << QByteArrayList({"9", "z"}) << QByteArray();
    QTest::newRow("whole row with surplus") << QByteArray("1,a,b,x,y") << 3 << QByteArrayList({"7", "", "q"}) << 0
                                            << QByteArray() << QByteArrayList({"7", "", "q"}) << QByteArray(",x,y");
    // Writing the values a row already has still counts as a change, as edit() expects one
    // rowsChanged for this case too.
    QTest::newRow("whole row of its own cells") << QByteArray("1,a,b") << Columns << QByteArrayList({"1", "a", "b"})
                                                << 0 << QByteArray() << QByteArrayList({"1", "a", "b"}) << QByteArray();
}

void tst_ListStore::edit()
{
    QFETCH(QByteArray, line);
    QFETCH(int, maxFields);
    QFETCH(QByteArrayList, fields);
    QFETCH(int, column);
    QFETCH(QByteArray, value);
    QFETCH(QByteArrayList, expected);
    QFETCH(QByteArray, surplus);

    ListStore list(maxFields);
    // The edited row lies between two others, so that an edit which shifts or overwrites
    // neighbouring bytes shows on either side.
    loadLines(list, {"before,1", line, "after,3,3"}, maxFields);
    // toByteArray() makes copies, so these stay as they were whatever the edit does to the list's
    // own storage.
    const QByteArray before = list.line(1).toByteArray();
    const QByteArray after = list.line(3).toByteArray();
    QSignalSpy changes(&list, &ListStore::rowsChanged);
    if (fields.isEmpty())
        StoreEdits::setCell(list, 2, column, value);
    else
        StoreEdits::setFields(list, 2, fields);
    compareRows(list, {{"before", "1"}, expected, {"after", "3", "3"}}, {{}, surplus, {}});
    QCOMPARE(list.line(1), before);
    QCOMPARE(list.line(3), after);
    QCOMPARE(changes.count(), 1);
    // First and last changed row are both 2: the notice covers the edited row alone.
    QCOMPARE(changes.first().at(0).value<qsizetype>(), qsizetype(2));
    QCOMPARE(changes.first().at(1).value<qsizetype>(), qsizetype(2));
}

void tst_ListStore::commaInCellStaysOneCell_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("one comma") << QByteArray("a,b");
    QTest::newRow("only a comma") << QByteArray(",");
    QTest::newRow("leading and trailing") << QByteArray(",x,");
}

void tst_ListStore::commaInCellStaysOneCell()
{
    QFETCH(QByteArray, value);
    ListStore list(Columns);
    loadLines(list, {"1001,name,jname,3"});
    StoreEdits::setCell(list, 1, 1, value);
    // The value is stored as it is, not split, so the count stays 3 and the later sub-items keep
    // their places.
    QCOMPARE(list.subItem(1, 1), value);
    QCOMPARE(list.subItemCount(1), 3);
    QCOMPARE(list.subItem(1, 2), "jname");
    QCOMPARE(list.subItem(1, 3), "3");
    // Another edit of the row reads the cells by position, not by commas.
    StoreEdits::setCell(list, 1, 3, "4");
    QCOMPARE(list.subItem(1, 1), value);
    QCOMPARE(list.subItem(1, 2), "jname");
    // The joined line can't show where the cell ends: with "a,b" it reads "1001,a,b,jname,4",
    // which would split into five fields though the row has four cells. That is why the cells are
    // checked one by one above.
    QCOMPARE(list.line(1), "1001," + value + ",jname,4");
}

void tst_ListStore::repeatedEditsOfOneRow()
{
    ListStore list(Columns);
    loadLines(list, {"1,a,b", "2,c,d", "3,e,f"});
    for (int round = 0; round < 50; ++round) {
        // The length goes up and down between rounds, so the cell has to both grow and shrink:
        // round 0 writes "0", round 13 writes six x and "13", round 14 just "14".
        const QByteArray value = QByteArray(round % 7, 'x') + QByteArray::number(round);
        // Rounds go through sub-items 1 to 4 in turn. The row starts with two, so rounds 2 and 3
        // also make it longer.
        StoreEdits::setCell(list, 2, 1 + round % 4, value);
        QCOMPARE(list.subItem(2, 1 + round % 4), value);
    }
    QCOMPARE(list.subItemCount(2), 4);
    QCOMPARE(list.text(2), "2");
    QCOMPARE(list.line(1), "1,a,b");
    QCOMPARE(list.line(3), "3,e,f");
    // The last value written to each sub-item stays.
    for (int j = 1; j <= 4; ++j) {
        // Steps back from the last round to the last one that wrote sub-item j: 48 for j = 1, 49
        // for 2, 46 for 3 and 47 for 4. Four rounds in a row cover every j, so the search ends
        // after at most three steps.
        int last = 49;
        while ((1 + last % 4) != j)
            --last;
        QCOMPARE(list.subItem(2, j), QByteArray(last % 7, 'x') + QByteArray::number(last));
    }
}

// Edits in any order on any row give what a plain list of fields gives.
void tst_ListStore::editsMatchPlainModel()
{
    // Small enough that the first line, with eight fields, overflows and leaves ",over,flow" as
    // surplus.
    constexpr int MaxFields = 6;
    ListStore list(MaxFields);
    Rows expected;
    QByteArrayList surplus;
    const QByteArrayList lines = {"1,a,b,c,d,e,over,flow", "2", "3,,", "", "5,x"};
    loadLines(list, lines, MaxFields);
    // An empty line still makes a row with one empty field, and "3,," makes three fields, the last
    // two empty.
    expected = {{"1", "a", "b", "c", "d", "e"}, {"2"}, {"3", "", ""}, {""}, {"5", "x"}};
    surplus = {",over,flow", {}, {}, {}, {}};

    // The fixed seed gives the same edits on each run, so the step number in a failure message
    // leads back to the same edit.
    QRandomGenerator random(20240611);
    const auto randomValue = [&random] {
        QByteArray value;
        // Zero to five letters, so empty values turn up too.
        for (int n = random.bounded(6); n > 0; --n)
            value += char('a' + random.bounded(26));
        return value;
    };
    for (int step = 0; step < 3000; ++step) {
        const int row = random.bounded(int(expected.size()));
        // Two of the four numbers lead to a cell edit, so about half the steps write one cell; the
        // rest are split between whole rows and added rows.
        switch (random.bounded(4)) {
        case 0:
        case 1: {
            const int column = random.bounded(MaxFields);
            const QByteArray value = randomValue();
            StoreEdits::setCell(list, row + 1, column, value);
            // The plain model grows as the store does: writing column 4 of the row {"2"} first
            // appends four empty fields.
            while (expected[row].size() <= column)
                expected[row].append(QByteArray());
            expected[row][column] = value;
            break;
        }
        case 2: {
            QByteArrayList fields;
            // One to six fields: a row always has at least its text, and never more than the
            // limit.
            for (int n = 1 + random.bounded(MaxFields); n > 0; --n)
                fields.append(randomValue());
            StoreEdits::setFields(list, row + 1, fields);
            // The surplus list is left alone on purpose, because replacing a row's fields keeps
            // its surplus.
            expected[row] = fields;
            break;
        }
        default:
            // At twelve rows the list stops growing, and such a step only compares again. This
            // bounds the work, as every row is compared after each of the 3000 steps.
            if (expected.size() < 12) {
                const QByteArray text = randomValue();
                StoreEdits::add(list, text);
                expected.append(QByteArrayList{text});
                surplus.append(QByteArray());
            }
            break;
        }
        compareRows(list, expected, surplus);
        // A failing check inside compareRows returns only from that helper. Without this test the
        // loop would go on and the step that broke the list would be lost.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after step %1").arg(step)));
    }
}

void tst_ListStore::addTextOfOwnRow()
{
    ListStore list(Columns);
    loadLines(list, {"1001,a"});
    // The view points into the list's own bytes, which the append may move.
    for (int i = 0; i < 200; ++i)
        StoreEdits::add(list, list.text(list.count()));
    QCOMPARE(list.count(), qsizetype(201));
    // Each add copies the row before it, so one bad copy would be passed on to the end; the last
    // row stands for all 200.
    QCOMPARE(list.text(201), "1001");
    QCOMPARE(list.line(1), "1001,a");
}

void tst_ListStore::bytesAsRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("maxFields");
    QTest::addColumn<bool>("keepSurplus");
    QTest::addColumn<QByteArrayList>("runs"); // of each row, as read

    // Comment and empty lines between two rows belong to the run of the later row, so the second
    // run starts with the empty line. What comes before the first row is in no run, and the last
    // run has no line end because the file has none.
    QTest::newRow("lead and line end with each row") << QByteArray("//head\n1,a\r\n\n//c\n2,b\n3,c") << Columns << true
                                                     << QByteArrayList{"1,a\r\n", "\n//c\n2,b\n", "3,c"};
    QTest::newRow("CR line ends") << QByteArray("1\r2\r") << Columns << true << QByteArrayList{"1\r", "2\r"};
    QTest::newRow("surplus kept") << QByteArray("1,a,b,c\n2\n") << 2 << true << QByteArrayList{"1,a,b,c\n", "2\n"};
    // Rows that end at their last field leave the rest of their line out: no run.
    QTest::newRow("cut at the last field")
        << QByteArray("1,a,b,c\n2,x\n3,y,z,w") << 3 << false << QByteArrayList{"", "2,x\n", ""};
    // A comma after the third field means there is something left to cut, even if it is empty.
    // "1,a,b," therefore has no run, while "2,x,y" ends exactly at the limit and keeps its own.
    QTest::newRow("cut at a comma that ends the line")
        << QByteArray("1,a,b,\n2,x,y\r\n3,y,z,") << 3 << false << QByteArrayList{"", "2,x,y\r\n", ""};
}

// A row still as it was read is one run of the file's bytes, the runs of neighbours one
// after the other; an edited row, or one made apart, has none.
void tst_ListStore::bytesAsRead()
{
    QFETCH(QByteArray, file);
    QFETCH(int, maxFields);
    QFETCH(bool, keepSurplus);
    QFETCH(QByteArrayList, runs);
    RowBlock block(file, maxFields);
    // Empty lines and lines starting with // become no row, so only the others are handed to the
    // block. Their bytes can still appear in the run of the row that follows.
    LineReader::forEachLine(file, [&](qsizetype begin, qsizetype end) {
        if (end > begin && !file.sliced(begin).startsWith("//"))
            block.addLine(begin, end, keepSurplus);
    });
    ListStore list(Columns);
    list.add(std::move(block));
    QCOMPARE(list.count(), runs.size());
    for (qsizetype row = 1; row <= list.count(); ++row) {
        QCOMPARE(list.bytesAsRead(row).toByteArray(), runs[row - 1]);
        // Neighbours are compared only when both have a run; row > 1 keeps the index row - 2 in
        // range.
        if (row > 1 && !runs[row - 2].isEmpty() && !runs[row - 1].isEmpty())
            QCOMPARE(list.bytesAsRead(row - 1).end(), list.bytesAsRead(row).begin());
    }
    // Row 1 is edited in every case, also where it had no run to begin with.
    StoreEdits::setCell(list, 1, 0, "9");
    QVERIFY(list.bytesAsRead(1).isEmpty());
    StoreEdits::add(list, "7");
    QVERIFY(list.bytesAsRead(list.count()).isEmpty());
}

void tst_ListStore::cellTextUsesCodec()
{
    ListStore list(Columns);
    // "ポリン" in Shift-JIS, then in UTF-8.
    loadLines(list, {"1002,PORING,\x83\x7c\x83\x8a\x83\x93"});
    // The codec is set after loading: the cells hold the file's bytes and are decoded when read,
    // so rows already in the list follow the new page.
    list.setCodec(TextCodec::forName(QStringLiteral("windows-31j")));
    QCOMPARE(list.cellText(1, 2), QStringLiteral("ポリン"));
    QCOMPARE(list.cellText(1, 1), QStringLiteral("PORING"));
    // This list is never given a codec, so it shows that a new list reads its bytes as UTF-8.
    ListStore utf8(Columns);
    loadLines(utf8, {"1002,PORING,ポリン"});
    QCOMPARE(utf8.cellText(1, 2), QStringLiteral("ポリン"));
}

// A new page changes the text of every row: one notice for all of them, not one a row.
void tst_ListStore::codecChangeSignalsOnce()
{
    ListStore list(Columns);
    loadLines(list, {"1,a", "2,b", "3,c"});
    QSignalSpy changes(&list, &ListStore::rowsChanged);
    list.setCodec(TextCodec::forName(QStringLiteral("windows-1252")));
    QCOMPARE(changes.count(), 1);
    // The range runs from the first row to the last, so listeners refresh the whole list from this
    // one signal.
    QCOMPARE(changes.first().at(0).value<qsizetype>(), qsizetype(1));
    QCOMPARE(changes.first().at(1).value<qsizetype>(), qsizetype(3));
}

void tst_ListStore::codecRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");    // the page holds it
    QTest::addColumn<QString>("foreign"); // the page lacks a character of it
    // The backslash and tilde are there because they must come back as the same characters from
    // this page.
    QTest::newRow("windows-31j") << QStringLiteral("windows-31j") << QStringLiteral("ポリン\\~") << QStringLiteral("€");
    QTest::newRow("windows-1252") << QStringLiteral("windows-1252") << QStringLiteral("Café €") << QStringLiteral("ポ");
    QTest::newRow("EUC-JP") << QStringLiteral("EUC-JP") << QStringLiteral("ポリン") << QStringLiteral("€");
    QTest::newRow("TIS-620") << QStringLiteral("TIS-620") << QStringLiteral("กข") << QStringLiteral("ポ");
    // UTF-8 can hold every real character, so the foreign text is half of a surrogate pair, which
    // has no valid encoding.
    QTest::newRow("UTF-8") << QStringLiteral("UTF-8") << QStringLiteral("ポリン €") << QString(QChar(0xd800));
}

// Typed text goes back into the list's page; a refusal must not spoil the next text, and
// the page's name must name the same page again.
void tst_ListStore::codecRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, foreign);
    ListStore list(Columns);
    list.setCodec(TextCodec::forName(name));
    // A reference to the list's own codec: all calls below go to one object, so anything a refused
    // text left behind in it would show in the next one.
    const TextCodec &codec = list.codec();
    QVERIFY(codec.isValid());
    const std::optional<QByteArray> bytes = codec.encode(text);
    QVERIFY(bytes);
    QCOMPARE(codec.decode(*bytes), text);
    // The foreign character stands between two plain ones, and the whole text must be refused
    // rather than encoded in part.
    QVERIFY(!codec.encode(QStringLiteral("a") + foreign + QStringLiteral("b")));
    QCOMPARE(codec.encode(text), bytes);
    QCOMPARE(codec.encode(u"abc"), std::optional<QByteArray>("abc"));

    QVERIFY2(!codec.name().isEmpty(), qPrintable(name));
    const TextCodec again = TextCodec::forName(codec.name());
    QVERIFY2(again.isValid(), qPrintable(codec.name()));
    // The two codecs are compared by the bytes they make, so the reported name may be spelled
    // differently from the one asked for.
    QCOMPARE(again.encode(text), bytes);
}

void tst_ListStore::model_data()
{
    QTest::addColumn<bool>("startFilled");
    QTest::newRow("empty store") << false;
    QTest::newRow("filled store") << true;
}

void tst_ListStore::model()
{
    QFETCH(bool, startFilled);
    ListStore list(3);
    if (startFilled)
        loadLines(list, {"501,Red_Potion,赤ポーション"}, 3);
    ListModel model(list, {QStringLiteral("ItemID"), QStringLiteral("Name"), QStringLiteral("JName")});
    // The tester listens to the model and checks its consistency on each change from here on,
    // reporting what it finds as failures of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Number of rows present at the start. It shifts all expected positions, so both table rows
    // can share the same checks.
    const int base = startFilled ? 1 : 0;
    QCOMPARE(model.rowCount(), base);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("JName"));

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    loadLines(list, {"502"}, 3);
    QCOMPARE(model.rowCount(), base + 1);
    // Rows arriving in an empty list reset the model; later ones are inserted.
    QCOMPARE(reset.count(), startFilled ? 0 : 1);
    QCOMPARE(inserted.count(), startFilled ? 1 : 0);
    if (startFilled) {
        // Model rows start at 0, so the row added after one existing row is inserted at index 1.
        QCOMPARE(inserted.first().at(1).toInt(), base);
        QCOMPARE(inserted.first().at(2).toInt(), base);
    }

    loadLines(list, {"503,Yellow_Potion,黄ポーション", "504", "505,a,b,c"}, 3);
    QCOMPARE(model.rowCount(), base + 4);
    // Starting empty, the first load was a reset and not an insertion, so one insertion fewer has
    // been counted.
    QCOMPARE(inserted.count(), startFilled ? 2 : 1);
    // The three lines arrive as one range. Starting filled, two rows are there already, so the
    // range is 2 to 4; starting empty it is 1 to 3.
    QCOMPARE(inserted.last().at(1).toInt(), base + 1);
    QCOMPARE(inserted.last().at(2).toInt(), base + 3);
    QCOMPARE(model.index(base + 1, 2).data().toString(), QStringLiteral("黄ポーション"));
    // The row "504" has only its text, so its second column must give empty data rather than an
    // error.
    QVERIFY(model.index(base + 2, 1).data().toString().isEmpty());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Store row base + 2 is model row base + 1, the row of 503.
    StoreEdits::setCell(list, base + 2, 2, "white");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), base + 1);
    QCOMPARE(changed.first().at(1).toModelIndex().row(), base + 1);
    QCOMPARE(model.index(base + 1, 2).data().toString(), QStringLiteral("white"));
    StoreEdits::setFields(list, 1, {"9", "n", "j"});
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("9"));

    list.clear();
    QCOMPARE(model.rowCount(), 0);
    // Loads once into the emptied list and once into the filled one, so both ways of taking in
    // rows are used again after a clear.
    loadLines(list, {"601"}, 3);
    loadLines(list, {"602,x,y"}, 3);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("x"));
}

// Runs the tests without a GUI application. The .moc file is included below because the Q_OBJECT
// class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(tst_ListStore)
#include "tst_liststore.moc"
