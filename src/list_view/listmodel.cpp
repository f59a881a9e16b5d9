#include "list_view/listmodel.h"

#include "list_view/liststore.h"

#include <limits>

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
    connect(&store, &ListStore::rowsChanged, this, [this](qsizetype first, qsizetype last) {
        if (first > m_rowCount)
            return;
        last = qMin<qsizetype>(last, m_rowCount);
        Q_EMIT dataChanged(index(int(first - 1), 0), index(int(last - 1), columnCount() - 1));
    });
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
        return m_store.cellText(index.row() + 1, index.column());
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
