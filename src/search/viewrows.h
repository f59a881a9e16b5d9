#pragma once

#include <QAbstractProxyModel>
#include <QModelIndex>

// The rows of a list as a view shows them: through the view's proxy when it sorts or
// filters them for looking, else one for one. Rows of the list are numbered from 1.
namespace ViewRows {

// The view's index of the list's row; invalid for a row the view does not show.
inline QModelIndex indexOf(const QAbstractItemModel *model, qsizetype row)
{
    if (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(model))
        return proxy->mapFromSource(proxy->sourceModel()->index(int(row - 1), 0));
    return model->index(int(row - 1), 0);
}

// The list's row of a view's index, 0 for none.
inline qsizetype rowOf(const QModelIndex &index)
{
    if (!index.isValid())
        return 0;
    if (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(index.model()))
        return proxy->mapToSource(index).row() + 1;
    return index.row() + 1;
}

} // namespace ViewRows
