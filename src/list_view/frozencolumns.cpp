#include "list_view/frozencolumns.h"

#include <QHeaderView>
#include <QScrollBar>

FrozenColumns::FrozenColumns(QTreeView &list, int count)
    : FlatView(&list)
    , m_list(list)
    , m_count(count)
{
    setObjectName(QStringLiteral("frozenColumns"));
    setModel(list.model());
    setSelectionModel(list.selectionModel());
    setFocusPolicy(Qt::NoFocus);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(list.selectionMode());
    setSelectionBehavior(list.selectionBehavior());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(list.textElideMode());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(list.verticalScrollMode());
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(list.header()->defaultAlignment());
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Screen readers read the list itself; this is only a picture of part of it.
    setAccessibleName(QString());

    list.viewport()->stackUnder(this);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, list.verticalScrollBar(), &QAbstractSlider::setValue);
    connect(list.verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(list.header(), &QHeaderView::sectionResized, this, &FrozenColumns::follow);
    follow();
    show();
}

void FrozenColumns::follow()
{
    const int columns = model() ? model()->columnCount() : 0;
    int width = 0;
    for (int column = 0; column < columns; ++column) {
        const bool frozen = column < m_count && !m_list.isColumnHidden(column);
        setColumnHidden(column, !frozen);
        if (frozen) {
            setColumnWidth(column, m_list.columnWidth(column));
            width += m_list.columnWidth(column);
        }
    }
    const int frame = m_list.frameWidth();
    setGeometry(frame, frame, width, m_list.viewport()->height() + m_list.header()->height());
    setVisible(width > 0);
    verticalScrollBar()->setValue(m_list.verticalScrollBar()->value());
}
