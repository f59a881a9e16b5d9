#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <QtEndian>

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// An ASCII keyword looked for in bytes with capitals and small letters alike: its letters
// small, and 0x20 for each of them in fold, so that a byte c matches keyword byte k exactly
// when (c | fold) == k. Places where the keyword's first two bytes stand are found many at
// a time (sixteen with SSE2, eight in a 64-bit word elsewhere); only those are compared
// whole.
class FoldedNeedle
{
public:
    FoldedNeedle() = default;
    // small and folds must outlive the needle.
    FoldedNeedle(const QByteArray &small, const QByteArray &folds);

    bool isIn(QByteArrayView cell) const;

private:
    bool matchesAt(const char *start) const;
    bool startsFrom(const char *place, quint64 starts, const char *last) const;
#if defined(__SSE2__)
    unsigned startsIn16(const char *place, const char *end) const;
#else
    quint64 startsIn(quint64 word, quint64 nextWord) const;
#endif

    const char *m_bytes = nullptr;
    const char *m_fold = nullptr;
    qsizetype m_size = 0;
    qsizetype m_second = 0; // the offset of the second byte tested: 0 for one byte
    // The first two bytes and their folds in every byte of a word.
    quint64 m_key0 = 0, m_fold0 = 0, m_key1 = 0, m_fold1 = 0;
#if defined(__SSE2__)
    // The same in every byte of a vector.
    __m128i m_keys0{}, m_folds0{}, m_keys1{}, m_folds1{};
#endif
};

inline FoldedNeedle::FoldedNeedle(const QByteArray &small, const QByteArray &folds)
    : m_bytes(small.constData())
    , m_fold(folds.constData())
    , m_size(small.size())
    , m_second(small.size() > 1 ? 1 : 0)
{
    const auto spread = [](char c) { return 0x0101010101010101ull * quint64(quint8(c)); };
    m_key0 = spread(m_bytes[0]);
    m_fold0 = spread(m_fold[0]);
    m_key1 = spread(m_bytes[m_second]);
    m_fold1 = spread(m_fold[m_second]);
#if defined(__SSE2__)
    m_keys0 = _mm_set1_epi64x(qint64(m_key0));
    m_folds0 = _mm_set1_epi64x(qint64(m_fold0));
    m_keys1 = _mm_set1_epi64x(qint64(m_key1));
    m_folds1 = _mm_set1_epi64x(qint64(m_fold1));
#endif
}

inline bool FoldedNeedle::matchesAt(const char *start) const
{
    for (qsizetype i = 0; i < m_size; ++i)
        if ((start[i] | m_fold[i]) != m_bytes[i])
            return false;
    return true;
}

// Whether a match starts at one of the places flagged in starts (bit n, or the high bit of
// byte n, for place + n), none after last.
inline bool FoldedNeedle::startsFrom(const char *place, quint64 starts, const char *last) const
{
#if defined(__SSE2__)
    constexpr int BitsAPlace = 1;
#else
    constexpr int BitsAPlace = 8;
#endif
    for (; starts; starts &= starts - 1) {
        const char *start = place + qCountTrailingZeroBits(starts) / BitsAPlace;
        if (start > last)
            return false;
        if (matchesAt(start))
            return true;
    }
    return false;
}

#if defined(__SSE2__)

namespace FoldedNeedleLoad {

// Sixteen bytes from p, which may reach past the end of the buffer p lies in: the caller
// reads them only where p's own page holds all sixteen, and a page is mapped whole. The
// bytes past the buffer are masked out by the caller, but a memory checker cannot know it.
#if defined(__clang__) || defined(__GNUC__)
__attribute__((no_sanitize_address))
#endif
inline __m128i
within(const char *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}

} // namespace FoldedNeedleLoad

