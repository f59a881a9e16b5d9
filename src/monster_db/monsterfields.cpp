/*
 * Describes the fields of a record once, for the code that reads data and for the editor window
 * alike. A row's index in the table is the field's position in a record, so entry k of headers()
 * and the numbers in itemFieldBoxes count the same way. makeAthena() in recordlayout.cpp walks the
 * same table: it takes the names, lets the field kinds follow from them, and then sets the
 * tooltips by index. QT_TRANSLATE_NOOP only marks a tooltip for translation, so the table holds
 * the source text until a translate call with the same context looks it up.
 */
#include "monster_db/monsterfields.h"

#include <QCoreApplication>

namespace MonsterFields {

// The order of the rows matters: itemFieldBoxes in the header points in here by number (29 is
// Drop1id, 45 and 46 are Item1 and Item2, 53 is MVP3id), so a row put in or moved shifts those
// numbers too. Boxes run down in threes, then to the right: ID, Name and JName stand at left 960
// with tops 720, 1080 and 1440, and LV starts again at left 3000, top 720. With 1440 twips to the
// inch, a width of 1215 is 81 pixels at 96 dpi; the boxes for item IDs are narrower, 855 twips or
// 57 pixels.
const std::array<Field, Count> fields = {{
    {"ID", u" ID", QT_TRANSLATE_NOOP("MonsterFields", "编号"), 960, 720, 1215, true},
    {"Name", u"Name", QT_TRANSLATE_NOOP("MonsterFields", "英文名称"), 960, 1080, 1215, true},
    {"JName", u" JName", QT_TRANSLATE_NOOP("MonsterFields", "日文名称"), 960, 1440, 1215, false},
    {"LV", u"LV", QT_TRANSLATE_NOOP("MonsterFields", "等级"), 3000, 720, 1215, false},
    {"HP", u"HP", QT_TRANSLATE_NOOP("MonsterFields", "体力"), 3000, 1080, 1215, false},
    {"SP", u"SP", QT_TRANSLATE_NOOP("MonsterFields", "精神力"), 3000, 1440, 1215, false},
    {"EXP", u"EXP", QT_TRANSLATE_NOOP("MonsterFields", "基础经验"), 5160, 720, 1215, false},
    {"JEXP", u"JEXP", QT_TRANSLATE_NOOP("MonsterFields", "职业经验"), 5160, 1080, 1215, false},
    {"Range1", u"Range1", QT_TRANSLATE_NOOP("MonsterFields", "锁定范围"), 5160, 1440, 1215, false},
    {"ATK1", u"ATK1", QT_TRANSLATE_NOOP("MonsterFields", "攻击力1"), 7200, 720, 1215, false},
    {"ATK2", u"ATK2", QT_TRANSLATE_NOOP("MonsterFields", "攻击力2"), 7200, 1080, 1215, false},
    {"DEF", u"DEF", QT_TRANSLATE_NOOP("MonsterFields", "防卸力"), 7200, 1440, 1215, false},
    {"MDEF", u"MDEF", QT_TRANSLATE_NOOP("MonsterFields", "魔防"), 960, 2040, 1215, false},
    {"STR", u"STR", QT_TRANSLATE_NOOP("MonsterFields", "力量"), 960, 2400, 1215, false},
    {"AGI", u" AGI", QT_TRANSLATE_NOOP("MonsterFields", "敏捷"), 960, 2760, 1215, false},
    {"VIT", u"VIT", QT_TRANSLATE_NOOP("MonsterFields", "体质"), 3000, 2040, 1215, false},
    {"INT", u"INT", QT_TRANSLATE_NOOP("MonsterFields", "智力"), 3000, 2400, 1215, false},
    {"DEX", u"DEX", QT_TRANSLATE_NOOP("MonsterFields", "熟练"), 3000, 2760, 1215, false},
    {"LUK", u"LUK", QT_TRANSLATE_NOOP("MonsterFields", "幸运"), 5160, 2040, 1215, false},
    {"Range2", u"Range2", QT_TRANSLATE_NOOP("MonsterFields", "范围2（未知效果）"), 5160, 2400, 1215, false},
    {"Range3", u"Range3", QT_TRANSLATE_NOOP("MonsterFields", "范围3（未知效果）"), 5160, 2760, 1215, false},
    {"Scale", u"Scale", QT_TRANSLATE_NOOP("MonsterFields", "体型"), 7200, 2040, 1215, false},
    {"Race", u"Race", QT_TRANSLATE_NOOP("MonsterFields", "种族"), 7200, 2400, 1215, false},
    {"Element", u"Element", QT_TRANSLATE_NOOP("MonsterFields", "属性"), 7200, 2760, 1215, false},
    {"Mode", u"Mode", QT_TRANSLATE_NOOP("MonsterFields", "行为方式"), 960, 3360, 1215, false},
    {"Speed", u" Speed", QT_TRANSLATE_NOOP("MonsterFields", "行动速度"), 960, 3720, 1215, false},
    {"ADelay", u"ADelay", QT_TRANSLATE_NOOP("MonsterFields", "动作延迟"), 960, 4080, 1215, false},
    {"aMotion", u"aMotion", QT_TRANSLATE_NOOP("MonsterFields", "攻击是速度"), 3000, 3360, 1215, false},
    {"dMotion", u"dMotion", QT_TRANSLATE_NOOP("MonsterFields", "被攻击时速度"), 3000, 3720, 1215, false},
    {"Drop1id", u"Drop1id", QT_TRANSLATE_NOOP("MonsterFields", "物品1"), 3000, 4080, 855, false},
    {"Drop1per", u"Drop1per", QT_TRANSLATE_NOOP("MonsterFields", "物品1概率"), 5160, 3360, 1215, false},
    {"Drop2id", u"  Drop2id", QT_TRANSLATE_NOOP("MonsterFields", "物品2"), 5160, 3720, 855, false},
    {"Drop2per", u"Drop2per", QT_TRANSLATE_NOOP("MonsterFields", "物品2概率"), 5160, 4080, 1215, false},
    {"Drop3id", u"  Drop3id", QT_TRANSLATE_NOOP("MonsterFields", "物品3"), 7200, 3360, 855, false},
    {"Drop3per", u"Drop3per", QT_TRANSLATE_NOOP("MonsterFields", "物品3概率"), 7200, 3720, 1215, false},
    {"Drop4id", u"  Drop4id", QT_TRANSLATE_NOOP("MonsterFields", "物品4"), 7200, 4080, 855, false},
    {"Drop4per", u"Drop4per", QT_TRANSLATE_NOOP("MonsterFields", "物品4概率"), 960, 4680, 1215, false},
    {"Drop5id", u"  Drop5id", QT_TRANSLATE_NOOP("MonsterFields", "物品5"), 960, 5040, 855, false},
    {"Drop5per", u"Drop5per", QT_TRANSLATE_NOOP("MonsterFields", "物品5概率"), 960, 5400, 1215, false},
    {"Drop6id", u"  Drop6id", QT_TRANSLATE_NOOP("MonsterFields", "物品6"), 3000, 4680, 855, false},
    {"Drop6per", u"Drop6per", QT_TRANSLATE_NOOP("MonsterFields", "物品6概率"), 3000, 5040, 1215, false},
    {"Drop7id", u"  Drop7id", QT_TRANSLATE_NOOP("MonsterFields", "物品7"), 3000, 5400, 855, false},
    {"Drop7per", u"Drop7per", QT_TRANSLATE_NOOP("MonsterFields", "物品7概率"), 5160, 4680, 1215, false},
    {"Drop8id", u"  Drop8id", QT_TRANSLATE_NOOP("MonsterFields", "物品8"), 5160, 5040, 855, false},
    {"Drop8per", u"Drop8per", QT_TRANSLATE_NOOP("MonsterFields", "物品8概率"), 5160, 5400, 1215, false},
    {"Item1", u" Item1", QT_TRANSLATE_NOOP("MonsterFields", "BOSS掉落物品1"), 7200, 4680, 855, false},
    {"Item2", u"   Item2", QT_TRANSLATE_NOOP("MonsterFields", "BOSS掉落物品2"), 7200, 5040, 855, false},
    {"MEXP", u"  MEXP", QT_TRANSLATE_NOOP("MonsterFields", "MVP经验值"), 7200, 5400, 1215, false},
    {"ExpPer", u"ExpPer", QT_TRANSLATE_NOOP("MonsterFields", "MVP经验比率"), 960, 5880, 1215, false},
    {"MVP1id", u"  MVP1id", QT_TRANSLATE_NOOP("MonsterFields", "MVP道具1"), 960, 6240, 855, false},
    {"MVP1per", u"MVP1per", QT_TRANSLATE_NOOP("MonsterFields", "MVP道具1概率"), 960, 6600, 1215, false},
    {"MVP2id", u"  MVP2id", QT_TRANSLATE_NOOP("MonsterFields", "MVP道具2"), 3000, 6000, 855, false},
    {"MVP2per", u"MVP2per", QT_TRANSLATE_NOOP("MonsterFields", "MVP道具2概率"), 3000, 6480, 1215, false},
    {"MVP3id", u"  MVP3id", QT_TRANSLATE_NOOP("MonsterFields", "MVP道具3"), 5160, 6000, 855, false},
    {"MVP3per", u"MVP3per", QT_TRANSLATE_NOOP("MonsterFields", "MVP道具3概率"), 5160, 6480, 1215, false},
}};

// Takes the names and not the captions, because a caption such as " ID" has leading spaces and
// would not match a plain "ID". The names are ASCII, so fromLatin1 is enough; the tooltips are
// UTF-8 and need fromUtf8, as in makeAthena(). Each call builds a new list.
QStringList headers()
{
    QStringList names;
    // Count is also the array's length, so the appends below fit in this one allocation.
    names.reserve(Count);
    // A table with fewer rows than Count would still compile: the entries left over would be
    // zeroed, and their null names would become empty headers here.
    for (const Field &field : fields)
        names.append(QString::fromLatin1(field.name));
    return names;
}

} // namespace MonsterFields
