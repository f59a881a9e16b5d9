#include "monster_db/monsterrows.h"

#include "rows/liststore.h"
#include "rows/rowsort.h"

#include <limits>

namespace MonsterRows {
namespace {

constexpr qint64 FirstId = 1001;

RowEdit insertAt(qsizetype at, StoredRow row)
{
    RowEdit::Splice splice;
    splice.at = at;
    splice.inserted.push_back(row);
    return RowEdit::ofSplices({std::move(splice)});
}

} // namespace

QByteArray nextId(const ListStore &list)
{
    std::optional<qint64> largest;
    for (qsizetype row = 1; row <= list.count(); ++row) {
        const std::optional<qint64> id = wholeNumber(list.text(row));
        if (id && (!largest || *id > *largest))
            largest = id;
    }
    if (!largest)
        return QByteArray::number(FirstId);
    return QByteArray::number(*largest < std::numeric_limits<qint64>::max() ? *largest + 1 : *largest);
}

RowEdit duplicate(ListStore &list, qsizetype row)
{
    QList<QByteArrayView> fields;
    for (int k = 0; k <= list.subItemCount(row); ++k)
        fields.append(list.cell(row, k));
    const QByteArray id = nextId(list);
    fields[0] = id;
    return insertAt(row, list.newRow(fields));
}

RowEdit appendNew(ListStore &list)
{
    const QByteArray id = nextId(list);
    QList<QByteArrayView> fields(list.columnCount());
    fields[0] = id;
    return insertAt(list.count(), list.newRow(fields));
}

} // namespace MonsterRows
