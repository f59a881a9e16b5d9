/*
 * Builds edits that add a row and returns them without applying them; duplicate and appendNew both
 * take their ID from nextId, which sees only rows already in the list.
 */
#include "monster_db/monsterrows.h"

#include "monster_db/newrecord.h"
#include "rows/liststore.h"
#include "rows/rowsort.h"

#include <limits>

namespace MonsterRows {
namespace {

constexpr qint64 FirstId = 1001;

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
    // IDs 1001, 1500 and 1002 give 1501. The largest 64-bit value is returned unchanged, since
    // adding one would overflow.
    return QByteArray::number(*largest < std::numeric_limits<qint64>::max() ? *largest + 1 : *largest);
}

RowEdit duplicate(ListStore &list, qsizetype row)
{
    QList<QByteArrayView> fields = list.fields(row);
    const QByteArray id = nextId(list);
    // The field is a view into id, so id must live until newRow has read it.
    fields[0] = id;
    return RowEdit::ofSplice(row, {}, {list.newRow(fields)});
}

RowEdit appendNew(ListStore &list, const RecordLayout &layout)
{
    QList<QByteArray> made = NewRecord::fields(layout, nextId(list));
    // A list holds as many fields as its layout; should they ever differ, the list's count holds.
    made.resize(list.columnCount());
    return RowEdit::ofSplice(list.count(), {}, {list.newRow(QList<QByteArrayView>(made.begin(), made.end()))});
}

} // namespace MonsterRows
