/*
 * Places controls from the geometry each had when it was added, moved or stretched by how far the
 * window exceeds the design size. Every pass starts again from that stored geometry, so repeated
 * resizing adds up no error.
 */
#include "widgets/anchorlayout.h"

#include <QWidget>

AnchorLayout::AnchorLayout(QWidget *parent, QSize designSize)
    : QLayout(parent)
    , m_designSize(designSize)
    , m_smallestSize(designSize)
{
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetMinimumSize);
}

AnchorLayout::~AnchorLayout()
{
    // The layout owns its items, and QLayout does not delete them itself. Deleting a QWidgetItem
    // leaves its widget alone.
    for (const Entry &entry : std::as_const(m_entries))
        delete entry.item;
}

void AnchorLayout::anchor(QWidget *widget, Anchors anchors)
{
    // The geometry is read now, so the widget must already stand at its design place.
    m_entries.append({new QWidgetItem(widget), widget->geometry(), anchors});
    invalidate();
}

void AnchorLayout::addItem(QLayoutItem *item)
{
    m_entries.append({item, item->geometry(), {}});
}

QLayoutItem *AnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries[index].item : nullptr;
}

QLayoutItem *AnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    return m_entries.takeAt(index).item;
}

int AnchorLayout::count() const
{
    return int(m_entries.size());
}

void AnchorLayout::setSmallestSize(QSize size)
{
    // Taken per dimension: a 400 x 300 design asked for 500 x 200 gives 500 x 300. Growth is still
    // measured from the design, so dx is then already 100.
    m_smallestSize = size.expandedTo(m_designSize);
    invalidate();
}

QSize AnchorLayout::sizeHint() const
{
    return m_smallestSize;
}

QSize AnchorLayout::minimumSize() const
{
    return m_smallestSize;
}

void AnchorLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const int dx = qMax(0, rect.width() - m_designSize.width());
    const int dy = qMax(0, rect.height() - m_designSize.height());
    for (const Entry &entry : std::as_const(m_entries)) {
        QWidget *widget = entry.item->widget();
        QRect placed = entry.design;
        // Only the position comes from the design here; the widget's current size is kept.
        if (!entry.anchors.testAnyFlags(GrowWidth | GrowHeight) && widget)
            placed.setSize(widget->size());
        placed.translate(rect.topLeft());
        if (entry.anchors & Right)
            placed.translate(dx, 0);
        if (entry.anchors & Bottom)
            placed.translate(0, dy);
        if (entry.anchors & GrowWidth)
            placed.setWidth(placed.width() + dx);
        if (entry.anchors & GrowHeight)
            placed.setHeight(placed.height() + dy);
        // The widget itself, not its layout item: the places are exact, as the layout gives them.
        if (widget)
            widget->setGeometry(placed);
        else
            entry.item->setGeometry(placed);
    }
}
