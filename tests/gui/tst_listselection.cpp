/*
 * Checks which row a list view has selected after its store is filled, cleared, sorted or has rows
 * added or removed. Each test builds a ListStore and a ListView over it, changes the store, then
 * asks the view. The view is made while the store is still empty, so it sees the first rows
 * arrive. Rows of the list count from 1, with 0 for no selection, whereas rows of the Qt model
 * count from 0.
 */
#include "list_view/listview.h"
#include "monster_db/monsterfields.h"
#include "rows/liststore.h"
#include "rows/rowblock.h"
#include "support/listfiles.h"
#include "support/storeedits.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QtTest>

#include <numeric>

// The selected row of a list is the view's: a list that holds rows has one, rows that
// arrive in an empty list select the first, and the selection follows its record through
// every edit of the rows.
class tst_ListSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRowSelected_data();
    void firstRowSelected();
    void selectRow_data();
    void selectRow();
    void clearedAndFilledAgain();
    void failedLoadSelectsNothing();
    void followsItsRow_data();
    void followsItsRow();
    void keptAfterDeselectingAll();
};

namespace {

constexpr int Columns = 3;

QStringList headers(int count)
{
    QStringList names;
    for (int c = 0; c < count; ++c)
        names.append(QString::number(c));
    return names;
}

// Adds all lines in one step, unlike StoreEdits::add, which the tests call once a line. The block
// refers to lines by their offsets in one buffer: "1,a" and "2,b" become "1,a\n2,b\n", with lines
// at 0 to 3 and 4 to 7, the end not included.
void loadLines(ListStore &list, const QByteArrayList &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + '\n';
    RowBlock block(bytes, Columns);
    qsizetype at = 0;
    for (const QByteArray &line : lines) {
        block.addLine(at, at + line.size(), true);
        // One more than the line's length, to step over the newline.
        at += line.size() + 1;
    }
    list.add(std::move(block));
}

} // namespace

void tst_ListSelection::firstRowSelected_data()
{
    QTest::addColumn<bool>("bulk");
    QTest::addColumn<int>("rows");
    QTest::newRow("one add") << false << 1;
    QTest::newRow("three adds") << false << 3;
    QTest::newRow("block of three") << true << 3;
    QTest::newRow("block of one") << true << 1;
}

void tst_ListSelection::firstRowSelected()
{
    QFETCH(bool, bulk);
    QFETCH(int, rows);
    ListStore list(Columns);
    ListView view(list, headers(Columns));
    // Watches from before the first row arrives, so the automatic selection is counted.
    QSignalSpy selections(view.selectionModel(), &QItemSelectionModel::currentRowChanged);
    QCOMPARE(view.selectedRow(), 0);
    QByteArrayList lines;
    for (int i = 1; i <= rows; ++i)
        lines.append(QByteArray::number(1000 + i));
    if (bulk) {
        loadLines(list, lines);
    } else {
        for (const QByteArray &line : lines)
            StoreEdits::add(list, line);
    }
    QCOMPARE(view.selectedRow(), qsizetype(1));
    QCOMPARE(view.selectedRows(), QList<qsizetype>{1});
    // One change however the rows came: with three adds the first selects row 1 and the other two
    // must leave it alone.
    QCOMPARE(selections.count(), 1);
}

void tst_ListSelection::selectRow_data()
{
    // The list holds three rows, so 4 is the first number past the end. Numbers outside 1 to 3 are
    // ignored: row 1 stays selected and no signal is sent.
    QTest::addColumn<qsizetype>("select");
    QTest::addColumn<qsizetype>("selected");
    QTest::addColumn<int>("signals");
    QTest::newRow("another row") << qsizetype(3) << qsizetype(3) << 1;
    QTest::newRow("the selected row") << qsizetype(1) << qsizetype(1) << 0;
    QTest::newRow("row 0") << qsizetype(0) << qsizetype(1) << 0;
    QTest::newRow("past the end") << qsizetype(4) << qsizetype(1) << 0;
    QTest::newRow("negative") << qsizetype(-1) << qsizetype(1) << 0;
}

void tst_ListSelection::selectRow()
{
    QFETCH(qsizetype, select);
    QFETCH(qsizetype, selected);
    QFETCH(int, signals);
    ListStore list(Columns);
    ListView view(list, headers(Columns));
    loadLines(list, {"1", "2", "3"});
    // Made after the load, so the automatic selection of row 1 is not counted and "the selected
    // row" can expect 0 signals.
    QSignalSpy selections(view.selectionModel(), &QItemSelectionModel::currentRowChanged);
    view.selectRow(select);
    QCOMPARE(view.selectedRow(), selected);
    QCOMPARE(selections.count(), signals);
    // Rows added to a list that holds rows leave the selection where it is.
    StoreEdits::add(list, "4");
    // Both ways of adding are tried, a single row and then a block.
    loadLines(list, {"5"});
    QCOMPARE(view.selectedRow(), selected);
}

void tst_ListSelection::clearedAndFilledAgain()
{
    ListStore list(Columns);
    ListView view(list, headers(Columns));
    loadLines(list, {"1,a", "2,b"});
    view.selectRow(2);
    list.clear();
    QCOMPARE(view.selectedRow(), qsizetype(0));
    QVERIFY(view.selectedRows().isEmpty());
    // Row 2 was selected before the clear. The new row must be selected as the first of an empty
    // list, not by that old number.
    StoreEdits::add(list, "3");
    QCOMPARE(view.selectedRow(), qsizetype(1));
}

