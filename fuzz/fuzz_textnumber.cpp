// The text-to-number conversion against two references of its own: an exact one on the
// decimal digits (std::from_chars for the whole part, the fraction's digits for the
// rounding, half to even), and, for numbers of at most 15 digits, long double arithmetic
// rounded by the C library in its default round-to-nearest-even mode.
//
// The input's first byte chooses the range (the last choice takes the bounds from the
// input's end); the rest is the text.

#include "fuzzsupport.h"

#include "search/textnumber.h"

#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Int128 = __int128;

struct Range {
    qint64 minimum;
    qint64 maximum;
};

constexpr Range FixedRanges[] = {
    {std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()},
    {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()},
    {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()},
    {0, 0},
    {-7, 1000},
};

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

struct Decimal {
    bool negative = false;
    std::string_view whole;    // digits before the point
    std::string_view fraction; // digits after it
};

bool allDigits(std::string_view text)
{
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<Decimal> parse(std::string_view text)
{
    Decimal d;
    text = trimmed(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        d.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    d.whole = text.substr(0, point);
    if (point != std::string_view::npos)
        d.fraction = text.substr(point + 1);
    if (!allDigits(d.whole) || !allDigits(d.fraction) || d.whole.size() + d.fraction.size() == 0)
        return std::nullopt;
    return d;
}

std::optional<qint64> exactReference(const Decimal &d, Range range)
{
    std::string_view whole = d.whole;
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    unsigned long long magnitude = 0;
    if (!whole.empty()) {
        const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), magnitude);
        if (error != std::errc() || end != whole.data() + whole.size())
            return std::nullopt; // beyond 64 bits, so beyond every range
    }
    Int128 value = magnitude;
    if (!d.fraction.empty()) {
        const char first = d.fraction.front();
        const bool restZero = d.fraction.find_first_not_of('0', 1) == std::string_view::npos;
        if (first > '5' || (first == '5' && (!restZero || magnitude % 2 == 1)))
            ++value;
    }
    if (d.negative)
        value = -value;
    if (value < range.minimum || value > range.maximum)
        return std::nullopt;
    return qint64(value);
}

// Only for at most 15 digits, where the distance to a half is far above the error of
// reading the text as a long double.
std::optional<qint64> floatReference(const Decimal &d, Range range)
{
    const std::string text =
        std::string(d.negative ? "-" : "") + std::string(d.whole) + "." + std::string(d.fraction) + "0";
    const long double rounded = std::nearbyint(std::strtold(text.c_str(), nullptr));
    if (rounded < static_cast<long double>(range.minimum) || rounded > static_cast<long double>(range.maximum))
        return std::nullopt;
    return qint64(rounded);
}

void checkBytes(std::string_view text, Range range)
{
    const auto actual =
        TextNumber::toInteger(QByteArrayView(text.data(), qsizetype(text.size())), range.minimum, range.maximum);
    const std::optional<Decimal> decimal = parse(text);
    const std::optional<qint64> expected = decimal ? exactReference(*decimal, range) : std::nullopt;
    FUZZ_CHECK(actual == expected);
    if (decimal && decimal->whole.size() + decimal->fraction.size() <= 15)
        FUZZ_CHECK(actual == floatReference(*decimal, range));
}

template<typename Int>
std::optional<qint64> widened(std::optional<Int> value)
{
    return value ? std::optional<qint64>(*value) : std::nullopt;
}

// The text forms accept only what the byte form accepts, as ASCII.
void checkText(std::string_view bytes)
{
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    bool ascii = true;
    std::string latin;
    for (QChar c : text) {
        ascii = ascii && c.unicode() < 0x80;
        latin += char(c.unicode());
    }
    const auto reference = [&](Range range) {
        const std::optional<Decimal> d = ascii ? parse(latin) : std::nullopt;
        return d ? exactReference(*d, range) : std::nullopt;
    };
    FUZZ_CHECK(widened(TextNumber::toInt16(text)) == reference(FixedRanges[0]));
    FUZZ_CHECK(widened(TextNumber::toInt32(text)) == reference(FixedRanges[1]));
    const std::optional<Decimal> d = parse(bytes);
    FUZZ_CHECK(widened(TextNumber::toInt32(QByteArrayView(bytes.data(), qsizetype(bytes.size()))))
               == (d ? exactReference(*d, FixedRanges[1]) : std::nullopt));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t choice = data[0] % (std::size(FixedRanges) + 1);
    FuzzedDataProvider input(data + 1, size - 1);
    Range range{};
    if (choice < std::size(FixedRanges)) {
        range = FixedRanges[choice];
    } else {
        range.minimum = input.ConsumeIntegral<qint64>();
        range.maximum = input.ConsumeIntegral<qint64>();
    }
    const std::string text = input.ConsumeRemainingBytesAsString();
    checkBytes(text, range);
    checkText(text);
    return 0;
}
