#include "list_view/listview.h"
#include "rows/liststore.h"
#include "support/talllist.h"

#include <QScrollBar>
#include <QtTest>

#include <memory>

// The list finds where a row lies, and how far to scroll to show it, from the row's number
// rather than by QTreeView's walk over the rows it laid out: the answers must be the
// walk's, in both ways of scrolling and from anywhere in the list.
class tst_ListRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void rowsLieWhereTheTreePutsThem_data();
    void rowsLieWhereTheTreePutsThem();
    void scrollsAsTheTreeDoes_data();
    void scrollsAsTheTreeDoes();

private:
    void showList(int frozenColumns, int scrolledTo, bool sideways);

    // The list, with the repainted regions of its own and of the tree it is in reach.
    struct OpenList : ListView {
        using ListView::ListView;
        QRegion listRegion(const QItemSelection &selection) const { return visualRegionForSelection(selection); }
        QRegion treeRegion(const QItemSelection &selection) const
        {
            return QTreeView::visualRegionForSelection(selection);
        }
    };

    std::unique_ptr<ListStore> m_store;
    std::unique_ptr<OpenList> m_list;
};

namespace {

constexpr int Columns = 8;
constexpr int Rows = 3000;

QStringList headers()
{
    QStringList names;
    for (int column = 0; column < Columns; ++column)
        names << QStringLiteral("C%1").arg(column);
    return names;
}

const QList<int> SampleRows = {0, 1, 2, 5, 17, 40, 1499, 1500, 2000, 2997, 2998, 2999};

// Scrolled sideways, the third column's taller characters are out of sight: the rows keep
// the height they were laid out with.
void addWays()
{
    QTest::addColumn<int>("frozen");
    QTest::addColumn<int>("scrolledTo"); // a row
    QTest::addColumn<bool>("sideways");
    for (int frozen : {0, 2})
        for (int scrolledTo : {0, 1234, Rows - 1})
            for (bool sideways : {false, true})
                QTest::addRow("%s, scrolled to row %d%s", frozen ? "frozen columns, by pixels" : "by rows", scrolledTo,
                              sideways ? ", and sideways" : "")
                    << frozen << scrolledTo << sideways;
}

} // namespace

void tst_ListRows::init()
{
    m_store = std::make_unique<ListStore>(Columns);
    TallList::fill(*m_store, Rows, Columns);
}

void tst_ListRows::cleanup()
{
    m_list.reset();
    m_store.reset();
}

void tst_ListRows::showList(int frozenColumns, int scrolledTo, bool sideways)
{
    m_list = std::make_unique<OpenList>(*m_store, headers());
    m_list->freezeColumns(frozenColumns);
    m_list->resize(420, 300);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    m_list->QTreeView::scrollTo(m_list->model()->index(scrolledTo, 0), QAbstractItemView::PositionAtCenter);
    if (sideways)
        m_list->horizontalScrollBar()->setValue(m_list->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
}

void tst_ListRows::rowsLieWhereTheTreePutsThem_data()
{
    addWays();
}

void tst_ListRows::rowsLieWhereTheTreePutsThem()
{
    QFETCH(int, frozen);
    QFETCH(int, scrolledTo);
    QFETCH(bool, sideways);
    showList(frozen, scrolledTo, sideways);
    QAbstractItemModel &model = *m_list->model();
    m_list->setColumnHidden(4, true);
    for (int row : SampleRows) {
        for (int column : {0, 3, 4, 7}) {
            const QModelIndex index = model.index(row, column);
            QCOMPARE(m_list->visualRect(index), m_list->QTreeView::visualRect(index));
        }
    }
    // What a change of the selection repaints covers what the tree would repaint in sight.
    for (const auto &[first, last] : {std::pair{0, 0}, {3, 40}, {1490, 1510}, {2999, 2999}, {0, 2999}}) {
        const QItemSelection selection(model.index(first, 0), model.index(last, Columns - 1));
        const QRegion tree = m_list->treeRegion(selection) & m_list->viewport()->rect();
        if (first == 0 && last == Rows - 1)
            QVERIFY(!tree.isEmpty()); // the whole list is in sight somewhere
        QVERIFY2((tree - m_list->listRegion(selection)).isEmpty(),
                 qPrintable(QStringLiteral("rows %1 to %2").arg(first).arg(last)));
    }
}

void tst_ListRows::scrollsAsTheTreeDoes_data()
{
    addWays();
}

void tst_ListRows::scrollsAsTheTreeDoes()
{
    QFETCH(int, frozen);
    QFETCH(int, scrolledTo);
    QFETCH(bool, sideways);
    showList(frozen, scrolledTo, sideways);
    QScrollBar &bar = *m_list->verticalScrollBar();
    const int start = bar.value();
    for (const auto hint : {QAbstractItemView::EnsureVisible, QAbstractItemView::PositionAtTop,
                            QAbstractItemView::PositionAtBottom, QAbstractItemView::PositionAtCenter}) {
        for (int row : SampleRows) {
            const QModelIndex index = m_list->model()->index(row, 3);
            bar.setValue(start);
            m_list->QTreeView::scrollTo(index, hint);
            const int byTree = bar.value();
            bar.setValue(start);
            m_list->scrollTo(index, hint);
            QVERIFY2(bar.value() == byTree,
                     qPrintable(QStringLiteral("row %1, hint %2: %3, the tree %4")
                                    .arg(row)
                                    .arg(int(hint))
                                    .arg(bar.value())
                                    .arg(byTree)));
        }
    }
}

QTEST_MAIN(tst_ListRows)
#include "tst_listrows.moc"
