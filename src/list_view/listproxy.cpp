/*
 * Maps between the rows of a list and the rows a view shows through two arrays that are inverses
 * of each other: m_shown leads from view row to list row, m_viewRow back. With neither sort nor
 * filter on, rows map to themselves and the source model's notifications are passed on. Otherwise
 * the store's signals drive the work: a reset opens before an edit that moves rows, follow()
 * carries the arrays over, and the reset closes. A new sort or filter rebuilds the arrays in
 * arrange(). viewRow() and listRow() count rows from 1, the arrays and model indexes from 0.
 */
#include "list_view/listproxy.h"

#include "list_view/listmodel.h"
#include "rows/liststore.h"
#include "rows/rowsort.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace {

// Where each row of the list before an edit goes: its row after it (0-based), -1 when the
// edit removes it. One walk over the runs, however many there are.
std::vector<qint64> newIndexes(const RowMap &map)
{
    std::vector<qint64> to(size_t(map.oldCount()));
    if (map.isReorder()) {
        // A reorder keeps the row count, and map() counts from 1 on both sides.
        for (qsizetype row = 1; row <= map.oldCount(); ++row)
            to[size_t(row - 1)] = map.map(row) - 1;
        return to;
    }
    // The net growth of the runs already passed: a row outside the runs moves by exactly this
    // much.
    qsizetype shift = 0;
    auto run = map.runs().begin();
    for (qsizetype index = 0; index < map.oldCount(); ++index) {
        // A run that removes nothing is passed as soon as the walk reaches its position, so the
        // row standing there already moves down.
        while (run != map.runs().end() && index >= run->at + run->removed) {
            shift += run->inserted - run->removed;
            ++run;
        }
        if (run != map.runs().end() && index >= run->at) {
            // Within a run the surviving rows are its last ones. With at 2, removed 3, inserted 1,
            // rows 2 and 3 give -2 and -1 and are gone, while row 4 gives 0 and lands on row 2.
            // With removed 1, inserted 3, row 2 gives 2 and lands on row 4, below the two new
            // rows.
            const qsizetype kept = index - run->at - (run->removed - run->inserted);
            to[size_t(index)] = kept < 0 ? -1 : run->at + shift + kept;
        } else {
            to[size_t(index)] = index + shift;
        }
    }
    return to;
}

} // namespace

ListProxy::ListProxy(ListModel &model, QObject *parent)
    : QAbstractProxyModel(parent)
    , m_model(model)
    , m_store(model.store())
{
    // The base class answers data() from this source, by way of mapToSource().
    setSourceModel(&model);
    forwardSourceChanges();
    const ListStore *store = &m_store;
    // While the view is sorted or filtered, an edit that moves rows is followed as one
    // reset; rows that only got new cells stay where they are shown.
    connect(store, &ListStore::aboutToEdit, this, [this](const RowMap &map) {
        const auto &runs = map.runs();
        // Runs that put back as many rows as they take leave each row number valid, so both arrays
        // can stay as they are.
        const bool replacesOnly = !map.isReorder() && std::all_of(runs.begin(), runs.end(), [](const RowMap::Run &run) {
            return run.removed == run.inserted;
        });
        // Kept in a member so that the handler after the edit closes a reset exactly when this one
        // opened it.
        if ((m_resetting = isMapped() && !replacesOnly))
            beginResetModel();
    });
    connect(store, &ListStore::edited, this, [this](const RowMap &map) {
        if (!m_resetting)
            return;
        // The arrays must fit the new rows before endResetModel(), since views read the model
        // again on that signal.
        follow(map);
        m_resetting = false;
        endResetModel();
    });
    connect(store, &ListStore::aboutToClear, this, [this] {
        if ((m_resetting = isMapped()))
            beginResetModel();
    });
    connect(store, &ListStore::cleared, this, [this] {
        // Clearing the list also drops the sort and the filter. From here isMapped() is false,
        // which is why m_resetting and not isMapped() decides whether a reset is still open.
        m_filtered = false;
        m_sortColumn = -1;
        m_shown.clear();
        m_viewRow.clear();
        if (m_resetting)
            endResetModel();
        m_resetting = false;
    });
    connect(store, &ListStore::rowsAppended, this, [this](qsizetype first, qsizetype last) {
        if (!isMapped())
            return;
        beginResetModel();
        // Appended rows go to the end of the view, even when it is sorted or the filter did not
        // ask for them. The array grows first because the loop writes at the new rows' places.
        m_viewRow.resize(size_t(m_store.count()), -1);
        for (qsizetype row = first; row <= last; ++row) {
            m_viewRow[size_t(row - 1)] = qint32(m_shown.size());
            m_shown.push_back(quint32(row - 1));
        }
        endResetModel();
    });
}

