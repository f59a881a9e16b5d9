/*
 * Sorts the fields of a record layout into the editor's groups and gives each group its translated
 * title. The field's kind decides first, and its name only where the kind leaves the choice open.
 * Nothing is stored: fieldsOf asks groupOf about each field anew, so a field lands in exactly one
 * group.
 */
#include "editor/fieldgroups.h"

#include <QCoreApplication>

namespace FieldGroups {
namespace {

// Asked only for item ID and chance fields, in any letter case; ExpPer is matched whole because it
// lacks the prefix.
bool isMvpName(const QString &name)
{
    return name.startsWith(QLatin1String("mvp"), Qt::CaseInsensitive)
        || name.compare(QLatin1String("ExpPer"), Qt::CaseInsensitive) == 0;
}

// How a monster moves and strikes: attributes beside its size, race and element.
bool isMotionName(const QString &name)
{
    for (const char *motion : {"Speed", "ADelay", "aMotion", "dMotion"})
        if (name.compare(QLatin1String(motion), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

Group groupOf(const RecordLayout &layout, int field)
{
    // The index is not checked here, so the caller must pass one from 0 to layout.count() - 1.
    const LayoutField &f = layout.fields[field];
    switch (f.kind) {
    case FieldKind::Id:
    case FieldKind::Name:
        return Group::Identity;
    case FieldKind::ItemId:
    case FieldKind::Chance:
        return isMvpName(f.name) ? Group::Mvp : Group::Drops;
    case FieldKind::Size:
    case FieldKind::Race:
    case FieldKind::Element:
    case FieldKind::Mode:
        return Group::Attributes;
    case FieldKind::Number:
    case FieldKind::Text:
        break;
    }
    // Plain numbers and texts never reach isMvpName, so MEXP needs its own test or it would fall
    // into Stats.
    if (f.name.compare(QLatin1String("MEXP"), Qt::CaseInsensitive) == 0)
        return Group::Mvp;
    return isMotionName(f.name) ? Group::Attributes : Group::Stats;
}

QString title(Group group)
{
    switch (group) {
    case Group::Identity:
        return QCoreApplication::translate("FieldGroups", "Identity");
    case Group::Stats:
        return QCoreApplication::translate("FieldGroups", "Stats");
    case Group::Attributes:
        return QCoreApplication::translate("FieldGroups", "Attributes");
    case Group::Drops:
        return QCoreApplication::translate("FieldGroups", "Drops");
    case Group::Mvp:
        return QCoreApplication::translate("FieldGroups", "MVP");
    }
    return {};
}

QList<int> fieldsOf(const RecordLayout &layout, Group group)
{
    QList<int> fields;
    for (int k = 0; k < layout.count(); ++k)
        if (groupOf(layout, k) == group)
            fields.append(k);
    return fields;
}

} // namespace FieldGroups
