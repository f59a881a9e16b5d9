#pragma once

#include "document/monsterdocument.h"
#include "support/listfiles.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Sets one cell of a row through the document, as an Okay that changed only that box
// would: an edit in the history, which marks the document modified.
inline void editCell(MonsterDocument &document, qsizetype row, int column, QByteArrayView bytes)
{
    QList<QByteArray> fields = ListFiles::rowFields(document.rows(), row);
    if (fields.size() <= column)
        fields.resize(column + 1);
    fields[column] = bytes.toByteArray();
    document.replaceFields(row, fields);
}
