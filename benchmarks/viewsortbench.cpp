// The view of the 1,000,000 records, in an order shuffled beforehand, sorted by ID for
// looking only, against the IDs of plain lines read, a stable sort of their positions and
// the map back from each line to its place in the view.
#include "millionlist.h"

#include "list_view/listmodel.h"
#include "list_view/listproxy.h"
#include "monster_db/monsterfields.h"
#include "rows/liststore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using MillionList::shuffledOrder;

void SortViewById(benchmark::State &state)
{
    ListStore &monsters = MillionList::list();
    RowEdit shuffle = RowEdit::ofOrder(shuffledOrder());
    monsters.apply(shuffle);
    {
        ListModel model(monsters, MonsterFields::headers());
        ListProxy view(model);
        for (auto _ : state) {
            view.sort(0, Qt::AscendingOrder);
            state.PauseTiming();
            view.sort(-1);
            state.ResumeTiming();
        }
    }
    monsters.apply(shuffle);
}

void SortViewByIdFloor(benchmark::State &state)
{
    const std::vector<std::string_view> lines = MillionList::plainLines();
    const std::vector<quint32> order = shuffledOrder();
    std::vector<std::string_view> shuffled(lines.size());
    for (size_t i = 0; i < order.size(); ++i)
        shuffled[i] = lines[order[i]];
    for (auto _ : state) {
        std::vector<long long> ids(shuffled.size());
        for (size_t i = 0; i < shuffled.size(); ++i)
            ids[i] = MillionList::idOf(shuffled[i]);
        std::vector<quint32> sorted(shuffled.size());
        std::iota(sorted.begin(), sorted.end(), 0u);
        std::stable_sort(sorted.begin(), sorted.end(), [&ids](quint32 a, quint32 b) { return ids[a] < ids[b]; });
        std::vector<qint32> place(sorted.size());
        for (size_t i = 0; i < sorted.size(); ++i)
            place[sorted[i]] = qint32(i);
        benchmark::DoNotOptimize(place.data());
    }
}

} // namespace

BENCHMARK(SortViewById)->Unit(benchmark::kMillisecond);
BENCHMARK(SortViewByIdFloor)->Unit(benchmark::kMillisecond);
