/*
 * Checks that edits of a list change what they mean to and keep every other byte of the file. A
 * list holds its file in pieces, a head, a lead before each row and a tail, and saving joins them
 * again. A RowEdit is made from rows to remove, from splices or from a new order; list.apply()
 * carries it out and turns it into its reverse, so applying the same object again undoes it.
 * RowMap tells where old rows went, and ListModel passes edits on as signals. List rows count from
 * 1, but splices, runs, orders and model rows count from 0.
 */
#include "list_view/listmodel.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "monster_db/monsterwriter.h"
#include "rows/liststore.h"
#include "support/listfiles.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <numeric>

// Edits of a list's rows that can be undone: removing, adding, replacing and reordering
// rows, with the comment and empty lines of the file kept in their places.
class tst_RowEdits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesAroundRecords_data();
    void linesAroundRecords();
    void removal_data();
    void removal();
    void newOrder_data();
    void newOrder();
    void addAndReplace();
    void rowMap_data();
    void rowMap();
    void modelTellsEachEdit_data();
    void modelTellsEachEdit();
};

namespace {

// A file that does not load fails the calling test with the reader's own message.
void load(ListStore &list, const QByteArray &file)
{
    const DatabaseReader::LoadResult result = ListFiles::load(list, file);
    QVERIFY2(result.ok, qPrintable(result.error));
}

using ListFiles::save;

QByteArrayList ids(const ListStore &list)
{
    QByteArrayList result;
    for (qsizetype row = 1; row <= list.count(); ++row)
        result.append(list.text(row).toByteArray());
    return result;
}

// The rows' order that sorts them by ID as text.
std::vector<quint32> orderById(const ListStore &list)
{
    // order[place] is the old place of the row that goes there, both counted from 0, hence the + 1
    // for text(). The rows 4, 3, 2, 1 give {3, 2, 1, 0}.
    std::vector<quint32> order(size_t(list.count()));
    std::iota(order.begin(), order.end(), 0u);
    // The sort has to be stable, or rows with the same ID could swap places. As text, "10" comes
    // before "9".
    std::stable_sort(order.begin(), order.end(),
                     [&list](quint32 a, quint32 b) { return list.text(a + 1) < list.text(b + 1); });
    return order;
}

} // namespace

// Lines before the first record are the head, so the first row's lead is empty. Lines after the
// last record are the tail, and those between are the lead of the record below them.
void tst_RowEdits::linesAroundRecords_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArrayList>("leads");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("lineEnd"); // of new lines
    QTest::newRow("no lines around") << QByteArray("1\n2\n") << QByteArray() << QByteArrayList{"", ""} << QByteArray()
                                     << int(LineEnd::Lf);
    QTest::newRow("comments first, between and last")
        << QByteArray("//a\r\n\r\n1\r\n//b\r\n2\r\n//c\r\n") << QByteArray("//a\r\n\r\n")
        << QByteArrayList{"", "//b\r\n"} << QByteArray("//c\r\n") << int(LineEnd::CrLf);
    QTest::newRow("no final line end") << QByteArray("1\r2") << QByteArray() << QByteArrayList{"", ""} << QByteArray()
                                       << int(LineEnd::Cr);
    QTest::newRow("a comment without line end last")
        << QByteArray("1\n//end") << QByteArray() << QByteArrayList{""} << QByteArray("//end") << int(LineEnd::Lf);
    // Without a record there is nothing to divide the lines: all of them are head and the tail
    // stays empty.
    QTest::newRow("comments only") << QByteArray("//a\n//b") << QByteArray("//a\n//b") << QByteArrayList{}
                                   << QByteArray() << int(LineEnd::Lf);
    QTest::newRow("no line end at all: new lines get CR LF")
        << QByteArray("1001") << QByteArray() << QByteArrayList{""} << QByteArray() << int(LineEnd::CrLf);
    // The comment's CR LF decides, although the only record ends in LF.
    QTest::newRow("the first line end counts") << QByteArray("//x\r\n1\n") << QByteArray("//x\r\n")
                                               << QByteArrayList{""} << QByteArray() << int(LineEnd::CrLf);
}

