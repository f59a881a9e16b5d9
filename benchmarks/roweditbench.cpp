// Editing the list as a table on 1,000,000 records: a monster copied below its row with a
// new ID, the undoing of the deletion of 1,000 selected rows, and sorts by ID and by name,
// each against a plain C++ list of lines (a std::vector of std::string_view into the file's
// bytes) doing the same work.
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

using MillionList::file;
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
    std::vector<std::string_view> lines = plainLines();
    const size_t row = Records / 2 - 1;
    std::string copy;
    for (auto _ : state) {
        long long largest = 0;
        for (const std::string_view line : lines)
            largest = std::max(largest, idOf(line));
        const std::string_view source = lines[row];
        copy = std::to_string(largest + 1);
        copy.append(source.substr(source.find(',')));
        lines.insert(lines.begin() + std::ptrdiff_t(row + 1), copy);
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
    std::vector<std::string_view> lines = plainLines();
    const std::vector<qsizetype> rows = deletedRows();
    std::vector<std::string_view> taken;
    taken.reserve(rows.size());
    for (auto _ : state) {
        state.PauseTiming();
        // The deletion: the rows taken out, the others closed up.
        taken.clear();
        size_t kept = 0;
        size_t next = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (next < rows.size() && size_t(rows[next] - 1) == i) {
                taken.push_back(lines[i]);
                ++next;
            } else if (kept++ != i) {
                lines[kept - 1] = lines[i];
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
                lines[--to] = lines[--from];
            lines[--to] = taken[t];
        }
        benchmark::DoNotOptimize(lines.data());
    }
    if (lines != plainLines())
        state.SkipWithError("the lines did not come back in their order");
}

// The lines in the shuffled order, so that their keys are read from all over the file as
// the job reads them.
std::vector<std::string_view> shuffledLines()
{
    const std::vector<std::string_view> lines = plainLines();
    const std::vector<quint32> order = shuffledOrder();
    std::vector<std::string_view> shuffled(lines.size());
    for (size_t i = 0; i < order.size(); ++i)
        shuffled[i] = lines[order[i]];
    return shuffled;
}

// A number of the IDs in their order, the same for a job and its floor that sort alike.
double orderCheck(const std::vector<long long> &ids)
{
    quint64 check = 0;
    for (const long long id : ids)
        check = check * 1000003 + quint64(id);
    return double(check >> 12);
}

double orderCheck(const ListStore &list)
{
    std::vector<long long> ids;
    for (qsizetype row = 1; row <= list.count(); ++row)
        ids.push_back(list.text(row).toLongLong());
    return orderCheck(ids);
}

double orderCheck(const std::vector<std::string_view> &lines)
{
    std::vector<long long> ids;
    for (const std::string_view line : lines)
        ids.push_back(idOf(line));
    return orderCheck(ids);
}

// The list sorted by a column from the shuffled order, then put back.
void sortList(benchmark::State &state, int column)
{
    ListStore &monsters = list();
    RowEdit shuffle = RowEdit::ofOrder(shuffledOrder());
    monsters.apply(shuffle);
    double check = 0;
    for (auto _ : state) {
        RowEdit sort = RowEdit::ofOrder(sortedOrder(monsters, column, Qt::AscendingOrder));
        monsters.apply(sort);
        state.PauseTiming();
        if (check == 0)
            check = orderCheck(monsters);
        monsters.apply(sort);
        state.ResumeTiming();
    }
    monsters.apply(shuffle);
    state.counters["order_check"] = check;
}

void SortById(benchmark::State &state)
{
    sortList(state, 0);
}

// The IDs read as numbers, a stable sort of the lines' order by them, the lines moved so.
void SortByIdFloor(benchmark::State &state)
{
    const std::vector<std::string_view> shuffled = shuffledLines();
    std::vector<std::string_view> result;
    for (auto _ : state) {
        std::vector<long long> ids(shuffled.size());
        for (size_t i = 0; i < shuffled.size(); ++i)
            ids[i] = idOf(shuffled[i]);
        std::vector<quint32> sorted(shuffled.size());
        std::iota(sorted.begin(), sorted.end(), 0u);
        std::stable_sort(sorted.begin(), sorted.end(), [&ids](quint32 a, quint32 b) { return ids[a] < ids[b]; });
        result.resize(shuffled.size());
        for (size_t i = 0; i < sorted.size(); ++i)
            result[i] = shuffled[sorted[i]];
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["order_check"] = orderCheck(result);
}

void SortByName(benchmark::State &state)
{
    sortList(state, 1);
}

// The Name cells' bytes, taken out beforehand as a job may keep them between sorts, sorted
// stably with their lines' places; the lines moved so.
void SortByNameFloor(benchmark::State &state)
{
    const std::vector<std::string_view> shuffled = shuffledLines();
    struct Keyed {
        std::string_view name;
        quint32 line;
    };
    std::vector<Keyed> names(shuffled.size());
    for (size_t i = 0; i < shuffled.size(); ++i) {
        const std::string_view line = shuffled[i];
        const size_t begin = line.find(',') + 1;
        names[i] = {line.substr(begin, line.find(',', begin) - begin), quint32(i)};
    }
    std::vector<Keyed> work;
    std::vector<std::string_view> result;
    for (auto _ : state) {
        state.PauseTiming();
        work = names;
        state.ResumeTiming();
        std::stable_sort(work.begin(), work.end(), [](const Keyed &a, const Keyed &b) { return a.name < b.name; });
        result.resize(shuffled.size());
        for (size_t i = 0; i < work.size(); ++i)
            result[i] = shuffled[work[i].line];
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["order_check"] = orderCheck(result);
}

} // namespace

BENCHMARK(DuplicateRow)->Unit(benchmark::kMillisecond);
BENCHMARK(DuplicateRowFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoDelete)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoDeleteFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(SortById)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByIdFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByName)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByNameFloor)->Unit(benchmark::kMillisecond);
