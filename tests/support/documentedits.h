#pragma once

#include "document/monsterdocument.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Sets one cell of a row through the document, as an Okay that changed only that box
// would: an edit in the history, which marks the document modified.
inline void editCell(MonsterDocument &document, qsizetype row, int column, QByteArrayView bytes)
{
    const ListStore &rows = document.rows();
    QList<QByteArray> fields;
    for (int k = 0; k <= rows.subItemCount(row); ++k)
        fields.append(rows.cell(row, k).toByteArray());
    if (fields.size() <= column)
        fields.resize(column + 1);
    fields[column] = bytes.toByteArray();
    document.replaceFields(row, fields);
}
