/*
 * Builds edits, as splices or as a whole new order, and works out from them where each old row
 * ends up. The map comes from the edit as it stands and the row count before it, so it has to be
 * taken before applying turns the edit into its inverse.
 */
#include "rows/rowedit.h"

#include <algorithm>

RowMap RowMap::ofRuns(std::vector<Run> runs, qsizetype oldCount)
{
    RowMap map;
    map.m_oldCount = map.m_newCount = oldCount;
    for (const Run &run : runs)
        map.m_newCount += run.inserted - run.removed;
    map.m_runs = std::move(runs);
    return map;
}

RowMap RowMap::ofOrder(const std::vector<quint32> &order)
{
    auto newIndex = std::make_shared<std::vector<quint32>>(order.size());
    // Inverts the order: {2, 0, 1} gives {1, 2, 0}, so old row 3 becomes row 1.
    for (size_t i = 0; i < order.size(); ++i)
        (*newIndex)[order[i]] = quint32(i);
    RowMap map;
    map.m_oldCount = map.m_newCount = qsizetype(order.size());
    map.m_newIndex = std::move(newIndex);
    return map;
}

qsizetype RowMap::map(qsizetype oldRow) const
{
    if (oldRow < 1 || oldRow > m_oldCount)
        return 0;
    const qsizetype index = oldRow - 1;
    if (m_newIndex)
        return qsizetype((*m_newIndex)[size_t(index)]) + 1;
    // The last run that starts at or before the row.
    const auto after =
        std::upper_bound(m_runs.begin(), m_runs.end(), index, [](qsizetype i, const Run &run) { return i < run.at; });
    // The net growth of the runs wholly before the row; the search above relies on runs sorted by
    // position.
    qsizetype shift = 0;
    for (auto run = m_runs.begin(); run != after; ++run) {
        if (run + 1 == after && index < run->at + run->removed) {
            // Survivors align at the run's end: with at 2, removed 3, inserted 1 and no shift,
            // rows 3 and 4 give 0 and row 5 becomes 3.
            const qsizetype kept = index - run->at - (run->removed - run->inserted);
            return kept < 0 ? 0 : run->at + shift + kept + 1;
        }
        shift += run->inserted - run->removed;
    }
    return index + shift + 1;
}

RowEdit RowEdit::ofSplices(std::vector<Splice> splices, std::optional<QByteArray> tail)
{
    RowEdit edit;
    edit.m_splices = std::move(splices);
    edit.m_tail = std::move(tail);
    return edit;
}

RowEdit RowEdit::ofSplice(qsizetype at, std::vector<StoredRow> removed, std::vector<StoredRow> inserted)
{
    return ofSplices({Splice{at, std::move(removed), std::move(inserted)}});
}

RowEdit RowEdit::ofOrder(std::vector<quint32> order)
{
    RowEdit edit;
    edit.m_order = std::move(order);
    return edit;
}

RowMap RowEdit::map(qsizetype oldCount) const
{
    // An edit that changes just the tail has no runs either, and maps each row to itself.
    if (!m_order.empty())
        return RowMap::ofOrder(m_order);
    std::vector<RowMap::Run> runs;
    runs.reserve(m_splices.size());
    for (const Splice &splice : m_splices)
        runs.push_back({splice.at, qsizetype(splice.removed.size()), qsizetype(splice.inserted.size())});
    return RowMap::ofRuns(std::move(runs), oldCount);
}
