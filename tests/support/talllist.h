#pragma once

#include "rows/liststore.h"

#include <QByteArrayList>
#include <QString>

#include <vector>

// A tall list for the list view's tests: IDs from 1001, names MOB_1 and on, and numbers in
// the columns after the third. The third column holds characters that the list's font may
// lack, drawn from other fonts with other heights, as Japanese names are.
namespace TallList {

inline void fill(ListStore &store, int rows, int columns)
{
    std::vector<StoredRow> made;
    for (int row = 1; row <= rows; ++row) {
        QByteArrayList cells{QByteArray::number(1000 + row), "MOB_" + QByteArray::number(row),
                             QStringLiteral("ポリン \U0001D49C\u222B %1").arg(row).toUtf8()};
        for (int column = 3; column < columns; ++column)
            cells << QByteArray::number(row * column);
        made.push_back(store.newRow(QList<QByteArrayView>(cells.cbegin(), cells.cend())));
    }
    RowEdit edit = RowEdit::ofSplice(0, {}, std::move(made));
    store.apply(edit);
}

} // namespace TallList
