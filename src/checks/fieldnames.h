#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the numbers of a monster's size, race, element, mode and chances mean, by the names
// every server of the family gives them.
namespace FieldNames {

// A value with a name, as a drop-down offers it.
struct Named {
    qint64 value;
    QString name;
};

// "Small", "Medium", "Large" for 0 to 2; empty for any other value.
QString sizeName(qint64 value);
// "Formless" ... "Dragon" for 0 to 9; empty for any other value.
QString raceName(qint64 value);
// The element and its level, element + 20 x level: 23 is "Fire 1". Empty for a value whose
// element is not 0 to 9 or whose level is not 1 to 4.
QString elementName(qint64 value);

// Whether the value has a name, without making it: inline, as the checks ask this of
// every record.
inline bool isSize(qint64 value)
{
    return value >= 0 && value <= 2;
}
inline bool isRace(qint64 value)
{
    return value >= 0 && value <= 9;
}
// Element 0 to 9, level 1 to 4.
inline bool isElement(qint64 value)
{
    return value >= 20 && value < 100 && value % 20 <= 9;
}

QList<Named> sizes();
QList<Named> races();
// Every element at every level, element by element.
QList<Named> elements();

// The mode bits the older servers name (1 can move ... 16384 target weak); newer ones add
// higher bits, which have no name here.
constexpr int NamedModeBits = 15;
constexpr int ModeBits = 32;
// The name of bit n (0 for the value 1): "can move", or "bit 20" for one without a name.
QString modeBitName(int bit);
// The names of the bits set in the mode, lowest first; none is left out.
QStringList modeFlags(quint32 mode);

// A chance out of 10,000 as a percentage with two decimals: 5500 is "55.00%".
QString chancePercent(qint64 chance);

} // namespace FieldNames