// Bit n set where the keyword's first two bytes stand at place + n, for the 16 places from
// place; what lies at end and after decides nothing that the caller keeps.
inline unsigned FoldedNeedle::startsIn16(const char *place, const char *end) const
{
    // The two reads need place .. place + 16: in one page, or else copied up to the end.
    constexpr std::uintptr_t Page = 4096;
    constexpr qsizetype Span = 17;
    __m128i first;
    __m128i second;
    if (end - place < Span && (reinterpret_cast<std::uintptr_t>(place) & (Page - 1)) > Page - Span) [[unlikely]] {
        alignas(16) char copy[32] = {};
        std::memcpy(copy, place, size_t(end - place));
        first = FoldedNeedleLoad::within(copy);
        second = FoldedNeedleLoad::within(copy + m_second);
    } else {
        first = FoldedNeedleLoad::within(place);
        second = FoldedNeedleLoad::within(place + m_second);
    }
    const __m128i atFirst = _mm_cmpeq_epi8(_mm_or_si128(first, m_folds0), m_keys0);
    const __m128i atSecond = _mm_cmpeq_epi8(_mm_or_si128(second, m_folds1), m_keys1);
    return unsigned(_mm_movemask_epi8(_mm_and_si128(atFirst, atSecond)));
}

// Sixteen places a step from the cell's start; a name of up to 16 bytes, as most are, is
// one step, with no loop turn to mispredict.
inline bool FoldedNeedle::isIn(QByteArrayView cell) const
{
    const qsizetype length = cell.size();
    if (length < m_size || length == 0)
        return false;
    const char *const begin = cell.data();
    const char *const end = begin + length;
    const char *const last = end - m_size; // the last place a match may start
    for (const char *p = begin;; p += 16) {
        if (startsFrom(p, startsIn16(p, end), last))
            return true;
        if (last - p < 16)
            return false;
    }
}

#else

// The high bit of each byte of the result is set where the first two bytes of the keyword
// stand: word holds eight bytes of the cell, nextWord the eight after the first of them.
inline quint64 FoldedNeedle::startsIn(quint64 word, quint64 nextWord) const
{
    constexpr quint64 Lows = 0x7f7f7f7f7f7f7f7full;
    const quint64 x = ((word | m_fold0) ^ m_key0) | ((nextWord | m_fold1) ^ m_key1);
    return ~(((x & Lows) + Lows) | x | Lows);
}

// A cell of eight bytes or fewer, as most names are, is read into one word with zeros after
// it, which match no place that a match can start at; a longer one eight places at a time,
// its last eight places as one more word that overlaps the one before.
inline bool FoldedNeedle::isIn(QByteArrayView cell) const
{
    const qsizetype length = cell.size();
    if (length < m_size || length == 0)
        return false;
    const char *const begin = cell.data();
    const char *const last = begin + length - m_size; // the last place a match may start
    const auto load = [](const char *p) { return qFromLittleEndian<quint64>(p); };
    if (length <= 8) {
        quint64 word;
        if (length >= 4) {
            const quint64 low = qFromLittleEndian<quint32>(begin);
            const quint64 high = qFromLittleEndian<quint32>(begin + length - 4);
            word = low | high << (8 * (length - 4));
        } else {
            word = quint64(quint8(begin[0])) | quint64(quint8(begin[length / 2])) << (8 * (length / 2))
                | quint64(quint8(begin[length - 1])) << (8 * (length - 1));
        }
        return startsFrom(begin, startsIn(word, m_second ? word >> 8 : word), last);
    }
    const char *const lastWord = begin + length - 8 - m_second;
    if (lastWord <= begin + 8) {
        // Two words cover every place: no loop, so no turn of one to mispredict.
        const quint64 atBegin = startsIn(load(begin), load(begin + m_second));
        const quint64 atEnd = startsIn(load(lastWord), load(lastWord + m_second));
        if ((atBegin | atEnd) == 0)
            return false;
        return startsFrom(begin, atBegin, last) || startsFrom(lastWord, atEnd, last);
    }
    for (const char *p = begin;; p += 8) {
        if (p > lastWord)
            p = lastWord;
        if (startsFrom(p, startsIn(load(p), load(p + m_second)), last))
            return true;
        if (p == lastWord)
            return false;
    }
}

#endif
