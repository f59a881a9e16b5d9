/*
 * Builds the record layouts the program knows and answers questions about a layout's fields. The
 * built-in ones start as plain lists of names; fromNames turns such a list into a layout by asking
 * FieldNaming for each field's kind and tooltip, and then works out the special fields from the
 * result. builtIn() makes the set once and keeps it, and athena() and find() pick from such a
 * list.
 */
#include "monster_db/recordlayout.h"

#include "monster_db/fieldnaming.h"
#include "monster_db/monsterfields.h"

namespace {

QStringList split(const char *commaSeparated)
{
    return QString::fromLatin1(commaSeparated).split(u',');
}

// "Drop1id,Drop1per,...,DropNid,DropNper"
QStringList drops(int count)
{
    QStringList names;
    for (int k = 1; k <= count; ++k)
        names << QStringLiteral("Drop%1id").arg(k) << QStringLiteral("Drop%1per").arg(k);
    return names;
}

const QStringList &mvps()
{
    static const QStringList names = split("MVP1id,MVP1per,MVP2id,MVP2per,MVP3id,MVP3per");
    return names;
}

RecordLayout makeAthena()
{
    QStringList names;
    for (const MonsterFields::Field &field : MonsterFields::fields)
        names.append(QString::fromLatin1(field.name));
    RecordLayout layout = RecordLayout::fromNames(QStringLiteral("Athena"), names);
    // Replaces the tooltips fromNames derived from the names with the table's own. Both lists come
    // from the same table in the same order, so index k means the same field in each.
    for (int k = 0; k < MonsterFields::Count; ++k)
        layout.fields[k].tooltip = QString::fromUtf8(MonsterFields::fields[size_t(k)].tooltip);
    return layout;
}

// 29 names, 9 drop pairs, 4 more and 6 for the MVP items make 57 fields.
RecordLayout makeAuriga()
{
    const QStringList names = split("ID,Name,JName,LV,HP,SP,EXP,JEXP,Range1,ATK1,ATK2,DEF,MDEF,STR,AGI,VIT,INT,"
                                    "DEX,LUK,Range2,Range3,Scale,Race,Element,Mode,Speed,ADelay,aMotion,dMotion")
        + drops(9) + split("DropCardid,DropCardper,MEXP,ExpPer") + mvps();
    RecordLayout layout = RecordLayout::fromNames(QStringLiteral("Auriga"), names);
    // Freya's own header calls the same fields "ID,DatabaseName,DisplayName,Level,...".
    layout.otherHeaderStarts.append(split("ID,DatabaseName,DisplayName,Level"));
    return layout;
}

// Gives 58 fields with ExpPer and 57 without. Auriga has 57 as well, so a field count alone cannot
// tell those two layouts apart.
QStringList eathenaNames(bool withExpPer)
{
    return split("ID,Sprite_Name,kROName,iROName,LV,HP,SP,EXP,JEXP,Range1,ATK1,ATK2,DEF,MDEF,STR,AGI,VIT,INT,"
                 "DEX,LUK,Range2,Range3,Scale,Race,Element,Mode,Speed,aDelay,aMotion,dMotion,MEXP")
        + (withExpPer ? QStringList{QStringLiteral("ExpPer")} : QStringList{}) + mvps() + drops(9)
        + split("DropCardid,DropCardper");
}

} // namespace

QStringList RecordLayout::headers() const
{
    QStringList names;
    names.reserve(fields.size());
    for (const LayoutField &field : fields)
        names.append(field.name);
    return names;
}

bool RecordLayout::isItemField(int field) const
{
    for (const ItemField &item : itemFields)
        if (item.id == field)
            return true;
    return false;
}

int RecordLayout::fieldNamed(QStringView fieldName) const
{
    for (int k = 0; k < count(); ++k)
        if (fields[k].name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

const RecordLayout &RecordLayout::athena()
{
    // Relies on makeAthena() standing first in the list that builtIn() makes.
    return builtIn().front();
}

const QList<RecordLayout> &RecordLayout::builtIn()
{
    // Built on the first call and kept until the program ends, so references into it stay valid.
    static const QList<RecordLayout> layouts = {makeAthena(), makeAuriga(),
                                                fromNames(QStringLiteral("eAthena"), eathenaNames(true)),
                                                fromNames(QStringLiteral("rAthena"), eathenaNames(false))};
    return layouts;
}

std::optional<RecordLayout> RecordLayout::find(QStringView layoutName, const QList<RecordLayout> &layouts)
{
    for (const RecordLayout &layout : layouts)
        if (layout.name.compare(layoutName, Qt::CaseInsensitive) == 0)
            return layout;
    return std::nullopt;
}

RecordLayout RecordLayout::fromNames(const QString &layoutName, const QStringList &fieldNames)
{
    RecordLayout layout;
    layout.name = layoutName;
    QList<int> names;
    for (const QString &fieldName : fieldNames) {
        const FieldKind kind = FieldNaming::kindOf(fieldName);
        if (kind == FieldKind::Name)
            names.append(int(layout.fields.size()));
        layout.fields.append({fieldName, FieldNaming::tooltipOf(fieldName), kind});
    }
    layout.idField = qMax(0, layout.fieldNamed(u"ID"));
    // Without name fields the choice falls back to positions 1 and 2, held to the last field: a
    // layout of two fields gets 1 for both.
    layout.nameField = names.size() > 0 ? names[0] : qMin(1, layout.count() - 1);
    layout.secondNameField = names.size() > 1 ? names[1] : qMin(2, layout.count() - 1);
    layout.lockedFields = {layout.idField, layout.nameField};
    // Has to come after the loop, because an item field's chance is looked up by name and may
    // stand later in the record, as Drop1per does after Drop1id.
    layout.findItemFields();
    return layout;
}

void RecordLayout::findItemFields()
{
    itemFields.clear();
    for (int k = 0; k < count(); ++k)
        if (fields[k].kind == FieldKind::ItemId) {
            const QString chance = FieldNaming::chanceNameOf(fields[k].name);
            // An item field stays in the list even without a chance; -1 covers both a name that
            // has no chance name and a chance name the layout lacks.
            itemFields.append({k, chance.isEmpty() ? -1 : fieldNamed(chance)});
        }
}
