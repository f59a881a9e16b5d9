/*
 * Fills one value per field, chosen by the field's kind, so the result lines up with the layout
 * index by index.
 */
#include "monster_db/newrecord.h"

namespace NewRecord {

QList<QByteArray> fields(const RecordLayout &layout, const QByteArray &id)
{
    QList<QByteArray> fields(layout.count());
    for (int k = 0; k < layout.count(); ++k) {
        switch (layout.fields[k].kind) {
        case FieldKind::Id:
            fields[k] = id;
            break;
        case FieldKind::Name:
            fields[k] = Name;
            break;
        case FieldKind::Text:
            break;
        default:
            fields[k] = "0";
            break;
        }
    }
    // idField may point at a field of another kind: fromNames falls back to field 0 when no field
    // is named ID.
    fields[layout.idField] = id;
    return fields;
}

} // namespace NewRecord
