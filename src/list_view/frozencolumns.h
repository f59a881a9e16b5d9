#pragma once

#include "list_view/flatview.h"

#include <QTreeView>

// The first columns of a list, drawn again over its left edge so that they stay in place
// when the list scrolls sideways. It shows the list's own model and selection and
// scrolls with it; it never takes the focus.
class FrozenColumns : public FlatView
{
    Q_OBJECT

public:
    FrozenColumns(QTreeView &list, int count);

    // Takes the list's column widths, hidden columns and size again.
    void follow();

private:
    QTreeView &m_list;
    int m_count;
};