// Unsorted and unfiltered, the view's rows are the list's and every change passes as it is.
void ListProxy::forwardSourceChanges()
{
    // Each of these handlers asks isMapped() anew. While it is true the source's row notifications
    // are swallowed, as their row numbers are not the view's and the store's handlers tell the
    // change instead.
    connect(&m_model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) {
                if (!isMapped())
                    beginInsertRows({}, first, last);
            });
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!isMapped())
            endInsertRows();
    });
    connect(&m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                if (!isMapped())
                    beginRemoveRows({}, first, last);
            });
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (!isMapped())
            endRemoveRows();
    });
    connect(&m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (!isMapped())
            beginResetModel();
    });
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] {
        if (!isMapped())
            endResetModel();
    });
    connect(&m_model, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    connect(&m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                if (!isMapped()) {
                    Q_EMIT dataChanged(index(topLeft.row(), topLeft.column()),
                                       index(bottomRight.row(), bottomRight.column()));
                    return;
                }
                // A few rows one by one; many as the whole view.
                if (bottomRight.row() - topLeft.row() > 64) {
                    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
                    return;
                }
                // Neighbours in the list may lie far apart in a sorted view, so each shown row
                // gets its own signal. viewRow() gives 0 for a hidden row, which skips it.
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    if (const qsizetype shown = viewRow(row + 1))
                        Q_EMIT dataChanged(index(int(shown - 1), topLeft.column()),
                                           index(int(shown - 1), bottomRight.column()));
            });
}

void ListProxy::sort(int column, Qt::SortOrder order)
{
    // A column outside the list counts as no sort, the same as -1.
    m_sortColumn = column >= 0 && column < m_store.columnCount() ? column : -1;
    m_sortOrder = order;
    rearrange(std::nullopt);
}

void ListProxy::setFilter(std::vector<qsizetype> rows)
{
    // An empty vector is still a filter and shows no rows, unlike std::nullopt, which leaves the
    // filter as it was.
    rearrange(std::move(rows));
}

void ListProxy::clearFilter()
{
    // Must come before rearrange(): arrange() would otherwise take the filter's rows over from the
    // old mapping.
    m_filtered = false;
    rearrange(std::nullopt);
}

void ListProxy::rearrange(std::optional<std::vector<qsizetype>> filter)
{
    Q_EMIT aboutToArrange();
    beginResetModel();
    arrange(std::move(filter));
    endResetModel();
    Q_EMIT arranged();
}

void ListProxy::arrange(std::optional<std::vector<qsizetype>> filter)
{
    const size_t count = size_t(m_store.count());
    std::vector<char> kept;
    if (filter) {
        kept.assign(count, 0);
        // Row numbers must lie between 1 and the store's count, as they are not checked here. Only
        // membership is noted, so duplicates do no harm and the order given does not matter.
        for (qsizetype row : *filter)
            kept[size_t(row - 1)] = 1;
        m_filtered = true;
    } else if (m_filtered) {
        // The filter's rows are stored nowhere else, so they are read back from the old m_viewRow,
        // which has to happen before it is reassigned below.
        kept.assign(count, 0);
        for (size_t i = 0; i < count; ++i)
            kept[i] = m_viewRow[i] >= 0;
    }
    // Stays empty without sort and filter, which leaves both arrays empty as well.
    std::vector<quint32> order;
    if (m_sortColumn >= 0) {
        order = sortedOrder(m_store, m_sortColumn, m_sortOrder);
    } else if (m_filtered) {
        order.resize(count);
        std::iota(order.begin(), order.end(), 0u);
    }
    m_shown.clear();
    m_viewRow.assign(isMapped() ? count : 0, -1);
    // With four rows, rows 1 and 3 kept and a sort order of 3, 0, 1, 2, m_shown becomes 3, 1 and
    // m_viewRow becomes -1, 1, -1, 0.
    for (quint32 row : order) {
        if (m_filtered && !kept[row])
            continue;
        m_viewRow[row] = qint32(m_shown.size());
        m_shown.push_back(row);
    }
}

