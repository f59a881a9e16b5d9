#include "list_view/listview.h"

#include "list_view/frozencolumns.h"
#include "list_view/listheader.h"
#include "list_view/listmodel.h"
#include "list_view/listproxy.h"
#include "list_view/markdelegate.h"
#include "rows/liststore.h"
#include "widgets/controls.h"
#include "widgets/dialoghooks.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int ColumnWidth = 1440;
}

ListView::ListView(ListStore &store, const QStringList &headers, QWidget *parent)
    : QTreeView(parent)
    , m_store(store)
{
    // Heard before the model tells the edit, while the selection is still where it was.
    connect(&store, &ListStore::aboutToEdit, this, [this] {
        m_editing = true;
        m_selectedBeforeEdit = selectedRow();
    });
    m_model = new ListModel(store, headers, this);
    auto *columnHeader = new ListHeader(this);
    columnHeader->setSectionsClickable(header()->sectionsClickable());
    setHeader(columnHeader);
    m_proxy = new ListProxy(*m_model, this);
    setModel(m_proxy);
    // A new sort or filter keeps the selected row where the view still shows it.
    connect(m_proxy, &ListProxy::aboutToArrange, this, [this] { m_selectedBeforeEdit = selectedRow(); });
    connect(m_proxy, &ListProxy::arranged, this, [this] {
        selectRow(m_proxy->viewRow(m_selectedBeforeEdit) > 0 ? m_selectedBeforeEdit : m_proxy->listRow(1));
        showSelectedRow();
    });
    setItemDelegate(new MarkDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true); // keeps a list of any length fast
    setAllColumnsShowFocus(true);
    // Several rows can be selected, for deleting them; the selected row is the current one.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header()->setSectionsMovable(false);
    header()->setDefaultSectionSize(Twips::toPixels(ColumnWidth));
    header()->setMinimumSectionSize(8);
    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header(), &QWidget::customContextMenuRequested, this, &ListView::showHeaderMenu);
    auto *menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("keyContextMenu"));
    menuKey->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    menuKey->setShortcutContext(Qt::WidgetShortcut);
    connect(menuKey, &QAction::triggered, this, &ListView::showMenuByKey);
    addAction(menuKey);

    connect(&store, &ListStore::edited, this, &ListView::keepSelection);
    // Rows arriving in an empty list: the first is selected. Heard from the store, after
    // every view over the model (the frozen columns too) has taken the model's reset.
    connect(&store, &ListStore::rowsAppended, this, &ListView::selectFirstRowIfNone);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ListView::showSelectedRow);
    // A list that holds rows always has a selected row, even after a Ctrl+click.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!selectionModel()->hasSelection() && currentIndex().isValid())
            selectionModel()->select(currentIndex(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    });
    connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT rowActivated(m_proxy->listRow(index.row() + 1));
    });
    selectFirstRowIfNone();
}

ListView::~ListView()
{
    // The frozen columns follow the header, which still tells while the view goes.
    delete m_frozen;
}

void ListView::setHeaders(const QStringList &headers)
{
    m_model->setHeaders(headers);
    if (m_frozen)
        m_frozen->follow();
}

void ListView::freezeColumns(int count)
{
    delete m_frozen;
    m_frozen = nullptr;
    if (count <= 0)
        return;
    // Scrolling sideways by pixels, the columns slide out from under the frozen ones.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_frozen = new FrozenColumns(*this, count);
}

void ListView::offerSorting(bool offer)
{
    m_offerSorting = offer;
    // No arrow at first: the file's order.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(offer);
}

void ListView::sortView(int column, Qt::SortOrder order)
{
    if (isSortingEnabled())
        header()->setSortIndicator(column, order); // which sorts the view
    else
        m_proxy->sort(column, order);
}

qsizetype ListView::selectedRow() const
{
    return currentIndex().isValid() ? m_proxy->listRow(currentIndex().row() + 1) : 0;
}

void ListView::selectRow(qsizetype row)
{
    const qsizetype shown = m_proxy->viewRow(row);
    if (shown < 1)
        return;
    selectionModel()->setCurrentIndex(m_proxy->index(int(shown - 1), 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QList<qsizetype> ListView::selectedRows() const
{
    QList<qsizetype> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows.append(m_proxy->listRow(index.row() + 1));
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty() && selectedRow() > 0)
        rows.append(selectedRow());
    return rows;
}

QByteArray ListView::saveColumns() const
{
    return header()->saveState();
}

void ListView::restoreColumns(const QByteArray &state)
{
    if (!state.isEmpty() && header()->restoreState(state) && m_frozen)
        m_frozen->follow();
}

void ListView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    if (m_frozen)
        m_frozen->follow();
}

void ListView::paintRows(QPainter &painter, const QRect &area)
{
    executeDelayedItemsLayout();
    painter.fillRect(area, viewport()->palette().brush(viewport()->backgroundRole()));
    drawTree(&painter, QRegion(area));
}

void ListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const int across = horizontalScrollBar()->value();
    if (liesByNumber(index))
        scrollToRow(index.row(), hint);
    else
        QTreeView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(across);
}

// Ctrl with a key that moves (Ctrl+Home, Ctrl+End, Ctrl+Down) selects the row it moves to,
// as the key alone does, instead of moving the current row away from the selection: the
// row the boxes under the list show is then the row Delete deletes. Shift still extends
// the selection, Ctrl+Space and Ctrl+click still add a row to it.
QItemSelectionModel::SelectionFlags ListView::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    if (event && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if ((key->modifiers() & Qt::ControlModifier) && !(key->modifiers() & Qt::ShiftModifier)
            && key->key() != Qt::Key_Space)
            return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return QTreeView::selectionCommand(index, event);
}

