/*
 * Works out from a field's name alone what the field holds, which chance goes with an item field
 * and which tooltip it has. Two regular expressions cover the numbered names and two hashes the
 * fixed ones; each is built on first use and kept for the rest of the run. The hashes are keyed in
 * lower case, so a lookup lowers the name first, while the patterns ignore case themselves.
 */
#include "monster_db/fieldnaming.h"

#include "monster_db/monsterfields.h"

#include <QHash>
#include <QRegularExpression>

namespace FieldNaming {
namespace {

// Group 1 holds the stem before "id" and stays uncaptured for the item\d+ form; chanceNameOf()
// tells the two forms apart by that.
const QRegularExpression &itemPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(?:(drop\\d+|dropcard|mvp\\d+)id|item\\d+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The exp stem makes "expper" a chance, while "exp" alone is left to the table of kinds.
const QRegularExpression &chancePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(?:drop\\d+|dropcard|mvp\\d+|exp)per$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Keys in lower case.
QHash<QString, FieldKind> makeKinds()
{
    QHash<QString, FieldKind> kinds;
    for (const char *name :
         {"lv",  "level", "hp",  "sp",  "exp", "jexp",   "range1", "atk1",  "atk2",   "def",     "mdef",    "str",
          "agi", "vit",   "int", "dex", "luk", "range2", "range3", "speed", "adelay", "amotion", "dmotion", "mexp"})
        kinds.insert(QString::fromLatin1(name), FieldKind::Number);
    kinds.insert(QStringLiteral("id"), FieldKind::Id);
    kinds.insert(QStringLiteral("scale"), FieldKind::Size);
    kinds.insert(QStringLiteral("size"), FieldKind::Size);
    kinds.insert(QStringLiteral("race"), FieldKind::Race);
    kinds.insert(QStringLiteral("element"), FieldKind::Element);
    kinds.insert(QStringLiteral("mode"), FieldKind::Mode);
    return kinds;
}

// The Athena file's tooltips, and those of the fields the later layouts add.
QHash<QString, QString> makeTooltips()
{
    QHash<QString, QString> tooltips;
    for (const MonsterFields::Field &field : MonsterFields::fields)
        tooltips.insert(QString::fromLatin1(field.name).toLower(), QString::fromUtf8(field.tooltip));
    // QT_TRANSLATE_NOOP only marks the text for translation, so the hash holds the source text and
    // tooltipOf() returns it untranslated.
    tooltips.insert(QStringLiteral("drop9id"), QString::fromUtf8(QT_TRANSLATE_NOOP("MonsterFields", "物品9")));
    tooltips.insert(QStringLiteral("drop9per"), QString::fromUtf8(QT_TRANSLATE_NOOP("MonsterFields", "物品9概率")));
    tooltips.insert(QStringLiteral("dropcardid"), QString::fromUtf8(QT_TRANSLATE_NOOP("MonsterFields", "卡片")));
    tooltips.insert(QStringLiteral("dropcardper"), QString::fromUtf8(QT_TRANSLATE_NOOP("MonsterFields", "卡片概率")));
    tooltips.insert(QStringLiteral("sprite_name"), QString::fromUtf8(QT_TRANSLATE_NOOP("MonsterFields", "精灵名称")));
    tooltips.insert(QStringLiteral("kroname"), QString::fromUtf8(QT_TRANSLATE_NOOP("MonsterFields", "韩服名称")));
    tooltips.insert(QStringLiteral("ironame"), QString::fromUtf8(QT_TRANSLATE_NOOP("MonsterFields", "国际服名称")));
    return tooltips;
}

} // namespace

bool isItemName(QStringView fieldName)
{
    return itemPattern().match(fieldName.toString()).hasMatch();
}

QString chanceNameOf(QStringView itemFieldName)
{
    const QRegularExpressionMatch match = itemPattern().match(itemFieldName.toString());
    if (!match.hasMatch() || !match.hasCaptured(1))
        return {};
    // The stem keeps the case it was written in: "DROP1ID" gives "DROP1per".
    return match.captured(1) + QStringLiteral("per");
}

FieldKind kindOf(QStringView fieldName)
{
    static const QHash<QString, FieldKind> kinds = makeKinds();
    const QString key = fieldName.toString().toLower();
    if (isItemName(fieldName))
        return FieldKind::ItemId;
    if (chancePattern().match(fieldName.toString()).hasMatch())
        return FieldKind::Chance;
    // A name with "name" anywhere in it counts, so "Sprite_Name" and "kROName" need no row in
    // makeKinds(). What no test or row knows ends up as Text.
    if (key.contains(QStringLiteral("name")))
        return FieldKind::Name;
    return kinds.value(key, FieldKind::Text);
}

QString tooltipOf(QStringView fieldName)
{
    static const QHash<QString, QString> tooltips = makeTooltips();
    return tooltips.value(fieldName.toString().toLower());
}

} // namespace FieldNaming
