#pragma once

#include "rows/liststore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Quick ways for tests to fill and change a list, each an edit the list applies as the
// program's edits are applied: a row of one cell appended, a cell set (the row grows empty
// cells up to it), a row's fields replaced.
namespace StoreEdits {

inline qsizetype add(ListStore &list, QByteArrayView text)
{
    RowEdit edit = RowEdit::ofSplice(list.count(), {}, {list.newRow({text})});
    list.apply(edit);
    return list.count();
}

inline void setFields(ListStore &list, qsizetype row, const QList<QByteArray> &fields)
{
    RowEdit edit = list.replacement(row, QList<QByteArrayView>(fields.cbegin(), fields.cend()));
    list.apply(edit);
}

inline void setCell(ListStore &list, qsizetype row, int column, QByteArrayView bytes)
{
    QList<QByteArrayView> cells = list.fields(row);
    if (cells.size() <= column)
        cells.resize(column + 1);
    cells[column] = bytes;
    RowEdit edit = list.replacement(row, cells);
    list.apply(edit);
}

} // namespace StoreEdits
