#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class ListStore;
class RowMap;

// The rows of a ListStore as a flat table for a view, headed by the given column names.
// It keeps its own row count so that views always see the counts that the begin/end
// notifications promise, even though the store changes before it tells.
class ListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    ListModel(ListStore &store, QStringList headers, QObject *parent = nullptr);

    // Answered from the model's own counts: a view asks once a row when it lays out a list.
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    ListStore &store() const { return m_store; }
    // New column names, one a column: the columns of another record layout.
    void setHeaders(QStringList headers);

private:
    enum class Pending { None, Insert, Remove, Reset };
    void beginEdit(const RowMap &map);
    void endEdit();

    ListStore &m_store;
    QStringList m_headers;
    int m_rowCount = 0;
    Pending m_pending = Pending::None;
};