void ListView::updateGeometries()
{
    QTreeView::updateGeometries();
    if (m_frozen)
        m_frozen->follow();
}

void ListView::showHeaderMenu(const QPoint &at)
{
    // Under the frozen columns the header holds other columns, scrolled beneath them.
    const int frozen = m_frozen ? m_frozen->columnAt(at.x()) : -1;
    const std::unique_ptr<QMenu> menu = headerMenu(frozen >= 0 ? frozen : header()->logicalIndexAt(at));
    menu->exec(header()->mapToGlobal(at));
}

std::unique_ptr<QMenu> ListView::headerMenu(int column)
{
    auto owned = std::make_unique<QMenu>(this);
    QMenu &menu = *owned;
    menu.setObjectName(QStringLiteral("headerMenu"));
    if (m_offerSorting && column >= 0) {
        const QString name = m_model->headerData(column, Qt::Horizontal).toString();
        QAction *ascending = menu.addAction(tr("Sort by %1, Ascending").arg(name));
        ascending->setObjectName(QStringLiteral("actionSortAscending"));
        connect(ascending, &QAction::triggered, this, [this, column] { sortView(column, Qt::AscendingOrder); });
        QAction *descending = menu.addAction(tr("Sort by %1, Descending").arg(name));
        descending->setObjectName(QStringLiteral("actionSortDescending"));
        connect(descending, &QAction::triggered, this, [this, column] { sortView(column, Qt::DescendingOrder); });
        QAction *fileOrder = menu.addAction(tr("Show in the File's Order"));
        fileOrder->setObjectName(QStringLiteral("actionFileOrder"));
        fileOrder->setEnabled(m_proxy->sortColumn() >= 0);
        connect(fileOrder, &QAction::triggered, this, [this] { sortView(-1, Qt::AscendingOrder); });
        menu.addSeparator();
        QAction *sortFile = menu.addAction(tr("Sort the &File by This Column"));
        sortFile->setObjectName(QStringLiteral("actionSortFileByColumn"));
        connect(sortFile, &QAction::triggered, this, [this, column] {
            const bool sortedByIt = m_proxy->sortColumn() == column;
            Q_EMIT fileSortRequested(column, sortedByIt ? m_proxy->sortOrder() : Qt::AscendingOrder);
        });
        menu.addSeparator();
    }
    QMenu *columns = menu.addMenu(tr("Columns"));
    columns->setObjectName(QStringLiteral("menuColumns"));
    fillColumnsMenu(*columns);
    return owned;
}

void ListView::fillColumnsMenu(QMenu &menu)
{
    menu.clear();
    for (int c = 0; c < m_model->columnCount(); ++c) {
        QAction *shown = menu.addAction(m_model->headerData(c, Qt::Horizontal).toString());
        shown->setObjectName(QStringLiteral("actionColumn%1").arg(c));
        shown->setCheckable(true);
        shown->setChecked(!isColumnHidden(c));
        connect(shown, &QAction::toggled, this, [this, c](bool on) {
            // The last column shown stays.
            if (!on && header()->hiddenSectionCount() >= m_model->columnCount() - 1)
                return;
            setColumnHidden(c, !on);
            if (m_frozen)
                m_frozen->follow();
        });
    }
}

void ListView::askForSort(Qt::SortOrder order)
{
    QStringList columns;
    for (int c = 0; c < m_model->columnCount(); ++c)
        columns << m_model->headerData(c, Qt::Horizontal).toString();
    const QString title = order == Qt::AscendingOrder ? tr("Sort Ascending") : tr("Sort Descending");
    const QString chosen =
        DialogHooks::chooseItem(this, title, tr("Sort by:"), columns, qMax(0, currentIndex().column()));
    if (!chosen.isEmpty())
        sortView(int(columns.indexOf(chosen)), order);
}

// Shift+F10 and the menu key open the list's menu at the current row, as a right click there.
void ListView::showMenuByKey()
{
    const QModelIndex current = currentIndex();
    QPoint at(viewport()->width() / 4, 0);
    if (current.isValid()) {
        scrollTo(current);
        at.setY(visualRect(current).center().y());
    }
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport(), &event);
}

void ListView::selectFirstRowIfNone()
{
    if (!m_editing && !currentIndex().isValid())
        selectRow(m_proxy->listRow(1));
}

// The row selected is the one the user is to see, amid its neighbours when it lay out of
// sight.
void ListView::showSelectedRow()
{
    if (m_editing || !currentIndex().isValid())
        return;
    const QRect shown = visualRect(currentIndex());
    if (shown.top() < 0 || shown.bottom() > viewport()->height() - 1)
        scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
}

// The selection follows its record; a record that goes passes it to the row that comes in
// its place, or to the last row.
void ListView::keepSelection(const RowMap &map)
{
    m_editing = false;
    const qsizetype before = m_selectedBeforeEdit;
    qsizetype selected = 0;
    for (qsizetype row = before; row >= 1 && row <= map.oldCount() && selected == 0; ++row)
        selected = map.map(row);
    if (selected == 0)
        selected = before > 0 ? m_model->rowCount() : 1;
    // A row the view does not show passes the selection to the last row it shows.
    if (m_proxy->viewRow(selected) == 0)
        selected = m_proxy->listRow(m_proxy->shownCount());
    selectRow(selected);
    showSelectedRow();
}
