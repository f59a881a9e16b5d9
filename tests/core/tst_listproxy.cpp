/*
 * Sorts and filters a ListProxy that lies over a ListModel and a ListStore, and checks that the
 * store keeps the order of its file. Edits are applied to the store alone; the proxy has to
 * follow, find a place for rows brought in and drop those taken out. listRow leads from a view row
 * to a list row and viewRow leads back. Both count from 1, while the rows of a Qt index count from
 * 0.
 */
#include "list_view/listmodel.h"
#include "list_view/listproxy.h"
#include "monster_db/monsterrows.h"
#include "monster_db/recordlayout.h"
#include "rows/liststore.h"
#include "support/listfiles.h"
#include "support/records.h"

#include <QAbstractItemModelTester>
#include <QtTest>

// The view's own order and filter over a list whose rows stay as they are.
class tst_ListProxy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortsTheViewOnly_data();
    void sortsTheViewOnly();
    void filterFollowsEdits_data();
    void filterFollowsEdits();
    void changedCellsReachTheView();
};

namespace {

using TestRecords::line;

// IDs 5, 3, 9, 1 with HP 50, 30, 90, 10.
QByteArray fixture()
{
    return "//head\n" + line("5", "E", {{4, "50"}}) + "\n" + line("3", "C", {{4, "30"}}) + "\n"
        + line("9", "I", {{4, "90"}}) + "\n" + line("1", "A", {{4, "10"}}) + "\n";
}

// Reads the IDs through index and data as a view does, so the result reflects order and filter
// alike.
QStringList shownIds(const ListProxy &proxy)
{
    QStringList ids;
    for (int row = 0; row < proxy.rowCount(); ++row)
        ids.append(proxy.index(row, 0).data().toString());
    return ids;
}

// Members are built in the order of their declaration and destroyed in reverse. Each is made from
// the one before it, so the order must stay.
struct Fixture {
    ListStore store{MonsterFields::Count};
    ListModel model{store, MonsterFields::headers()};
    ListProxy proxy{model};
    // Watches the proxy for as long as the Fixture lives and turns a breach of Qt's model rules
    // into a test failure.
    QAbstractItemModelTester tester{&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest};
    // The load runs with model, proxy and tester already attached, so they go through it as well.
    Fixture() { QVERIFY(ListFiles::load(store, fixture()).ok); }
};

} // namespace

void tst_ListProxy::sortsTheViewOnly_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("by ID") << 0 << int(Qt::AscendingOrder) << QStringList{u"1"_qs, u"3"_qs, u"5"_qs, u"9"_qs};
    QTest::newRow("by HP, descending") << 4 << int(Qt::DescendingOrder)
                                       << QStringList{u"9"_qs, u"5"_qs, u"3"_qs, u"1"_qs};
    // Column -1 asks for no sort at all.
    QTest::newRow("the file's order") << -1 << int(Qt::AscendingOrder)
                                      << QStringList{u"5"_qs, u"3"_qs, u"9"_qs, u"1"_qs};
}

void tst_ListProxy::sortsTheViewOnly()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, ids);
    Fixture f;
    f.proxy.sort(column, Qt::SortOrder(order));
    QCOMPARE(shownIds(f.proxy), ids);
    QCOMPARE(ListFiles::save(f.store), fixture());
    // The way to the list and back must end where it began. By ID, view row 1 is list row 4, and
    // viewRow(4) must give 1 again. The names reached by both ways must agree too.
    for (qsizetype row = 1; row <= 4; ++row) {
        QCOMPARE(f.proxy.viewRow(f.proxy.listRow(row)), row);
        QCOMPARE(f.proxy.index(int(row - 1), 1).data(), f.model.index(int(f.proxy.listRow(row) - 1), 1).data());
    }
}

