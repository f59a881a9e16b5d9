/*
 * Decides which values a field takes, and puts a misfit or a meaning into words. A caller gets the
 * range from rangeOf, hands it to read, and passes the same range with the resulting Reading to
 * faultText, since the message quotes its limits. The inline read settles plain digits itself and
 * leaves other text to readUncommon; both hand the number they find to judge, so it is measured
 * alike on either path.
 */
#include "checks/fieldvalue.h"

#include "checks/fieldnames.h"

#include <QCoreApplication>

#include <limits>

namespace FieldValue {
namespace {

constexpr qint64 Int32Max = std::numeric_limits<qint32>::max();
constexpr qint64 ChanceMax = 10000;

bool isStat(QStringView name)
{
    for (const char *stat : {"STR", "AGI", "VIT", "INT", "DEX", "LUK"})
        if (name.compare(QLatin1StringView(stat), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isNamed(QStringView name, const char *a, const char *b = nullptr)
{
    return name.compare(QLatin1StringView(a), Qt::CaseInsensitive) == 0
        || (b && name.compare(QLatin1StringView(b), Qt::CaseInsensitive) == 0);
}

// Reached only for the kind Number, so a field named HP of another kind keeps that kind's range.
Range numberRange(QStringView name)
{
    if (isNamed(name, "LV", "Level"))
        return {1, 999};
    if (isNamed(name, "HP"))
        return {1, Int32Max};
    if (isStat(name))
        return {0, 999};
    return {0, Int32Max};
}

} // namespace

Range rangeOf(FieldKind kind, QStringView fieldName)
{
    switch (kind) {
    case FieldKind::Id:
        return {1, Int32Max};
    case FieldKind::Number:
        return numberRange(fieldName);
    case FieldKind::ItemId:
        return {0, Int32Max};
    case FieldKind::Chance:
        return {0, ChanceMax};
    case FieldKind::Mode:
        return {0, std::numeric_limits<quint32>::max()};
    case FieldKind::Size:
    case FieldKind::Race:
    case FieldKind::Element:
        return {0, Int32Max}; // the names decide
    case FieldKind::Name:
    case FieldKind::Text:
        break;
    }
    // Names and texts hold no number to judge, so their range is wide open.
    return {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
}

NumberText::Base baseOf(FieldKind kind)
{
    return kind == FieldKind::Mode ? NumberText::Base::Hex : NumberText::Base::Decimal;
}

// Gets what readPlainDigits turns down: empty text, blanks, signs, hex, other characters and more
// than 18 digits. The early returns leave hasNumber false, and number then says nothing about the
// field.
Reading readUncommon(FieldKind kind, QByteArrayView text, Range range)
{
    Reading reading;
    const NumberText::Reading number = NumberText::read(text, baseOf(kind));
    switch (number.status) {
    // For a kind other than the ID the result has neither a fault nor a number, so a caller must
    // test hasNumber before it uses number.
    case NumberText::Status::Empty:
        if (kind == FieldKind::Id)
            reading.fault = Fault::Empty;
        return reading;
    case NumberText::Status::NotWhole:
        reading.fault = Fault::NotWhole;
        return reading;
    case NumberText::Status::TooLarge:
        reading.fault = Fault::Above;
        return reading;
    case NumberText::Status::Number:
        break;
    }
    reading.hasNumber = true;
    reading.number = number.value;
    // With the range 1 to 999, the text "+1000" arrives here as 1000 and becomes Above.
    reading.fault = judge(kind, number.value, range);
    return reading;
}

QString faultText(FieldKind kind, const Reading &reading, Range range)
{
    switch (reading.fault) {
    case Fault::None:
        return {};
    case Fault::Empty:
        return QCoreApplication::translate("FieldValue", "is empty");
    case Fault::NotWhole:
        return kind == FieldKind::Mode
            ? QCoreApplication::translate("FieldValue", "is not a whole number, in decimal or in hex after 0x")
            : QCoreApplication::translate("FieldValue", "is not a whole number");
    case Fault::Below:
        return QCoreApplication::translate("FieldValue", "is below %1").arg(range.lowest);
    case Fault::Above:
        // A number beyond 64 bits has no value to show as a percentage, so it gets the shorter
        // text. 12000 reads "is above 10,000, a chance of 120.00%".
        if (kind == FieldKind::Chance)
            return reading.hasNumber ? QCoreApplication::translate("FieldValue", "is above 10,000, a chance of %1")
                                           .arg(FieldNames::chancePercent(reading.number))
                                     : QCoreApplication::translate("FieldValue", "is above 10,000");
        return QCoreApplication::translate("FieldValue", "is above %1").arg(range.highest);
    // judge gives Unnamed only for a size, race or element; the first two are tested below and the
    // element is what remains.
    case Fault::Unnamed:
        break;
    }
    if (kind == FieldKind::Size)
        return QCoreApplication::translate("FieldValue", "is no size: 0 Small, 1 Medium, 2 Large");
    if (kind == FieldKind::Race)
        return QCoreApplication::translate("FieldValue", "is no race: 0 Formless to 9 Dragon");
    return QCoreApplication::translate("FieldValue", "is no element: element 0 to 9 plus 20 times its level, 1 to 4");
}

QString meaning(FieldKind kind, qint64 number)
{
    switch (kind) {
    case FieldKind::Chance:
        return FieldNames::chancePercent(number);
    case FieldKind::Size:
        return FieldNames::sizeName(number);
    case FieldKind::Race:
        return FieldNames::raceName(number);
    case FieldKind::Element:
        return FieldNames::elementName(number);
    case FieldKind::Mode:
        // Tested before the cast to quint32, which would cut 4294967296 down to 0 and report "no
        // flags".
        if (number < 0 || number > std::numeric_limits<quint32>::max())
            return {};
        if (number == 0)
            return QCoreApplication::translate("FieldValue", "no flags");
        // The number 5 has bits 0 and 2 set and gives "can move, aggressive".
        return FieldNames::modeFlags(quint32(number)).join(QStringLiteral(", "));
    default:
        return {};
    }
}

} // namespace FieldValue
