/*
 * Reads whole numbers strictly and writes them back in the style they had. read and formOf share
 * one parser, which trims blanks, takes a sign and a prefix, then has the digits turned into an
 * unsigned magnitude before it applies the sign. write puts the parts together in the same order,
 * and writeLike joins formOf and write, so that a replaced value keeps the field's look.
 */
#include "checks/numbertext.h"

#include <limits>

namespace NumberText {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

int digitValue(char c, Base base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == Base::Hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == Base::Hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Something must follow the prefix: a bare "0x" is read as decimal instead and fails on the x.
bool hasHexPrefix(const char *p, const char *end)
{
    return end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
}

// The digits' case: that of their letters, or the prefix's when they have none.
bool upperDigits(const char *p, const char *end, bool upperPrefix)
{
    // The first letter decides, so "aB" counts as lower case.
    for (; p < end; ++p) {
        if (*p >= 'A' && *p <= 'F')
            return true;
        if (*p >= 'a' && *p <= 'f')
            return false;
    }
    return upperPrefix;
}

// The magnitude of the digits, or none when one is no digit or they pass the largest
// magnitude a qint64 takes (that of its minimum).
enum class Digits { Ok, NotDigit, TooLarge };

// Up to 18 decimal digits cannot overflow: the common case, without a test per digit.
constexpr qsizetype SafeDecimalDigits = 18;

Digits shortDecimal(const char *p, const char *end, quint64 *value)
{
    quint64 v = 0;
    for (; p < end; ++p) {
        // A character below '0' wraps to a large unsigned value, so one comparison turns down both
        // sides.
        const unsigned d = unsigned(*p) - '0';
        if (d > 9)
            return Digits::NotDigit;
        v = v * 10 + d;
    }
    *value = v;
    return Digits::Ok;
}

Digits magnitude(const char *p, const char *end, Base base, quint64 *value)
{
    if (base == Base::Decimal && end - p <= SafeDecimalDigits)
        return shortDecimal(p, end, value);
    const quint64 radix = base == Base::Hex ? 16 : 10;
    // This is 2^63, one more than a positive number may have; parse applies the exact limit once
    // it knows the sign.
    constexpr quint64 Limit = quint64(std::numeric_limits<qint64>::max()) + 1;
    quint64 v = 0;
    // The loop goes on after an overflow, so that a letter further on still makes the text
    // NotDigit.
    bool tooLarge = false;
    for (; p < end; ++p) {
        const int d = digitValue(*p, base);
        if (d < 0)
            return Digits::NotDigit;
        // Divides instead of multiplying, so that the test itself cannot overflow.
        if (v > (Limit - quint64(d)) / radix)
            tooLarge = true;
        else
            v = v * radix + quint64(d);
    }
    *value = v;
    return tooLarge ? Digits::TooLarge : Digits::Ok;
}

// Reads the number, and where form is given how it is written.
Reading parse(QByteArrayView text, Base allowed, Form *form)
{
    Reading reading;
    const char *begin = text.data();
    const char *p = begin;
    const char *end = p + text.size();
    while (p < end && isBlank(*p))
        ++p;
    while (end > p && isBlank(end[-1]))
        --end;
    if (p == end)
        return reading;
    const char *const first = p;
    bool negative = false;
    // The sign comes before the prefix: "-0x10" is -16, while "0x-10" is NotWhole.
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    Base base = Base::Decimal;
    // Without a prefix the digits are decimal even where hex is allowed: "10" is ten and "ff" is
    // NotWhole.
    if (allowed == Base::Hex && hasHexPrefix(p, end)) {
        base = Base::Hex;
        p += 2;
    }
    reading.status = Status::NotWhole;
    if (p == end)
        return reading;
    quint64 v = 0;
    const Digits digits = magnitude(p, end, base, &v);
    if (digits == Digits::NotDigit)
        return reading;
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (digits == Digits::TooLarge || v > limit) {
        reading.status = Status::TooLarge;
        return reading;
    }
    reading.status = Status::Number;
    // The magnitude 2^63 of the lowest qint64 fits only unsigned, so it is negated before the
    // cast.
    reading.value = negative ? qint64(0 - v) : qint64(v);
    if (form) {
        form->base = base;
        form->before = QByteArray(begin, first - begin);
        form->after = QByteArray(end, begin + text.size() - end);
        form->plus = *first == '+';
        // p stands just past the prefix, so p[-1] is its x.
        form->upperPrefix = base == Base::Hex && p[-1] == 'X';
        form->upperDigits = base == Base::Hex && upperDigits(p, end, form->upperPrefix);
        // Decimal digits keep their width only when they were written with leading zeros.
        const int written = int(end - p);
        // "007" has the width 3; "7" and a single "0" have 0.
        form->width = base == Base::Hex || (written > 1 && *p == '0') ? written : 0;
    }
    return reading;
}

} // namespace

Reading read(QByteArrayView text, Base allowed)
{
    return parse(text, allowed, nullptr);
}

Form formOf(QByteArrayView text, Base allowed)
{
    Form form;
    if (parse(text, allowed, &form).status != Status::Number)
        return Form{};
    return form;
}

QByteArray write(qint64 value, const Form &form)
{
    const bool negative = value < 0;
    const quint64 magnitude = negative ? 0 - quint64(value) : quint64(value);
    const bool hex = form.base == Base::Hex;
    QByteArray digits = QByteArray::number(magnitude, hex ? 16 : 10);
    if (hex && form.upperDigits)
        digits = digits.toUpper();
    // Zeros are only added: at width 3, 5 becomes "005" and 12345 stays whole.
    if (digits.size() < form.width)
        digits.prepend(QByteArray(form.width - digits.size(), '0'));

    QByteArray out = form.before;
    // A minus takes the place of a kept plus.
    if (negative)
        out += '-';
    else if (form.plus)
        out += '+';
    if (hex)
        out += form.upperPrefix ? "0X" : "0x";
    out += digits;
    out += form.after;
    return out;
}

// Writing 9 like "+007" gives "+009".
QByteArray writeLike(qint64 value, QByteArrayView text, Base allowed)
{
    return write(value, formOf(text, allowed));
}

} // namespace NumberText
