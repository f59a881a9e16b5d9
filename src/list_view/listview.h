#pragma once

#include <QTreeView>

class ListModel;
class ListStore;

// A report-style list over a ListStore: one row a record, columns 1440 twips wide and
// left-aligned. The store's selected row and the view's current row are kept the same
// both ways; selecting from the program does not scroll, as the list control did not.
class ListView : public QTreeView
{
    Q_OBJECT

public:
    ListView(ListStore &store, const QStringList &headers, QWidget *parent = nullptr);

    ListStore &store() const { return m_store; }

private:
    void showStoreSelection(qsizetype row);
    void takeViewSelection(const QModelIndex &current);

    ListStore &m_store;
    ListModel *m_model;
    bool m_syncing = false;
};