// What the loaders bring selects its first row; a load that failed brings nothing.
void tst_ListSelection::failedLoadSelectsNothing()
{
    ListStore list(MonsterFields::Count);
    ListView view(list, MonsterFields::headers());
    // The frozen columns are a second view over the model, which takes its resets too.
    view.freezeColumns(2);
    // The load succeeds but yields no rows, so there is nothing to select.
    QVERIFY(ListFiles::load(list, "// comments only\r\n").ok);
    QCOMPARE(view.selectedRow(), qsizetype(0));
    // The length is given because the bytes contain a NUL, at which a QByteArray made from the
    // bare literal would end. The unknown code page name makes the load fail.
    QVERIFY(!ListFiles::load(list, QByteArray("1001,\xff\0,x", 9), QStringLiteral("no such code page")).ok);
    QCOMPARE(view.selectedRow(), qsizetype(0));
    QVERIFY(ListFiles::load(list, "1001,A\r\n1002,B\r\n").ok);
    QCOMPARE(view.selectedRow(), qsizetype(1));
}

void tst_ListSelection::followsItsRow_data()
{
    // A small command that followsItsRow reads: "remove" with row numbers, "sort", or else an
    // added row.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<qsizetype>("selected");
    QTest::addColumn<qsizetype>("after");
    QTest::newRow("a row above removed") << QStringLiteral("remove 1") << qsizetype(3) << qsizetype(2);
    QTest::newRow("the selected row removed: the next") << QStringLiteral("remove 3") << qsizetype(3) << qsizetype(3);
    QTest::newRow("the last row removed: the new last") << QStringLiteral("remove 4") << qsizetype(4) << qsizetype(3);
    // Rows 1 to 4 hold the IDs 4, 3, 2, 1. Without rows 1 and 3 the IDs 3 and 1 remain; the
    // selected ID 2 is gone, and the next record, ID 1, is now row 2.
    QTest::newRow("two runs removed, the selected among them")
        << QStringLiteral("remove 1 3") << qsizetype(3) << qsizetype(2);
    QTest::newRow("a row added above") << QStringLiteral("add at 0") << qsizetype(2) << qsizetype(3);
    // ID 4 moves from row 1 to row 4, and the selection goes with it.
    QTest::newRow("sorted") << QStringLiteral("sort") << qsizetype(1) << qsizetype(4);
}

void tst_ListSelection::followsItsRow()
{
    QFETCH(QString, edit);
    QFETCH(qsizetype, selected);
    QFETCH(qsizetype, after);
    ListStore list(MonsterFields::Count);
    ListView view(list, MonsterFields::headers());
    view.freezeColumns(2);
    QVERIFY(ListFiles::load(list, "4\n3\n2\n1\n").ok);
    view.selectRow(selected);
    RowEdit change;
    if (edit.startsWith(QLatin1String("remove"))) {
        QList<qsizetype> rows;
        // mid(1) drops the command word: "remove 1 3" gives the rows 1 and 3.
        for (const QString &row : edit.split(QLatin1Char(' ')).mid(1))
            rows.append(row.toLongLong());
        change = list.removal(rows);
    } else if (edit == QLatin1String("sort")) {
        // Rows by ID as text: 1, 2, 3, 4.
        std::vector<quint32> order(size_t(list.count()));
        // Filling from the back gives 3, 2, 1, 0, which reverses the four rows. A reversal is its
        // own inverse, so the result is the same whether an entry means an old place or a new one.
        std::iota(order.rbegin(), order.rend(), 0u);
        change = RowEdit::ofOrder(std::move(order));
    } else {
        // The position is left at its default; the expected move from row 2 to row 3 shows that
        // the new row goes in above.
        RowEdit::Splice splice;
        splice.inserted = {list.newRow({"5"})};
        change = RowEdit::ofSplices({splice});
    }
    list.apply(change);
    QCOMPARE(view.selectedRow(), after);
    QCOMPARE(view.selectedRows(), QList<qsizetype>{after});
    // The current index must move as well as the selection; it counts from 0, hence one less.
    QCOMPARE(view.selectionModel()->currentIndex().row(), int(after - 1));
}

// A Ctrl+click on the only selected row leaves it selected: the list always has one.
void tst_ListSelection::keptAfterDeselectingAll()
{
    ListStore list(Columns);
    ListView view(list, headers(Columns));
    loadLines(list, {"1", "2", "3"});
    view.selectRow(2);
    // Goes straight to the selection model, as a click does, and not through selectRow, so the
    // view has to restore the selection by itself.
    view.selectionModel()->select(view.selectionModel()->currentIndex(),
                                  QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    QCOMPARE(view.selectedRow(), qsizetype(2));
    QCOMPARE(view.selectedRows(), QList<qsizetype>{2});
    // Asks the selection model too, where row 2 of the list is row 1.
    QVERIFY(view.selectionModel()->isRowSelected(1));
}

QTEST_MAIN(tst_ListSelection)
#include "tst_listselection.moc"
