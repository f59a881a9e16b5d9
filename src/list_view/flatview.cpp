/*
 * Works out by arithmetic where rows lie, for painting, scrolling, selection and accessibility,
 * instead of letting QTreeView search for them. Each override of a QTreeView method that takes an
 * index or a selection first asks isFlatRow and falls back to QTreeView or does nothing when the
 * answer is no. Rectangles come from rowRect, which multiplies the row number by the one row
 * height and subtracts the scroll offset.
 */
#include "list_view/flatview.h"

#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>

FlatView::FlatView(QWidget *parent)
    : QTreeView(parent)
{
    // The arithmetic holds only with uniform heights and an undecorated root; isFlatRow checks
    // both again, since a caller can change them later.
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
}

bool FlatView::isFlatRow(const QModelIndex &index) const
{
    return index.isValid() && index.model() == model() && !index.parent().isValid() && uniformRowHeights()
        && !rootIsDecorated();
}

// The height QTreeView gives every row when they are uniform: that of the first.
int FlatView::uniformRowHeight() const
{
    return model() && model()->rowCount() > 0 ? indexRowSizeHint(model()->index(0, 0)) : 0;
}

// In viewport coordinates, last included: with rows 20 high and an offset of 50, rows 3 to 4 start
// at 10 and are 40 high. The width is the longer of viewport and header, so that a row reaches
// across every column.
QRect FlatView::rowRect(int first, int last) const
{
    const int height = uniformRowHeight();
    return QRect(0, first * height - verticalOffset(), qMax(viewport()->width(), header()->length()),
                 (last - first + 1) * height);
}

QRect FlatView::visualRect(const QModelIndex &index) const
{
    if (!isFlatRow(index) || uniformRowHeight() == 0)
        return QTreeView::visualRect(index);
    if (isColumnHidden(index.column()))
        return {};
    const QRect row = rowRect(index.row(), index.row());
    return QRect(columnViewportPosition(index.column()), row.top(), columnWidth(index.column()), row.height());
}

QRegion FlatView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        // One range that is not flat hands the whole selection to QTreeView, dropping what was
        // gathered so far.
        if (!isFlatRow(range.topLeft()))
            return QTreeView::visualRegionForSelection(selection);
        // Whole rows are taken, whatever columns the range covers, and cut to the viewport so that
        // a huge selection stays a small region.
        region += rowRect(range.top(), range.bottom()).intersected(viewport()->rect());
    }
    return region;
}

void FlatView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!isFlatRow(index) || uniformRowHeight() == 0 || isColumnHidden(index.column())) {
        QTreeView::scrollTo(index, hint);
        return;
    }
    // Rows just added count in the scroll bar's range only once laid out.
    executeDelayedItemsLayout();
    scrollToRow(index.row(), hint);
    scrollToColumn(index.column(), hint);
}

void FlatView::scrollToRow(int row, ScrollHint hint)
{
    const int height = uniformRowHeight();
    // Where the row's top stands now; negative when it is above the viewport. With EnsureVisible,
    // a row already wholly in view leaves shift at 0 and nothing moves.
    const int top = row * height - verticalOffset();
    const int room = viewport()->height();
    int shift = 0; // in pixels
    if (hint == PositionAtTop || (hint == EnsureVisible && top < 0))
        shift = top;
    else if (hint == PositionAtBottom || (hint == EnsureVisible && top + height > room))
        shift = top + height - room;
    else if (hint == PositionAtCenter)
        shift = top + height / 2 - room / 2;
    if (shift == 0)
        return;
    QScrollBar *bar = verticalScrollBar();
    if (verticalScrollMode() == ScrollPerPixel) {
        // QTreeView leaves the last line of pixels of a row it shows at the bottom unseen.
        const bool atBottom = hint == PositionAtBottom || (hint == EnsureVisible && shift > 0);
        bar->setValue(bar->value() + shift - (atBottom ? 1 : 0));
        return;
    }
    // By whole rows: the one at the top, rounded so that the row shows whole.
    const int rows = shift > 0 ? (shift + height - 1) / height : shift / height;
    bar->setValue(bar->value() + (hint == PositionAtCenter ? shift / height : rows));
}

// As QTreeView does: the column shown whole where it can be, centred when asked.
void FlatView::scrollToColumn(int column, ScrollHint hint)
{
    const int width = viewport()->width();
    const int offset = header()->offset();
    const int position = header()->sectionPosition(column);
    const int size = header()->sectionSize(column);
    // A column wider than the viewport is aligned at its left edge, so that its beginning shows. A
    // column at 250, 100 wide, in an unscrolled viewport of 300 ends at 350 and scrolls to 50.
    if (hint == PositionAtCenter)
        horizontalScrollBar()->setValue(position - (width - size) / 2);
    else if (position - offset < 0 || size > width)
        horizontalScrollBar()->setValue(position);
    else if (position - offset + size > width)
        horizontalScrollBar()->setValue(position - width + size);
}

int FlatView::accessibleChild(const QModelIndex &index) const
{
    // Children are numbered row by row and the header takes the first columnCount() numbers: with
    // three columns, row 0, column 1 is child 4.
    return (index.row() + 1) * model()->columnCount() + index.column();
}

// QTreeView's own, with the rows' places worked out rather than looked for.
void FlatView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if ((previous.isValid() && !isFlatRow(previous)) || (current.isValid() && !isFlatRow(current))) {
        QTreeView::currentChanged(current, previous);
        return;
    }
    // Calls the base of QTreeView, since QTreeView's own version would look for the rows.
    QAbstractItemView::currentChanged(current, previous);
    // The focus then spans the row, so the old and the new row are repainted whole.
    if (allColumnsShowFocus()) {
        if (previous.isValid())
            viewport()->update(rowRect(previous.row(), previous.row()));
        if (current.isValid())
            viewport()->update(rowRect(current.row(), current.row()));
    }
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(accessibleChild(current));
        QAccessible::updateAccessibility(&event);
    }
}

void FlatView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!QAccessible::isActive())
        return;
    const auto tell = [this](const QItemSelection &selection, QAccessible::Event kind) {
        // Only the first range's top left cell is announced. An empty selection gives an invalid
        // index, which isFlatRow turns away.
        const QModelIndex index = selection.isEmpty() ? QModelIndex() : QModelIndex(selection.first().topLeft());
        if (!isFlatRow(index))
            return;
        QAccessibleEvent event(this, kind);
        event.setChild(accessibleChild(index));
        QAccessible::updateAccessibility(&event);
    };
    tell(selected, QAccessible::SelectionAdd);
    tell(deselected, QAccessible::SelectionRemove);
}
