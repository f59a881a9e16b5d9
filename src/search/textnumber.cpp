#include "search/textnumber.h"

#include <QByteArray>

#include <limits>

namespace TextNumber {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Magnitudes are counted up to one past the largest that fits a qint64 (that of its
// minimum); anything larger is out of every range, so counting stops there.
constexpr quint64 Saturated = quint64(std::numeric_limits<qint64>::max()) + 2;

} // namespace

std::optional<qint64> toInteger(QByteArrayView text, qint64 minimum, qint64 maximum)
{
    const char *p = text.data();
    const char *end = p + text.size();
    while (p < end && isBlank(*p))
        ++p;
    while (end > p && isBlank(end[-1]))
        --end;

    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';

    quint64 whole = 0;
    bool anyDigit = false;
    for (; p < end && isDigit(*p); ++p) {
        anyDigit = true;
        whole = whole > (Saturated - 9) / 10 ? Saturated : qMin(whole * 10 + quint64(*p - '0'), Saturated);
    }
    int firstFraction = -1;   // the first digit after the point, -1 when none
    bool restNonZero = false; // any non-zero digit after the first
    if (p < end && *p == '.') {
        for (++p; p < end && isDigit(*p); ++p) {
            anyDigit = true;
            if (firstFraction < 0)
                firstFraction = *p - '0';
            else if (*p != '0')
                restNonZero = true;
        }
    }
    if (p != end || !anyDigit)
        return std::nullopt;

    const bool roundUp = firstFraction > 5 || (firstFraction == 5 && (restNonZero || whole % 2 == 1));
    if (roundUp)
        whole = qMin(whole + 1, Saturated);
    const quint64 limit =
        negative ? quint64(std::numeric_limits<qint64>::max()) + 1 : quint64(std::numeric_limits<qint64>::max());
    if (whole > limit)
        return std::nullopt;
    // Negating in unsigned arithmetic reaches the minimum too, which -qint64 cannot.
    const qint64 value = negative ? qint64(0 - whole) : qint64(whole);
    if (value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

std::optional<qint32> toInt32(QByteArrayView text)
{
    const auto value = toInteger(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    if (!value)
        return std::nullopt;
    return qint32(*value);
}

namespace {

// Digits, signs, points and blanks are ASCII: any other character makes the text no number.
std::optional<QByteArray> asciiOnly(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() >= 0x80)
            return std::nullopt;
        bytes[i] = char(text[i].unicode());
    }
    return bytes;
}

} // namespace

std::optional<qint32> toInt32(QStringView text)
{
    const auto bytes = asciiOnly(text);
    return bytes ? toInt32(*bytes) : std::nullopt;
}

std::optional<qint16> toInt16(QStringView text)
{
    const auto bytes = asciiOnly(text);
    if (!bytes)
        return std::nullopt;
    const auto value = toInteger(*bytes, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    if (!value)
        return std::nullopt;
    return qint16(*value);
}

} // namespace TextNumber
