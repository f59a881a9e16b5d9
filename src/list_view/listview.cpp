#include "list_view/listview.h"

#include "list_view/listmodel.h"
#include "list_view/liststore.h"

#include <QHeaderView>

namespace {
constexpr int ColumnWidthPixels = 1440 / 15;
}

ListView::ListView(ListStore &store, const QStringList &headers, QWidget *parent)
    : QTreeView(parent)
    , m_store(store)
    , m_model(new ListModel(store, headers, this))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true); // keeps a list of any length fast
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header()->setSectionsMovable(false);
    header()->setDefaultSectionSize(ColumnWidthPixels);
    header()->setMinimumSectionSize(8);

    connect(&store, &ListStore::selectionChanged, this, &ListView::showStoreSelection);
    connect(&store, &ListStore::focusRequested, this, [this] { setFocus(Qt::OtherFocusReason); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { takeViewSelection(current); });
    // A list that holds rows always has a selected row, even after a Ctrl+click.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_syncing && !selectionModel()->hasSelection() && m_store.selectedRow() > 0)
            showStoreSelection(m_store.selectedRow());
    });
    if (store.selectedRow() > 0)
        showStoreSelection(store.selectedRow());
}

void ListView::showStoreSelection(qsizetype row)
{
    if (m_syncing || row < 1 || row > m_model->rowCount())
        return;
    m_syncing = true;
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(m_model->index(int(row - 1), 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setAutoScroll(scrolls);
    m_syncing = false;
}

void ListView::takeViewSelection(const QModelIndex &current)
{
    if (m_syncing || !current.isValid())
        return;
    m_syncing = true;
    m_store.setSelected(current.row() + 1);
    m_syncing = false;
}
