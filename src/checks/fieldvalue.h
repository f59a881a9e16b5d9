#pragma once

#include "checks/fieldnames.h"
#include "checks/numbertext.h"
#include "monster_db/fieldkind.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// A field's text read as its kind says, whether it fits, and what it means. Every number
// is whole and decimal, a mode may be hex after "0x". An empty field fits every kind but
// the ID: the servers read it as 0, and real files leave the fields they do not use empty.
namespace FieldValue {

// The lowest and the highest value a field takes.
struct Range {
    qint64 lowest = 0;
    qint64 highest = 0;
};

// By the kind, and for a few numbers by the field's name in any case: LV (or Level) 1 to
// 999, HP 1 up, the six stats 0 to 999, every other number 0 up; "up" is up to 2^31 - 1.
// An ID is 1 up, an item ID 0 ("no item") up, a chance 0 to 10,000, a mode 32 bits.
Range rangeOf(FieldKind kind, QStringView fieldName);

// Decimal, or hex too for a mode.
NumberText::Base baseOf(FieldKind kind);

enum class Fault {
    None,
    Empty,    // an empty ID
    NotWhole, // not a whole number
    Below,    // below the range
    Above,    // above the range, or beyond 64 bits
    Unnamed,  // a size, race or element that has no name
};

struct Reading {
    Fault fault = Fault::None;
    bool hasNumber = false; // false for an empty field, and for text that is no number
    qint64 number = 0;
};

// Whether a number fits the kind's range and, for a size, race or element, has a name.
inline Fault judge(FieldKind kind, qint64 number, Range range)
{
    if (number < range.lowest)
        return Fault::Below;
    if (number > range.highest)
        return Fault::Above;
    const bool named = kind == FieldKind::Size ? FieldNames::isSize(number)
        : kind == FieldKind::Race              ? FieldNames::isRace(number)
        : kind == FieldKind::Element           ? FieldNames::isElement(number)
                                               : true;
    return named ? Fault::None : Fault::Unnamed;
}

// Any other text than plain digits, in a field of a number kind.
Reading readUncommon(FieldKind kind, QByteArrayView text, Range range);

// Inline for the plain digits that nearly every field holds: the checks read every field
// of every record.
inline Reading read(FieldKind kind, QByteArrayView text, Range range)
{
    if (kind == FieldKind::Name || kind == FieldKind::Text)
        return {};
    Reading reading;
    if (!NumberText::readPlainDigits(text, &reading.number))
        return readUncommon(kind, text, range);
    reading.hasNumber = true;
    reading.fault = judge(kind, reading.number, range);
    return reading;
}

// Why a value does not fit, to follow its text: "is not a whole number", "is above 999".
QString faultText(FieldKind kind, const Reading &reading, Range range);

// What a number means for the kind, beside its text: "55.00%", "Medium", "Fire 1",
// "can move, looter, bit 20"; empty where the kind has no meaning to add (plain numbers,
// IDs, item IDs, whose names come from the item database) or the value has no name.
QString meaning(FieldKind kind, qint64 number);

} // namespace FieldValue
