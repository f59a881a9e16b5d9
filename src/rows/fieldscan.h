#pragma once

#include <QtEndian>

// Finding the commas that separate the fields of a line, and other single bytes in text.
namespace FieldScan {

constexpr char Separator = ',';

namespace Detail {

// The first byte c among the sizeof(Word) bytes at p, or nullptr. A byte of x is zero where
// the text holds c; the lowest flagged byte is always a true one.
template<typename Word>
inline const char *findInWord(const char *p, char c)
{
    constexpr Word Ones = Word(0x0101010101010101ull);
    constexpr Word Highs = Word(0x8080808080808080ull);
    const Word x = qFromLittleEndian<Word>(p) ^ Word(Ones * quint8(c));
    const Word flagged = (x - Ones) & ~x & Highs;
    return flagged ? p + qCountTrailingZeroBits(flagged) / 8 : nullptr;
}

} // namespace Detail

// The first byte c in [from, end), or nullptr. Most fields are a few bytes long, shorter
// than memchr takes to set up, and some run to dozens: eight bytes are tested at a time in
// a plain register, and the last ones in one more test that overlaps the bytes before
// them, which hold no c, rather than one at a time.
inline const char *findByte(const char *from, const char *end, char c)
{
    if (end - from >= 8) {
        for (; end - from > 8; from += 8)
            if (const char *hit = Detail::findInWord<quint64>(from, c))
                return hit;
        return Detail::findInWord<quint64>(end - 8, c);
    }
    if (end - from >= 4) {
        if (const char *hit = Detail::findInWord<quint32>(from, c))
            return hit;
        return Detail::findInWord<quint32>(end - 4, c);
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
