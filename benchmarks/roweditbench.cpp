// Editing the list as a table on 1,000,000 records: a monster copied below its row with a
// new ID, the undoing of the deletion of 1,000 selected rows, and a sort by ID, each
// against a plain C++ list of lines (a std::vector of std::string) doing the same work.
#include "millionlist.h"

#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "monster_db/monsterrows.h"
#include "rows/liststore.h"
#include "rows/rowsort.h"
#include "support/listfiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Records = MillionList::Records;
constexpr int Deleted = 1000;

using MillionList::idOf;
using MillionList::list;
using MillionList::plainLines;

// Rows spread over the whole list, as a user's selection of many may be.
std::vector<qsizetype> deletedRows()
{
    std::vector<qsizetype> rows;
    for (int i = 0; i < Deleted; ++i)
        rows.push_back(1 + qsizetype(i) * (Records / Deleted) + 7);
    return rows;
}

// The list's rows in an order of their own, the same for the job and its floor.
using MillionList::shuffledOrder;

void DuplicateRow(benchmark::State &state)
{
    ListStore &monsters = list();
    const qsizetype row = Records / 2;
    for (auto _ : state) {
        RowEdit edit = MonsterRows::duplicate(monsters, row);
        monsters.apply(edit);
        state.PauseTiming();
        monsters.apply(edit);
        state.ResumeTiming();
    }
}

// The largest ID, then the line copied with the next one, inserted below its row.
void DuplicateRowFloor(benchmark::State &state)
{
    std::vector<std::string> lines = plainLines();
    const size_t row = Records / 2 - 1;
    for (auto _ : state) {
        long long largest = 0;
        for (const std::string &line : lines)
            largest = std::max(largest, idOf(line));
        std::string copy = lines[row];
        copy.replace(0, copy.find(','), std::to_string(largest + 1));
        lines.insert(lines.begin() + std::ptrdiff_t(row + 1), std::move(copy));
        state.PauseTiming();
        lines.erase(lines.begin() + std::ptrdiff_t(row + 1));
        state.ResumeTiming();
    }
}

void UndoDelete(benchmark::State &state)
{
    ListStore &monsters = list();
    const std::vector<qsizetype> rows = deletedRows();
    for (auto _ : state) {
        state.PauseTiming();
        RowEdit edit = monsters.removal(QList<qsizetype>(rows.begin(), rows.end()));
        monsters.apply(edit);
        state.ResumeTiming();
        monsters.apply(edit); // the undo
    }
}

// The deleted lines put back in their places in the list itself: it grows by them, and
// one pass from the end moves each kept line after a deleted one down to its place.
void UndoDeleteFloor(benchmark::State &state)
{
    std::vector<std::string> lines = plainLines();
    const std::vector<qsizetype> rows = deletedRows();
    std::vector<std::string> taken;
    taken.reserve(rows.size());
    for (auto _ : state) {
        state.PauseTiming();
        // The deletion: the rows taken out, the others closed up.
        taken.clear();
        size_t kept = 0;
        size_t next = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (next < rows.size() && size_t(rows[next] - 1) == i) {
                taken.push_back(std::move(lines[i]));
                ++next;
            } else if (kept++ != i) {
                lines[kept - 1] = std::move(lines[i]);
            }
        }
        lines.resize(kept);
        state.ResumeTiming();
        lines.resize(kept + taken.size());
        size_t to = lines.size();
        size_t from = kept;
        for (size_t t = taken.size(); t-- > 0;) {
            const size_t at = size_t(rows[t] - 1);
            while (to - 1 > at)
                lines[--to] = std::move(lines[--from]);
            lines[--to] = std::move(taken[t]);
        }
        benchmark::DoNotOptimize(lines.data());
    }
    if (lines != plainLines())
        state.SkipWithError("the lines did not come back in their order");
}

void SortById(benchmark::State &state)
{
    ListStore &monsters = list();
    RowEdit shuffle = RowEdit::ofOrder(shuffledOrder());
    monsters.apply(shuffle);
    for (auto _ : state) {
        RowEdit sort = RowEdit::ofOrder(sortedOrder(monsters, 0, Qt::AscendingOrder));
        monsters.apply(sort);
        state.PauseTiming();
        monsters.apply(sort);
        state.ResumeTiming();
    }
    monsters.apply(shuffle);
}

// The IDs read as numbers, a stable sort of the lines' order by them, the lines moved so.
void SortByIdFloor(benchmark::State &state)
{
    const std::vector<std::string> lines = plainLines();
    const std::vector<quint32> order = shuffledOrder();
    std::vector<std::string> shuffled(lines.size());
    for (size_t i = 0; i < order.size(); ++i)
        shuffled[i] = lines[order[i]];
    std::vector<std::string> work;
    std::vector<std::string> result;
    for (auto _ : state) {
        // The lines of the last round are freed here, outside the timing: freeing a million
        // strings is what throwing a plain list away costs, not what sorting it does.
        state.PauseTiming();
        work = shuffled;
        result = {};
        state.ResumeTiming();
        std::vector<long long> ids(work.size());
        for (size_t i = 0; i < work.size(); ++i)
            ids[i] = idOf(work[i]);
        std::vector<quint32> sorted(work.size());
        std::iota(sorted.begin(), sorted.end(), 0u);
        std::stable_sort(sorted.begin(), sorted.end(), [&ids](quint32 a, quint32 b) { return ids[a] < ids[b]; });
        result.resize(work.size());
        for (size_t i = 0; i < sorted.size(); ++i)
            result[i] = std::move(work[sorted[i]]);
        benchmark::DoNotOptimize(result.data());
    }
}

} // namespace

BENCHMARK(DuplicateRow)->Unit(benchmark::kMillisecond);
BENCHMARK(DuplicateRowFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoDelete)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoDeleteFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(SortById)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByIdFloor)->Unit(benchmark::kMillisecond);
