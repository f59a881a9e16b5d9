#include "monster_db/monsterfields.h"

namespace MonsterFields {

const std::array<Field, Count> fields = {{
    {"ID", u" ID", u"编号", 960, 720, 1215, true},
    {"Name", u"Name", u"英文名称", 960, 1080, 1215, true},
    {"JName", u" JName", u"日文名称", 960, 1440, 1215, false},
    {"LV", u"LV", u"等级", 3000, 720, 1215, false},
    {"HP", u"HP", u"体力", 3000, 1080, 1215, false},
    {"SP", u"SP", u"精神力", 3000, 1440, 1215, false},
    {"EXP", u"EXP", u"基础经验", 5160, 720, 1215, false},
    {"JEXP", u"JEXP", u"职业经验", 5160, 1080, 1215, false},
    {"Range1", u"Range1", u"锁定范围", 5160, 1440, 1215, false},
    {"ATK1", u"ATK1", u"攻击力1", 7200, 720, 1215, false},
    {"ATK2", u"ATK2", u"攻击力2", 7200, 1080, 1215, false},
    {"DEF", u"DEF", u"防卸力", 7200, 1440, 1215, false},
    {"MDEF", u"MDEF", u"魔防", 960, 2040, 1215, false},
    {"STR", u"STR", u"力量", 960, 2400, 1215, false},
    {"AGI", u" AGI", u"敏捷", 960, 2760, 1215, false},
    {"VIT", u"VIT", u"体质", 3000, 2040, 1215, false},
    {"INT", u"INT", u"智力", 3000, 2400, 1215, false},
    {"DEX", u"DEX", u"熟练", 3000, 2760, 1215, false},
    {"LUK", u"LUK", u"幸运", 5160, 2040, 1215, false},
    {"Range2", u"Range2", u"范围2（未知效果）", 5160, 2400, 1215, false},
    {"Range3", u"Range3", u"范围3（未知效果）", 5160, 2760, 1215, false},
    {"Scale", u"Scale", u"体型", 7200, 2040, 1215, false},
    {"Race", u"Race", u"种族", 7200, 2400, 1215, false},
    {"Element", u"Element", u"属性", 7200, 2760, 1215, false},
    {"Mode", u"Mode", u"行为方式", 960, 3360, 1215, false},
    {"Speed", u" Speed", u"行动速度", 960, 3720, 1215, false},
    {"ADelay", u"ADelay", u"动作延迟", 960, 4080, 1215, false},
    {"aMotion", u"aMotion", u"攻击是速度", 3000, 3360, 1215, false},
    {"dMotion", u"dMotion", u"被攻击时速度", 3000, 3720, 1215, false},
    {"Drop1id", u"Drop1id", u"物品1", 3000, 4080, 855, false},
    {"Drop1per", u"Drop1per", u"物品1概率", 5160, 3360, 1215, false},
    {"Drop2id", u"  Drop2id", u"物品2", 5160, 3720, 855, false},
    {"Drop2per", u"Drop2per", u"物品2概率", 5160, 4080, 1215, false},
    {"Drop3id", u"  Drop3id", u"物品3", 7200, 3360, 855, false},
    {"Drop3per", u"Drop3per", u"物品3概率", 7200, 3720, 1215, false},
    {"Drop4id", u"  Drop4id", u"物品4", 7200, 4080, 855, false},
    {"Drop4per", u"Drop4per", u"物品4概率", 960, 4680, 1215, false},
    {"Drop5id", u"  Drop5id", u"物品5", 960, 5040, 855, false},
    {"Drop5per", u"Drop5per", u"物品5概率", 960, 5400, 1215, false},
    {"Drop6id", u"  Drop6id", u"物品6", 3000, 4680, 855, false},
    {"Drop6per", u"Drop6per", u"物品6概率", 3000, 5040, 1215, false},
    {"Drop7id", u"  Drop7id", u"物品7", 3000, 5400, 855, false},
    {"Drop7per", u"Drop7per", u"物品7概率", 5160, 4680, 1215, false},
    {"Drop8id", u"  Drop8id", u"物品8", 5160, 5040, 855, false},
    {"Drop8per", u"Drop8per", u"物品8概率", 5160, 5400, 1215, false},
    {"Item1", u" Item1", u"BOSS掉落物品1", 7200, 4680, 855, false},
    {"Item2", u"   Item2", u"BOSS掉落物品2", 7200, 5040, 855, false},
    {"MEXP", u"  MEXP", u"MVP经验值", 7200, 5400, 1215, false},
    {"ExpPer", u"ExpPer", u"MVP经验比率", 960, 5880, 1215, false},
    {"MVP1id", u"  MVP1id", u"MVP道具1", 960, 6240, 855, false},
    {"MVP1per", u"MVP1per", u"MVP道具1概率", 960, 6600, 1215, false},
    {"MVP2id", u"  MVP2id", u"MVP道具2", 3000, 6000, 855, false},
    {"MVP2per", u"MVP2per", u"MVP道具2概率", 3000, 6480, 1215, false},
    {"MVP3id", u"  MVP3id", u"MVP道具3", 5160, 6000, 855, false},
    {"MVP3per", u"MVP3per", u"MVP道具3概率", 5160, 6480, 1215, false},
}};

QStringList headers()
{
    QStringList names;
    names.reserve(Count);
    for (const Field &field : fields)
        names.append(QString::fromLatin1(field.name));
    return names;
}

} // namespace MonsterFields
