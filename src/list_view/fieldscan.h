#pragma once

#include <QtEndian>

// Finding the commas that separate the fields of a line, and other single bytes in text.
namespace FieldScan {

constexpr char Separator = ',';

// The first byte c in [from, end), or nullptr. Most fields are a few bytes long, shorter
// than memchr takes to set up, and some run to dozens: eight bytes are tested at a time
// in a plain register.
inline const char *findByte(const char *from, const char *end, char c)
{
    constexpr quint64 Ones = 0x0101010101010101ull;
    constexpr quint64 Highs = 0x8080808080808080ull;
    const quint64 pattern = Ones * quint64(quint8(c));
    for (; end - from >= 8; from += 8) {
        // A byte of x is zero where the text holds c; the lowest flagged byte is always a
        // true one.
        const quint64 x = qFromLittleEndian<quint64>(from) ^ pattern;
        const quint64 flagged = (x - Ones) & ~x & Highs;
        if (flagged)
            return from + qCountTrailingZeroBits(flagged) / 8;
    }
    for (; from < end; ++from)
        if (*from == c)
            return from;
    return nullptr;
}

// The first comma in [from, end), or nullptr.
inline const char *findSeparator(const char *from, const char *end)
{
    return findByte(from, end, Separator);
}

} // namespace FieldScan