// The shown rows after an edit: each where the edit put it, those it removed gone, those
// it brought in below the row before them (or last, when that row is not shown).
void ListProxy::follow(const RowMap &map)
{
    const std::vector<qint64> to = newIndexes(map);
    // Keyed by the new number of the row just above the run; -1 stands for the top of the list.
    std::unordered_map<qint64, std::vector<quint32>> newBelow; // row before -> rows brought in
    std::vector<quint32> last;
    qsizetype shift = 0;
    for (const RowMap::Run &run : map.runs()) {
        const qsizetype start = run.at + shift;
        // The new rows of a run come first in it, matching newIndexes(). A run that shrinks or
        // only replaces adds nothing here.
        for (qsizetype row = start; row < start + run.inserted - run.removed; ++row) {
            newBelow[start - 1].push_back(quint32(row));
        }
        shift += run.inserted - run.removed;
    }
    std::vector<quint32> shown;
    shown.reserve(m_shown.size() + size_t(qMax<qsizetype>(0, map.newCount() - map.oldCount())));
    if (auto first = newBelow.find(-1); first != newBelow.end()) {
        shown.insert(shown.end(), first->second.begin(), first->second.end());
        newBelow.erase(first);
    }
    // The view's order is kept and not sorted again. If 2, 0, 1 are shown and one row comes in at
    // 1, the old rows become 0, 2, 3 and the view shows 3, 0, 1, 2.
    for (quint32 old : m_shown) {
        const qint64 now = to[old];
        if (now < 0)
            continue;
        shown.push_back(quint32(now));
        if (auto below = newBelow.find(now); below != newBelow.end()) {
            shown.insert(shown.end(), below->second.begin(), below->second.end());
            newBelow.erase(below);
        }
    }
    for (const auto &[before, rows] : newBelow)
        last.insert(last.end(), rows.begin(), rows.end());
    // The map hands out its entries in no defined order, so the leftovers are put in list order.
    std::sort(last.begin(), last.end());
    shown.insert(shown.end(), last.begin(), last.end());
    m_shown = std::move(shown);
    m_viewRow.assign(size_t(map.newCount()), -1);
    for (size_t i = 0; i < m_shown.size(); ++i)
        m_viewRow[m_shown[i]] = qint32(i);
}

qsizetype ListProxy::viewRow(qsizetype listRow) const
{
    // Measured by the model's count, which changes in step with its notifications.
    if (listRow < 1 || listRow > m_model.rowCount())
        return 0;
    if (!isMapped())
        return listRow;
    const qint32 shown = m_viewRow[size_t(listRow - 1)];
    return shown < 0 ? 0 : shown + 1;
}

qsizetype ListProxy::listRow(qsizetype viewRow) const
{
    if (viewRow < 1 || viewRow > rowCount())
        return 0;
    return isMapped() ? qsizetype(m_shown[size_t(viewRow - 1)]) + 1 : viewRow;
}

QModelIndex ListProxy::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this)
        return {};
    // Both row functions count from 1, hence the added and subtracted one.
    return m_model.index(int(listRow(proxyIndex.row() + 1) - 1), proxyIndex.column());
}

QModelIndex ListProxy::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    const qsizetype shown = viewRow(sourceIndex.row() + 1);
    return shown > 0 ? index(int(shown - 1), sourceIndex.column()) : QModelIndex();
}

QModelIndex ListProxy::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex ListProxy::parent(const QModelIndex &) const
{
    return {};
}

int ListProxy::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return isMapped() ? int(m_shown.size()) : m_model.rowCount();
}

int ListProxy::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_model.columnCount();
}

void ListProxy::setMarks(std::vector<quint8> marks)
{
    // Compared before the move, which empties the argument. Marks belong to list rows, so a new
    // sort does not call for new ones.
    const bool changed = marks != m_marks;
    m_marks = std::move(marks);
    if (changed && rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {MarkRole, Qt::ToolTipRole});
}

QVariant ListProxy::data(const QModelIndex &index, int role) const
{
    if (role != MarkRole && role != Qt::ToolTipRole)
        return QAbstractProxyModel::data(index, role);
    const qsizetype row = listRow(index.row() + 1);
    // An index that maps to no row, or a row beyond the marks, counts as loaded.
    const quint8 mark = row > 0 && size_t(row) <= m_marks.size() ? m_marks[size_t(row - 1)] : quint8(AsLoaded);
    if (role == MarkRole)
        return int(mark);
    // Indexed by Mark, so the texts must keep the order of that enum. The texts are translated
    // when asked for.
    static const char *const told[] = {"", QT_TR_NOOP("Edited since the file was loaded or saved"),
                                       QT_TR_NOOP("Added since the file was loaded or saved"),
                                       QT_TR_NOOP("Moved since the file was loaded or saved")};
    return mark == AsLoaded || mark > Moved ? QVariant() : QVariant(tr(told[mark]));
}

QVariant ListProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections are passed on as they are: columns match on both sides, and a vertical section
    // means the position in the view, not the list row.
    return m_model.headerData(section, orientation, role);
}
