#pragma once

#include <QAbstractProxyModel>

#include <optional>
#include <vector>

class ListModel;
class ListStore;
class RowMap;

// The rows of a list as the view shows them: all of them in the file's order, or sorted by
// a column for looking only, or only those a filter kept. The rows themselves never move
// for it, so a save writes them in the file's order. A filter keeps the rows it found
// while the list is edited: rows that come in (new, copied, pasted) are shown below the
// row they follow, rows that go are gone, and a new order of the file keeps the view's.
// The one place where the rows of the view and those of the list are told apart.
class ListProxy : public QAbstractProxyModel
{
    Q_OBJECT

public:
    explicit ListProxy(ListModel &model, QObject *parent = nullptr);

    // Sorts the view by the column (-1: the file's order), keeping the filter.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    // Shows only these rows (from 1, in order), or all rows again.
    void setFilter(std::vector<qsizetype> rows);
    void clearFilter();
    bool isFiltered() const { return m_filtered; }

    // How each list row (index row - 1) stands against its file, told by MarkRole and the
    // tooltip. Rows past the end are as loaded.
    enum Mark : quint8 { AsLoaded, Edited, Added, Moved };
    static constexpr int MarkRole = Qt::UserRole + 1;
    void setMarks(std::vector<quint8> marks);

    // Rows from 1; 0 for a list row the view does not show.
    qsizetype viewRow(qsizetype listRow) const;
    qsizetype listRow(qsizetype viewRow) const;
    qsizetype shownCount() const { return rowCount(); }

    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // Around a new sort or filter, which the view takes as a reset.
    void aboutToArrange();
    void arranged();

public:
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool isMapped() const { return m_filtered || m_sortColumn >= 0; }
    // The shown rows anew, from the filter's rows and the sort, told as a reset.
    void rearrange(std::optional<std::vector<qsizetype>> filter);
    void arrange(std::optional<std::vector<qsizetype>> filter);
    void follow(const RowMap &map);
    void forwardSourceChanges();

    ListModel &m_model;
    const ListStore &m_store;
    std::vector<quint32> m_shown;  // view row -> list row, 0-based, when mapped
    std::vector<qint32> m_viewRow; // list row -> view row, 0-based, -1 when not shown
    bool m_filtered = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_resetting = false;
    std::vector<quint8> m_marks;
};
