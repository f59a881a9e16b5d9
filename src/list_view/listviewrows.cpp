#include "list_view/listview.h"

#include <QScrollBar>

// Where a row lies, found from its number. QTreeView looks a row up among all the rows it
// laid out, starting from the one it found last: selecting a row at the other end of a long
// list (a search's Enter) walked most of them, several times. The list is flat and its rows
// are of one height, so row r lies r heights down; what Qt works out otherwise (a row of
// another parent, rows of their own heights) it still does.

bool ListView::liesByNumber(const QModelIndex &index) const
{
    return m_rowHeight > 0 && index.isValid() && index.model() == model() && !index.parent().isValid()
        && uniformRowHeights();
}

// The height QTreeView gives every row of a list of uniform rows: the first row's, as it
// measured it when it laid the rows out or was told the row changed (with the columns in
// sight then), read back where Qt finds the first row at once.
void ListView::noteRowHeight()
{
    m_rowHeight = model() && model()->rowCount() > 0 ? QTreeView::rowHeight(model()->index(0, 0)) : 0;
}

int ListView::uniformRowHeight() const
{
    return m_rowHeight;
}

void ListView::doItemsLayout()
{
    QTreeView::doItemsLayout();
    noteRowHeight();
}

void ListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    if (topLeft.isValid() && topLeft.row() == 0)
        noteRowHeight();
}

int ListView::rowTop(int row, int height) const
{
    const int scrolled = verticalScrollBar()->value();
    return verticalScrollMode() == ScrollPerPixel ? row * height - scrolled : (row - scrolled) * height;
}

QRect ListView::visualRect(const QModelIndex &index) const
{
    if (!liesByNumber(index))
        return QTreeView::visualRect(index);
    if (isIndexHidden(index) || index.row() >= model()->rowCount())
        return {};
    const int height = uniformRowHeight();
    return {columnViewportPosition(index.column()), rowTop(index.row(), height), columnWidth(index.column()), height};
}

// Only repainted: each range as the rows it spans, the whole width of the viewport.
QRegion ListView::visualRegionForSelection(const QItemSelection &selection) const
{
    for (const QItemSelectionRange &range : selection)
        if (!liesByNumber(range.topLeft()))
            return QTreeView::visualRegionForSelection(selection);
    QRegion region;
    const int height = uniformRowHeight();
    const QRect viewportRect = viewport()->rect();
    for (const QItemSelectionRange &range : selection) {
        const int top = rowTop(range.top(), height);
        const QRect rows(0, top, viewportRect.width(), rowTop(range.bottom(), height) + height - top);
        region += rows.intersected(viewportRect);
    }
    return region;
}

// As QTreeView scrolls to a row, from the row's number.
void ListView::scrollToRow(int row, ScrollHint hint)
{
    executeDelayedItemsLayout();
    const int height = uniformRowHeight();
    if (height <= 0)
        return;
    QScrollBar *bar = verticalScrollBar();
    const QRect area = viewport()->rect();
    if (verticalScrollMode() == ScrollPerItem) {
        const int top = bar->value();
        if (hint == EnsureVisible && row >= top && row < top + bar->pageStep())
            return;
        if (hint == PositionAtTop || (hint == EnsureVisible && row < top)) {
            bar->setValue(row);
            return;
        }
        // The first row from which this one is at the bottom, or in the middle.
        const int room = hint == PositionAtCenter ? area.height() / 2 + height - 1 : area.height();
        bar->setValue(room > height ? row - room / height + 1 : row);
        return;
    }
    const QRect rect(0, rowTop(row, height), 1, height);
    if (hint == EnsureVisible && area.contains(rect))
        return;
    const bool above = hint == EnsureVisible && (rect.top() < area.top() || area.height() < rect.height());
    const bool below = hint == EnsureVisible && rect.bottom() > area.bottom() && rect.height() < area.height();
    int value = bar->value();
    if (hint == PositionAtTop || above)
        value += rect.top();
    else if (hint == PositionAtBottom || below)
        value += rect.bottom() - area.height();
    else if (hint == PositionAtCenter)
        value += rect.top() - (area.height() - rect.height()) / 2;
    bar->setValue(value);
}
