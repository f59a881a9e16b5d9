/*
 * Stores a set as bits or as a sorted list; the constructor chooses once, and contains sees the
 * choice by whether m_bits is empty.
 */
#include "checks/numberset.h"

#include "checks/numbertext.h"
#include "rows/liststore.h"

#include <algorithm>

namespace {

// 2^26 bits, 8 MB: more than any database's IDs span.
constexpr quint64 MaxBitmapSpan = quint64(1) << 26;

} // namespace

NumberSet::NumberSet(std::vector<qint64> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    m_count = qsizetype(numbers.size());
    // m_lowest stays 1 and m_highest 0, so contains turns every number down.
    if (numbers.empty())
        return;
    m_lowest = numbers.front();
    m_highest = numbers.back();
    // Subtracted as unsigned, since the signed difference can overflow; over the full qint64 range
    // the span wraps to 0, hence the test for it.
    const quint64 span = quint64(m_highest) - quint64(m_lowest) + 1;
    if (span == 0 || span > MaxBitmapSpan) {
        m_sorted = std::move(numbers);
        return;
    }
    // Rounded up to whole words: a span of 100 takes 163 / 64 = 2.
    m_bits.assign(size_t((span + 63) / 64), 0);
    for (const qint64 number : numbers) {
        const quint64 at = quint64(number - m_lowest);
        m_bits[at / 64] |= quint64(1) << (at % 64);
    }
}

bool NumberSet::containsSorted(qint64 number) const
{
    return std::binary_search(m_sorted.begin(), m_sorted.end(), number);
}

NumberSet NumberSet::ofIds(const ListStore &list)
{
    std::vector<qint64> ids;
    ids.reserve(size_t(list.count()));
    for (qsizetype row = 1; row <= list.count(); ++row) {
        const NumberText::Reading id = NumberText::read(list.text(row), NumberText::Base::Decimal);
        if (id.status == NumberText::Status::Number)
            ids.push_back(id.value);
    }
    return NumberSet(std::move(ids));
}
