#pragma once

#include <QList>
#include <QMenu>
#include <QTreeView>

#include <memory>

class FrozenColumns;
class QPainter;
class ListModel;
class ListProxy;
class ListStore;
class RowMap;

// A report-style list over a ListStore: one row a record, columns 1440 twips wide and
// left-aligned. It may show the rows sorted or filtered for looking (its proxy); every
// row number it takes or gives is the list's, never the view's. Its current row is the
// list's selected row: a list that holds rows always has one, it follows its record
// through edits, and a row selected out of sight is scrolled into view. The first columns
// can stay in place when the list scrolls sideways; the header's menu shows and hides
// columns and sorts the view or the file.
class ListView : public QTreeView
{
    Q_OBJECT

public:
    ListView(ListStore &store, const QStringList &headers, QWidget *parent = nullptr);
    ~ListView() override;

    ListStore &store() const { return m_store; }
    // The rows as the view shows them: their order for looking and the filter.
    ListProxy &proxy() const { return *m_proxy; }
    // Sorts the view (-1: the file's order), the header showing the arrow.
    void sortView(int column, Qt::SortOrder order);

    // Other column names, one a column: the list's columns change with them.
    void setHeaders(const QStringList &headers);
    // The first `count` columns stay in place when the list scrolls sideways.
    void freezeColumns(int count);
    // Header clicks sort the view, and the header's menu shows the "Sort" entries.
    void offerSorting(bool offer);

    // The selected row, from 1; 0 when the list is empty.
    qsizetype selectedRow() const;
    // Selects the row in place of the rows selected before.
    void selectRow(qsizetype row);
    // The rows selected in the view, from 1, in order; the selected row when the view
    // selects none.
    QList<qsizetype> selectedRows() const;

    // The header's menu for a column (-1 for none): sorting by it when offered, and the
    // columns to show.
    std::unique_ptr<QMenu> headerMenu(int column);
    // Fills the menu with the columns, each checked while it is shown, to show or hide it.
    void fillColumnsMenu(QMenu &menu);
    // Asks which column to sort the view by, the current one first: the header's menu
    // without the mouse.
    void askForSort(Qt::SortOrder order);

    // The column widths and hidden columns, to be given back by restoreColumns.
    QByteArray saveColumns() const;
    void restoreColumns(const QByteArray &state);

    // Paints the rows that cross the area of the viewport, as the list lays them out now,
    // a part scrolled out of sight too: the frozen columns show their part of each row.
    void paintRows(QPainter &painter, const QRect &area);

    // Rows are what the list shows: moving to a cell of a row scrolls up or down only, and
    // the columns stay as the user scrolled them.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    // Where the cell lies, found from its row's number (listviewrows.cpp).
    QRect visualRect(const QModelIndex &index) const override;

Q_SIGNALS:
    // Enter or a double-click on a row.
    void rowActivated(qsizetype row);
    // "Sort the File by This Column" in the header's menu: the rows themselves to be sorted.
    void fileSortRequested(int column, Qt::SortOrder order);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void doItemsLayout() override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;

private:
    // A row of this flat list of uniform rows: placed by its number alone.
    bool liesByNumber(const QModelIndex &index) const;
    void noteRowHeight();
    int uniformRowHeight() const;
    // The row's top in the viewport, for rows of that height.
    int rowTop(int row, int height) const;
    void scrollToRow(int row, ScrollHint hint);
    void selectFirstRowIfNone();
    void showSelectedRow();
    void keepSelection(const RowMap &map);
    void showHeaderMenu(const QPoint &at);
    void showMenuByKey();

    ListStore &m_store;
    ListModel *m_model = nullptr;
    ListProxy *m_proxy = nullptr;
    FrozenColumns *m_frozen = nullptr;
    bool m_offerSorting = false;
    // The selected row before the edit (or the new sort or filter) being told.
    qsizetype m_selectedBeforeEdit = 0;
    bool m_editing = false;
    int m_rowHeight = 0; // every row's, as QTreeView laid them out; 0 before
};
