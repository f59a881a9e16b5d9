/*
 * Holds FlatView to the behaviour of QTreeView on one shared model of 3000 rows and 6 columns.
 * Item rectangles are compared within a single view, by calling the base class's visualRect()
 * beside its own. Scrolling is compared between two views set up alike, which take the same steps
 * and must show the same scroll bar values after each.
 */
#include "list_view/flatview.h"

#include <QScrollBar>
#include <QStandardItemModel>
#include <QtTest>

// A flat list's rows are where QTreeView itself puts them, and scrolling to one ends where
// QTreeView's own scrolling does, only without walking the rows to find it.
class tst_FlatView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowsWhereTreeViewPutsThem_data();
    void rowsWhereTreeViewPutsThem();
    void scrollsAsTreeViewDoes_data();
    void scrollsAsTreeViewDoes();

private:
    // Filled once by initTestCase() and then only read, so all the tests can share it.
    QStandardItemModel m_model;
};

// Lets the enum travel through the test data columns. The macro has to stand outside any namespace
// and before the first use of the type there.
Q_DECLARE_METATYPE(QAbstractItemView::ScrollMode)
Q_DECLARE_METATYPE(QAbstractItemView::ScrollHint)

namespace {

constexpr int Rows = 3000;

// Used for both kinds of view: a difference in size, column width or scroll mode would shift the
// scroll bars and make the comparison meaningless.
void setUp(QTreeView &view, QAbstractItemModel &model, QAbstractItemView::ScrollMode mode)
{
    view.setModel(&model);
    view.setUniformRowHeights(true);
    view.setRootIsDecorated(false);
    view.setVerticalScrollMode(mode);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Six columns of 150 make 900 pixels in a view 400 wide, so there is something to scroll
    // sideways.
    for (int column = 0; column < model.columnCount(); ++column)
        view.setColumnWidth(column, 150);
    view.resize(400, 300);
    view.show();
}

} // namespace

void tst_FlatView::initTestCase()
{
    m_model.setColumnCount(6);
    for (int row = 0; row < Rows; ++row) {
        QList<QStandardItem *> items;
        for (int column = 0; column < 6; ++column)
            items << new QStandardItem(QStringLiteral("r%1c%2").arg(row).arg(column));
        m_model.appendRow(items);
    }
}

void tst_FlatView::rowsWhereTreeViewPutsThem_data()
{
    QTest::addColumn<QAbstractItemView::ScrollMode>("mode");
    QTest::newRow("by pixels") << QAbstractItemView::ScrollPerPixel;
    QTest::newRow("by rows") << QAbstractItemView::ScrollPerItem;
}

void tst_FlatView::rowsWhereTreeViewPutsThem()
{
    QFETCH(QAbstractItemView::ScrollMode, mode);
    FlatView view;
    setUp(view, m_model, mode);
    // A hidden column must be left out of the positions of those after it; its own rectangle is
    // compared as well.
    view.setColumnHidden(2, true);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (const int scroll : {0, 7, 1234}) {
        // The same value means pixels in one mode and rows in the other: 1234 is a short way down
        // or the row numbered 1234.
        view.verticalScrollBar()->setValue(scroll);
        // Keeps the sideways offset small: 0, 7 and 34.
        view.horizontalScrollBar()->setValue(scroll % 200);
        // Rows in sight and far outside it, up to the last.
        for (const int row : {0, 1, 5, 40, 999, Rows - 1})
            for (int column = 0; column < 6; ++column) {
                const QModelIndex index = m_model.index(row, column);
                // The qualified call runs QTreeView's own code on the same view, with the same
                // scroll position and hidden column.
                QCOMPARE(view.visualRect(index), view.QTreeView::visualRect(index));
            }
    }
}

void tst_FlatView::scrollsAsTreeViewDoes_data()
{
    QTest::addColumn<QAbstractItemView::ScrollMode>("mode");
    QTest::addColumn<QAbstractItemView::ScrollHint>("hint");
    const QList<QPair<QAbstractItemView::ScrollMode, const char *>> modes = {
        {QAbstractItemView::ScrollPerPixel, "by pixels"}, {QAbstractItemView::ScrollPerItem, "by rows"}};
    const QList<QPair<QAbstractItemView::ScrollHint, const char *>> hints = {
        {QAbstractItemView::EnsureVisible, "ensure visible"},
        {QAbstractItemView::PositionAtTop, "at the top"},
        {QAbstractItemView::PositionAtBottom, "at the bottom"},
        {QAbstractItemView::PositionAtCenter, "at the centre"}};
    // Two modes by four hints give eight rows of data.
    for (const auto &[mode, modeName] : modes)
        for (const auto &[hint, hintName] : hints)
            QTest::addRow("%s, %s", modeName, hintName) << mode << hint;
}

void tst_FlatView::scrollsAsTreeViewDoes()
{
    QFETCH(QAbstractItemView::ScrollMode, mode);
    QFETCH(QAbstractItemView::ScrollHint, hint);
    FlatView flat;
    QTreeView tree;
    setUp(flat, m_model, mode);
    setUp(tree, m_model, mode);
    QVERIFY(QTest::qWaitForWindowExposed(&flat));
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // From the top to far down, a little back up, to the first row, sideways to the last column.
    const QList<QPair<int, int>> steps = {{2500, 0}, {2490, 3}, {2510, 1}, {0, 5}, {Rows - 1, 0}, {10, 4}};
    // The views are not reset between steps, so each scroll starts where the last one ended. This
    // matters for EnsureVisible, whose result depends on what is already in sight.
    for (const auto &[row, column] : steps) {
        const QModelIndex index = m_model.index(row, column);
        flat.scrollTo(index, hint);
        tree.scrollTo(index, hint);
        QCOMPARE(flat.verticalScrollBar()->value(), tree.verticalScrollBar()->value());
        QCOMPARE(flat.horizontalScrollBar()->value(), tree.horizontalScrollBar()->value());
    }
}

QTEST_MAIN(tst_FlatView)
#include "tst_flatview.moc"