void tst_RowEdits::linesAroundRecords()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, head);
    QFETCH(QByteArrayList, leads);
    QFETCH(QByteArray, tail);
    QFETCH(int, lineEnd);
    ListStore list(MonsterFields::Count);
    load(list, file);
    QCOMPARE(list.head(), head);
    // Compared before the loop, so that leads[row - 1] stays within the list.
    QCOMPARE(list.count(), leads.size());
    for (qsizetype row = 1; row <= list.count(); ++row)
        QCOMPARE(list.lead(row), leads[row - 1]);
    QCOMPARE(list.tail(), tail);
    QCOMPARE(int(list.defaultLineEnd()), lineEnd);
    // The pieces joined must give the file again, with no line end added where the last line has
    // none.
    QCOMPARE(save(list), file);
}

// In this file the leads of rows 2, 3 and 4 are "//before 2", an empty line and "//before 4".
// Removing a row takes only its record: its lead goes to the next row that stays, or before the
// tail if none follows.
void tst_RowEdits::removal_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<qsizetype>>("rows");
    QTest::addColumn<QByteArray>("saved");
    const QByteArray file = "//head\n1\n//before 2\n2\n\n3\n//before 4\n4\n//tail\n";
    QTest::newRow("first row: the head stays first")
        << file << QList<qsizetype>{1} << QByteArray("//head\n//before 2\n2\n\n3\n//before 4\n4\n//tail\n");
    // Row 3 then has two lines before it, the "//before 2" it takes over and its own empty line,
    // in the order of the file.
    QTest::newRow("a middle row: its lines go to the next")
        << file << QList<qsizetype>{2} << QByteArray("//head\n1\n//before 2\n\n3\n//before 4\n4\n//tail\n");
    QTest::newRow("the last row: its lines stay before the tail")
        << file << QList<qsizetype>{4} << QByteArray("//head\n1\n//before 2\n2\n\n3\n//before 4\n//tail\n");
    // The order in which rows are named does not matter: the leads of rows 2 to 4 still end up
    // before the tail in file order.
    QTest::newRow("a run and a single row, in any order")
        << file << QList<qsizetype>{4, 2, 3} << QByteArray("//head\n1\n//before 2\n\n//before 4\n//tail\n");
    QTest::newRow("every row") << file << QList<qsizetype>{1, 2, 3, 4}
                               << QByteArray("//head\n//before 2\n\n//before 4\n//tail\n");
    // Naming row 2 twice must not take row 3 as well.
    QTest::newRow("rows named twice") << QByteArray("1\n2\n3\n") << QList<qsizetype>{2, 2} << QByteArray("1\n3\n");
    QTest::newRow("last row without a line end") << QByteArray("1\n2") << QList<qsizetype>{2} << QByteArray("1\n");
    QTest::newRow("row before the last, which has no line end")
        << QByteArray("1\n2\n3") << QList<qsizetype>{2} << QByteArray("1\n3");
}

// Undo gives back the file byte for byte, redo the same edit again.
void tst_RowEdits::removal()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<qsizetype>, rows);
    QFETCH(QByteArray, saved);
    ListStore list(MonsterFields::Count);
    load(list, file);
    // The row numbers are those before the edit. removal() only builds it, and the three calls of
    // apply() then do, undo and redo it with one object.
    RowEdit edit = list.removal(rows);
    list.apply(edit);
    QCOMPARE(save(list), saved);
    list.apply(edit);
    QCOMPARE(save(list), file);
    list.apply(edit);
    QCOMPARE(save(list), saved);
}

// The head and the tail stay at the two ends while each lead moves with its row.
void tst_RowEdits::newOrder_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("sorted");
    QTest::newRow("lines before a record travel with it") << QByteArray("//head\n3\n//two\n2\n//one\n1\n//tail\n")
                                                          << QByteArray("//head\n//one\n1\n//two\n2\n3\n//tail\n");
    // The record 1 has no line end. Moved up, it would run into the 2 after it, so it gets the
    // file's CR LF, and undoing has to take that away again.
    QTest::newRow("a last line without a line end gets one when it moves")
        << QByteArray("2\r\n1") << QByteArray("1\r\n2\r\n");
    // The order here is {1, 3, 0, 2}: b and d with ID 1, then a and c with ID 2.
    QTest::newRow("equal rows keep their order")
        << QByteArray("2,a\n1,b\n2,c\n1,d\n") << QByteArray("1,b\n1,d\n2,a\n2,c\n");
}