void tst_ListProxy::filterFollowsEdits_data()
{
    // edit is a key that the test turns into a RowEdit; ids is the view after it, undone the view
    // once it is taken back.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("undone");
    // Sorted by ID descending and filtered to 9, 5 and 1 before each edit.
    const QStringList before{u"9"_qs, u"5"_qs, u"1"_qs};
    // The copy gets ID 10, one above the largest. A descending sort would put it first, but it
    // stands below its source: an edit does not sort the view anew.
    QTest::newRow("a copy shows below its row")
        << u"duplicate 5"_qs << QStringList{u"9"_qs, u"5"_qs, u"10"_qs, u"1"_qs} << before;
    QTest::newRow("a new row shows below the last row")
        << u"new"_qs << QStringList{u"9"_qs, u"5"_qs, u"1"_qs, u"10"_qs} << before;
    // ID 3 is filtered out, so its copy has no shown row to stand under.
    QTest::newRow("a copy of a row not shown shows last")
        << u"duplicate 3"_qs << QStringList{u"9"_qs, u"5"_qs, u"1"_qs, u"10"_qs} << before;
    // ID 3 was hidden before the deletion and is shown after the undo: the filter is a set of
    // rows, and a row that comes back joins it like a new one.
    QTest::newRow("deleted rows go; undone, they come back first, as rows brought in")
        << u"delete 1 3"_qs << QStringList{u"9"_qs, u"1"_qs} << QStringList{u"5"_qs, u"3"_qs, u"9"_qs, u"1"_qs};
    QTest::newRow("a sort of the file keeps the view's order") << u"reverse"_qs << before << before;
}

void tst_ListProxy::filterFollowsEdits()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, undone);
    Fixture f;
    f.proxy.sort(0, Qt::DescendingOrder);
    // The filter takes list rows: 1, 3 and 4 hold the IDs 5, 9 and 1, so only ID 3 is hidden.
    f.proxy.setFilter({1, 3, 4});
    QCOMPARE(shownIds(f.proxy), (QStringList{u"9"_qs, u"5"_qs, u"1"_qs}));
    RowEdit rowEdit;
    // The calls below take list rows, not IDs: row 1 holds ID 5 and row 2 holds ID 3, so
    // removal({1, 2}) takes out 5 and 3.
    if (edit == u"duplicate 5")
        rowEdit = MonsterRows::duplicate(f.store, 1);
    else if (edit == u"duplicate 3")
        rowEdit = MonsterRows::duplicate(f.store, 2);
    else if (edit == u"new")
        rowEdit = MonsterRows::appendNew(f.store, RecordLayout::athena());
    else if (edit == u"delete 1 3")
        rowEdit = f.store.removal({1, 2});
    else
        rowEdit = RowEdit::ofOrder({3, 2, 1, 0});
    f.store.apply(rowEdit);
    QCOMPARE(shownIds(f.proxy), ids);
    QVERIFY(f.proxy.isFiltered());
    // An edit shifts the rows of the list, so both directions of the mapping are checked again.
    for (qsizetype row = 1; row <= f.proxy.rowCount(); ++row)
        QCOMPARE(f.proxy.viewRow(f.proxy.listRow(row)), row);
    // Applying an edit turns it into its own reverse, so the same object applied again undoes it.
    // It must not be rebuilt or changed in between.
    f.store.apply(rowEdit); // undone
    QCOMPARE(shownIds(f.proxy), undone);
    // With filter and sort gone the view shows the store's own order, which proves that the undo
    // brought back the file's.
    f.proxy.clearFilter();
    f.proxy.sort(-1);
    QCOMPARE(shownIds(f.proxy), (QStringList{u"5"_qs, u"3"_qs, u"9"_qs, u"1"_qs}));
}

void tst_ListProxy::changedCellsReachTheView()
{
    Fixture f;
    f.proxy.sort(0);
    // The spies come after the load and the sort, so the signals of those are not counted.
    QSignalSpy changed(&f.proxy, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&f.proxy, &QAbstractItemModel::modelReset);
    QList<QByteArrayView> fields;
    for (int k = 0; k < MonsterFields::Count; ++k)
        fields.append(f.store.cell(3, k));
    fields[1] = "NINE";
    RowEdit edit = RowEdit::ofSplices({{2, {f.store.storedRow(3)}, {f.store.rowWithFields(3, fields)}}});
    f.store.apply(edit);
    // A replaced row must arrive as changed data: a reset would make a view drop its selection and
    // scroll position.
    QCOMPARE(reset.count(), 0);
    QVERIFY(changed.count() >= 1);
    // Argument 0 is the top left index in the proxy's rows. In the order 1, 3, 5, 9 the edited row
    // is the fourth, index 3 counted from 0.
    QCOMPARE(changed.last().at(0).value<QModelIndex>().row(), 3); // 9 is shown last
    QCOMPARE(f.proxy.index(3, 1).data().toString(), u"NINE"_qs);
}

QTEST_GUILESS_MAIN(tst_ListProxy)
#include "tst_listproxy.moc"
