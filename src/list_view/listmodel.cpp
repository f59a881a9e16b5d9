#include "list_view/listmodel.h"

#include "rows/liststore.h"

#include <algorithm>
#include <limits>

namespace {

// A cell of several megabytes is shown by its beginning: laying out and drawing all of it
// would freeze the window at every repaint. The editor still has the whole field.
constexpr qsizetype ShownCharacters = 3000;
// No character of a code page takes more bytes.
constexpr qsizetype LongestCharacter = 4;

QString shownText(const ListStore &store, qsizetype row, int column)
{
    const QByteArrayView bytes = store.cell(row, column);
    if (bytes.size() <= ShownCharacters)
        return store.codec().decode(bytes);
    QString text = store.codec().decode(bytes.first(qMin(bytes.size(), ShownCharacters * LongestCharacter)));
    if (text.size() <= ShownCharacters && bytes.size() <= ShownCharacters * LongestCharacter)
        return text;
    qsizetype end = qMin(text.size(), ShownCharacters);
    if (end > 0 && text[end - 1].isHighSurrogate())
        --end;
    text.truncate(end);
    return text + QChar(0x2026); // …
}

} // namespace

ListModel::ListModel(ListStore &store, QStringList headers, QObject *parent)
    : QAbstractTableModel(parent)
    , m_store(store)
    , m_headers(std::move(headers))
    , m_rowCount(int(qMin<qsizetype>(store.count(), std::numeric_limits<int>::max())))
{
    connect(&store, &ListStore::aboutToClear, this, [this] { beginResetModel(); });
    connect(&store, &ListStore::cleared, this, [this] {
        m_rowCount = 0;
        endResetModel();
    });
    connect(&store, &ListStore::rowsAppended, this, [this](qsizetype, qsizetype last) {
        const int newCount = int(qMin<qsizetype>(last, std::numeric_limits<int>::max()));
        if (newCount <= m_rowCount)
            return;
        // A whole file arriving in an empty list: views take a reset much faster than
        // an insertion of tens of thousands of rows.
        if (m_rowCount == 0) {
            beginResetModel();
            m_rowCount = newCount;
            endResetModel();
            return;
        }
        beginInsertRows({}, m_rowCount, newCount - 1);
        m_rowCount = newCount;
        endInsertRows();
    });
    connect(&store, &ListStore::aboutToEdit, this, &ListModel::beginEdit);
    connect(&store, &ListStore::edited, this, [this] { endEdit(); });
    connect(&store, &ListStore::rowsChanged, this, [this](qsizetype first, qsizetype last) {
        if (first > m_rowCount)
            return;
        last = qMin<qsizetype>(last, m_rowCount);
        Q_EMIT dataChanged(index(int(first - 1), 0), index(int(last - 1), columnCount() - 1));
    });
}

// One run of rows that come or go is told as such, so that views keep their place; an
// edit of many runs, or a new order, as a reset.
void ListModel::beginEdit(const RowMap &map)
{
    const std::vector<RowMap::Run> &runs = map.runs();
    const bool replacesOnly =
        std::all_of(runs.begin(), runs.end(), [](const RowMap::Run &run) { return run.removed == run.inserted; });
    if (!map.isReorder() && replacesOnly) {
        m_pending = Pending::None;
    } else if (!map.isReorder() && runs.size() == 1) {
        // The first rows of a run are those that come or go; its last rows stay.
        const RowMap::Run &run = runs.front();
        const int first = int(run.at);
        if (run.removed > run.inserted) {
            m_pending = Pending::Remove;
            beginRemoveRows({}, first, first + int(run.removed - run.inserted) - 1);
        } else {
            m_pending = Pending::Insert;
            beginInsertRows({}, first, first + int(run.inserted - run.removed) - 1);
        }
    } else {
        m_pending = Pending::Reset;
        beginResetModel();
    }
}

void ListModel::endEdit()
{
    m_rowCount = int(qMin<qsizetype>(m_store.count(), std::numeric_limits<int>::max()));
    switch (m_pending) {
    case Pending::Insert:
        endInsertRows();
        break;
    case Pending::Remove:
        endRemoveRows();
        break;
    case Pending::Reset:
        endResetModel();
        m_pending = Pending::None;
        return;
    case Pending::None:
        break;
    }
    m_pending = Pending::None;
    // The rows that stayed in a run and got new cells come as rowsChanged.
}

void ListModel::setHeaders(QStringList headers)
{
    if (headers == m_headers)
        return;
    beginResetModel();
    m_headers = std::move(headers);
    endResetModel();
}

QModelIndex ListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= m_rowCount || column < 0 || column >= m_headers.size())
        return {};
    return createIndex(row, column);
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_rowCount || index.column() >= m_headers.size())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return shownText(m_store, index.row() + 1, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_headers.at(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}