void tst_RowEdits::newOrder()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, sorted);
    ListStore list(MonsterFields::Count);
    load(list, file);
    RowEdit edit = RowEdit::ofOrder(orderById(list));
    list.apply(edit);
    QCOMPARE(save(list), sorted);
    list.apply(edit);
    QCOMPARE(save(list), file);
}

// New rows are edited rows with the file's line end; a replaced row keeps its lines and
// its line end, and undoing gives back its exact bytes.
void tst_RowEdits::addAndReplace()
{
    const QByteArray file = "//h\r\n1001\r\n//c\r\n1002,B\r\n";
    ListStore list(MonsterFields::Count);
    load(list, file);
    // A splice's place is counted in the list before the edit: 1 is the place just below the first
    // row.
    RowEdit::Splice insert;
    insert.at = 1;
    insert.inserted = {list.newRow({"1003"}), list.newRow({"1004", "D"})};
    RowEdit::Splice replace;
    // The place is 1 again and not 3, since the two rows inserted there do not shift it. The
    // insertion is listed first below, and its rows come out ahead of the replaced one.
    replace.at = 1;
    // The stored row goes into the edit, so that undoing can give back its exact bytes.
    replace.removed = {list.storedRow(2)};
    replace.inserted = {list.rowWithFields(2, {"1002", "b"})};
    RowEdit edit = RowEdit::ofSplices({insert, replace});
    list.apply(edit);
    QCOMPARE(ids(list), (QByteArrayList{"1001", "1003", "1004", "1002"}));
    // The new row of one field is saved with a comma after it, while the loaded 1001 keeps its
    // bytes. The comment stays above 1002, now row 4.
    QCOMPARE(save(list), QByteArray("//h\r\n1001\r\n1003,\r\n1004,D\r\n//c\r\n1002,b\r\n"));
    QVERIFY(list.isEdited(2) && list.isEdited(4) && !list.isEdited(1));
    list.apply(edit);
    QCOMPARE(save(list), file);
    // Row 2 is the loaded 1002,B again, not a new row with the same content.
    QVERIFY(!list.isEdited(2));
}

// A run is its place among the old rows, the number of rows removed there and the number added. A
// row that is gone maps to 0.
void tst_RowEdits::rowMap_data()
{
    QTest::addColumn<QList<RowMap::Run>>("runs");
    QTest::addColumn<qsizetype>("oldCount");
    QTest::addColumn<QList<qsizetype>>("mapped"); // of rows 1 to oldCount
    QTest::addColumn<qsizetype>("newCount");
    QTest::newRow("one row removed") << QList<RowMap::Run>{{1, 1, 0}} << qsizetype(4) << QList<qsizetype>{1, 0, 2, 3}
                                     << qsizetype(3);
    // Rows 2 to 4 are replaced by one row, which stands for the last of them: 2 and 3 map to 0, 4
    // becomes 2 and 5 becomes 3.
    QTest::newRow("a removed run before a row that stays")
        << QList<RowMap::Run>{{1, 3, 1}} << qsizetype(5) << QList<qsizetype>{1, 0, 0, 2, 3} << qsizetype(3);
    QTest::newRow("two rows added") << QList<RowMap::Run>{{2, 0, 2}} << qsizetype(3) << QList<qsizetype>{1, 2, 5}
                                    << qsizetype(5);
    QTest::newRow("a replacement keeps every row")
        << QList<RowMap::Run>{{0, 2, 2}} << qsizetype(3) << QList<qsizetype>{1, 2, 3} << qsizetype(3);
    // Row 1 goes, so row 2 becomes 1. The three added rows are 2 to 4, so row 3 becomes 5. Rows 4
    // and 5 go, and row 6 ends at 6 - 1 + 3 - 2 = 6.
    QTest::newRow("runs one after another") << QList<RowMap::Run>{{0, 1, 0}, {2, 0, 3}, {3, 2, 0}} << qsizetype(6)
                                            << QList<qsizetype>{0, 1, 5, 0, 0, 6} << qsizetype(6);
}

