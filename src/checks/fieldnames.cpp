/*
 * Turns field values into translated names through constant tables indexed by the number, and
 * builds the lists of choices from the same tables. The tables hold only marked source text; the
 * translation is looked up on each call, so it follows the translator installed at that moment. An
 * element packs two numbers into one, and the functions for it take them apart with a remainder
 * and a quotient by 20 or put them together again.
 */
#include "checks/fieldnames.h"

#include <QCoreApplication>

#include <array>

namespace FieldNames {
namespace {

const std::array<const char *, 3> sizeNames = {
    QT_TRANSLATE_NOOP("FieldNames", "Small"),
    QT_TRANSLATE_NOOP("FieldNames", "Medium"),
    QT_TRANSLATE_NOOP("FieldNames", "Large"),
};

const std::array<const char *, 10> raceNames = {
    QT_TRANSLATE_NOOP("FieldNames", "Formless"), QT_TRANSLATE_NOOP("FieldNames", "Undead"),
    QT_TRANSLATE_NOOP("FieldNames", "Brute"),    QT_TRANSLATE_NOOP("FieldNames", "Plant"),
    QT_TRANSLATE_NOOP("FieldNames", "Insect"),   QT_TRANSLATE_NOOP("FieldNames", "Fish"),
    QT_TRANSLATE_NOOP("FieldNames", "Demon"),    QT_TRANSLATE_NOOP("FieldNames", "Demi-Human"),
    QT_TRANSLATE_NOOP("FieldNames", "Angel"),    QT_TRANSLATE_NOOP("FieldNames", "Dragon"),
};

const std::array<const char *, 10> elementNames = {
    QT_TRANSLATE_NOOP("FieldNames", "Neutral"), QT_TRANSLATE_NOOP("FieldNames", "Water"),
    QT_TRANSLATE_NOOP("FieldNames", "Earth"),   QT_TRANSLATE_NOOP("FieldNames", "Fire"),
    QT_TRANSLATE_NOOP("FieldNames", "Wind"),    QT_TRANSLATE_NOOP("FieldNames", "Poison"),
    QT_TRANSLATE_NOOP("FieldNames", "Holy"),    QT_TRANSLATE_NOOP("FieldNames", "Shadow"),
    QT_TRANSLATE_NOOP("FieldNames", "Ghost"),   QT_TRANSLATE_NOOP("FieldNames", "Undead"),
};

// The index is the bit number, so an entry put in between would rename the bits after it: "looter"
// at index 1 stands for the value 2, "boss" at index 5 for 32.
const std::array<const char *, NamedModeBits> modeBitNames = {
    QT_TRANSLATE_NOOP("FieldNames", "can move"),
    QT_TRANSLATE_NOOP("FieldNames", "looter"),
    QT_TRANSLATE_NOOP("FieldNames", "aggressive"),
    QT_TRANSLATE_NOOP("FieldNames", "assist"),
    QT_TRANSLATE_NOOP("FieldNames", "cast sensor (idle)"),
    QT_TRANSLATE_NOOP("FieldNames", "boss"),
    QT_TRANSLATE_NOOP("FieldNames", "plant"),
    QT_TRANSLATE_NOOP("FieldNames", "can attack"),
    QT_TRANSLATE_NOOP("FieldNames", "detector"),
    QT_TRANSLATE_NOOP("FieldNames", "cast sensor (chase)"),
    QT_TRANSLATE_NOOP("FieldNames", "change chase"),
    QT_TRANSLATE_NOOP("FieldNames", "angry"),
    QT_TRANSLATE_NOOP("FieldNames", "change target (melee)"),
    QT_TRANSLATE_NOOP("FieldNames", "change target (chase)"),
    QT_TRANSLATE_NOOP("FieldNames", "target weak"),
};

// isElement in the header holds the same step and level limit as plain numbers, and the assertion
// below covers only the table sizes, so change both places together.
constexpr int ElementStep = 20;
constexpr int HighestLevel = 4;

static_assert(sizeNames.size() == 3 && raceNames.size() == 10 && elementNames.size() == 10,
              "the names match isSize, isRace and isElement");

// N comes from the array, so the bound follows the table. The sign is tested before the cast to
// size_t, which would turn -1 into a huge index.
template<size_t N>
QString nameIn(const std::array<const char *, N> &names, qint64 value)
{
    return value >= 0 && value < qint64(N) ? QCoreApplication::translate("FieldNames", names[size_t(value)])
                                           : QString();
}

template<size_t N>
QList<Named> listOf(const std::array<const char *, N> &names)
{
    QList<Named> list;
    for (size_t i = 0; i < N; ++i)
        list.append({qint64(i), QCoreApplication::translate("FieldNames", names[i])});
    return list;
}

} // namespace

QString sizeName(qint64 value)
{
    return nameIn(sizeNames, value);
}

QString raceName(qint64 value)
{
    return nameIn(raceNames, value);
}

QString elementName(qint64 value)
{
    if (!isElement(value))
        return {};
    // isElement has kept the remainder inside the table: 47 gives 47 % 20 = 7 and 47 / 20 = 2,
    // "Shadow 2".
    return QCoreApplication::translate("FieldNames", "%1 %2")
        .arg(QCoreApplication::translate("FieldNames", elementNames[size_t(value % ElementStep)]))
        .arg(value / ElementStep);
}

QList<Named> sizes()
{
    return listOf(sizeNames);
}

QList<Named> races()
{
    return listOf(raceNames);
}

// Grouped by element, so the values do not rise steadily: 20, 40, 60, 80, then 21, 41 and so on,
// 40 entries in all.
QList<Named> elements()
{
    QList<Named> list;
    for (qint64 element = 0; element < qint64(elementNames.size()); ++element)
        for (qint64 level = 1; level <= HighestLevel; ++level)
            list.append({element + ElementStep * level, elementName(element + ElementStep * level)});
    return list;
}

QString modeBitName(int bit)
{
    if (bit >= 0 && bit < NamedModeBits)
        return QCoreApplication::translate("FieldNames", modeBitNames[size_t(bit)]);
    return QCoreApplication::translate("FieldNames", "bit %1").arg(bit);
}

QStringList modeFlags(quint32 mode)
{
    QStringList flags;
    // The 1 is shifted as unsigned, so that bit 31 is well defined too.
    for (int bit = 0; bit < ModeBits; ++bit)
        if (mode & (quint32(1) << bit))
            flags.append(modeBitName(bit));
    return flags;
}

QString chancePercent(qint64 chance)
{
    // Negating as unsigned also works for the lowest qint64, whose magnitude no qint64 can hold.
    // The remainder is padded to two digits: 1205 becomes "12.05%" and -5 becomes "-0.05%".
    const quint64 magnitude = chance < 0 ? 0 - quint64(chance) : quint64(chance);
    return QStringLiteral("%1%2.%3%")
        .arg(chance < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace FieldNames
