#pragma once

#include <QTreeView>

// A tree view over a flat list whose rows all have one height, as the program's lists are:
// where a row lies follows from its number. QTreeView finds a row by walking its rows from
// the one it found last, which for a search that selects a row a million rows away took a
// third of the time of an Enter.
class FlatView : public QTreeView
{
    Q_OBJECT

public:
    explicit FlatView(QWidget *parent = nullptr);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    bool isFlatRow(const QModelIndex &index) const;
    int uniformRowHeight() const;
    QRect rowRect(int first, int last) const;
    void scrollToRow(int row, ScrollHint hint);
    void scrollToColumn(int column, ScrollHint hint);
    // The child of the view's accessible table that the index is, the header row first.
    int accessibleChild(const QModelIndex &index) const;
};