void tst_RowEdits::rowMap()
{
    QFETCH(QList<RowMap::Run>, runs);
    QFETCH(qsizetype, oldCount);
    QFETCH(QList<qsizetype>, mapped);
    QFETCH(qsizetype, newCount);
    const RowMap map = RowMap::ofRuns(std::vector<RowMap::Run>(runs.begin(), runs.end()), oldCount);
    QCOMPARE(map.newCount(), newCount);
    for (qsizetype row = 1; row <= oldCount; ++row)
        QCOMPARE(map.map(row), mapped[row - 1]);
    // Numbers outside the old rows give 0, just as removed rows do.
    QCOMPARE(map.map(0), 0);
    QCOMPARE(map.map(oldCount + 1), 0);

    // An order names the old place for each new one; the map answers the other way round. Old
    // place 2 comes first, so old row 3 maps to 1.
    const RowMap order = RowMap::ofOrder({2, 0, 1});
    QCOMPARE(order.map(1), 2);
    QCOMPARE(order.map(2), 3);
    QCOMPARE(order.map(3), 1);
}

// The list is 4, 3, 2, 1 with a comment before the 2. Rows in "edit" count from 1, those in "told"
// from 0.
void tst_RowEdits::modelTellsEachEdit_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("told"); // the model's signals
    QTest::newRow("one row removed") << QStringLiteral("remove 2") << QStringLiteral("removed 1-1");
    // Row 3 is the one with the comment. The row after it moves up to model row 2 and takes the
    // comment over, so it is told as changed too.
    QTest::newRow("a row with lines before it removed")
        << QStringLiteral("remove 3") << QStringLiteral("removed 2-2 changed 2-2");
    // Rows 1 and 4 do not touch, so they make two runs, and the model resets instead of telling
    // each.
    QTest::newRow("rows of two runs removed") << QStringLiteral("remove 1 4") << QStringLiteral("reset");
    QTest::newRow("a row added") << QStringLiteral("add") << QStringLiteral("inserted 1-1");
    QTest::newRow("a row replaced") << QStringLiteral("replace") << QStringLiteral("changed 1-1");
    QTest::newRow("a new order") << QStringLiteral("sort") << QStringLiteral("reset");
}

// Views keep their place on the edits of one run, and every edit keeps the model sound.
void tst_RowEdits::modelTellsEachEdit()
{
    QFETCH(QString, edit);
    QFETCH(QString, told);
    ListStore list(MonsterFields::Count);
    load(list, "4\n3\n//c\n2\n1\n");
    ListModel model(list, MonsterFields::headers());
    // The tester watches the model's signals and reports a breach of the model rules as a failure
    // of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // This name compiles only while Qt's signals keyword macro is switched off.
    QStringList signals;
    connect(&model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex &, int first, int last) {
        signals << QStringLiteral("removed %1-%2").arg(first).arg(last);
    });
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
        signals << QStringLiteral("inserted %1-%2").arg(first).arg(last);
    });
    connect(&model, &QAbstractItemModel::dataChanged, this, [&](const QModelIndex &from, const QModelIndex &to) {
        signals << QStringLiteral("changed %1-%2").arg(from.row()).arg(to.row());
    });
    connect(&model, &QAbstractItemModel::modelReset, this, [&] { signals << QStringLiteral("reset"); });

    RowEdit change;
    if (edit.startsWith(QLatin1String("remove"))) {
        QList<qsizetype> rows;
        // mid(1) drops the word itself: "remove 1 4" gives the rows 1 and 4.
        for (const QString &row : edit.split(QLatin1Char(' ')).mid(1))
            rows.append(row.toLongLong());
        change = list.removal(rows);
    } else if (edit == QLatin1String("sort")) {
        change = RowEdit::ofOrder(orderById(list));
    } else if (edit == QLatin1String("add")) {
        RowEdit::Splice splice;
        splice.at = 1;
        splice.inserted = {list.newRow({"5"})};
        change = RowEdit::ofSplices({splice});
    } else {
        RowEdit::Splice splice;
        splice.at = 1;
        splice.removed = {list.storedRow(2)};
        splice.inserted = {list.rowWithFields(2, {"33"})};
        change = RowEdit::ofSplices({splice});
    }
    list.apply(change);
    // Compared before the undo below, which makes the model send signals of its own.
    QCOMPARE(signals.join(QLatin1Char(' ')), told);
    QCOMPARE(model.rowCount(), int(list.count()));
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.index(row, 0).data().toString(), QString::fromLatin1(list.text(row + 1).toByteArray()));
    list.apply(change); // and back
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(save(list), QByteArray("4\n3\n//c\n2\n1\n"));
}

QTEST_GUILESS_MAIN(tst_RowEdits)
#include "tst_rowedits.moc"
