#pragma once

#include <QtGlobal>

#include <vector>

class ListStore;

// A set of whole numbers, such as the IDs of an item database, asked many times whether
// it holds one: a bitmap over the span of its numbers when that is small, as IDs are; a
// sorted list otherwise.
class NumberSet
{
public:
    NumberSet() = default;
    explicit NumberSet(std::vector<qint64> numbers);
    // The whole numbers of the list's first column, as the servers read an ID: the IDs of
    // an item database.
    static NumberSet ofIds(const ListStore &list);

    bool contains(qint64 number) const
    {
        if (number < m_lowest || number > m_highest)
            return false;
        if (!m_bits.empty()) {
            const quint64 at = quint64(number - m_lowest);
            return (m_bits[at / 64] >> (at % 64)) & 1;
        }
        return containsSorted(number);
    }
    bool isEmpty() const { return m_count == 0; }
    qsizetype count() const { return m_count; }

private:
    bool containsSorted(qint64 number) const;

    qint64 m_lowest = 1;
    qint64 m_highest = 0;
    qsizetype m_count = 0;
    std::vector<quint64> m_bits;  // bit n: m_lowest + n is in the set
    std::vector<qint64> m_sorted; // when the span is too wide for the bits
};
