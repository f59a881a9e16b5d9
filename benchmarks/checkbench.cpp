// What "zorvane --check" does with the 1,000,000-record database and its item database,
// against loading both files as the loaders do and walking every field of every record.
#include "benchfiles.h"
#include "loadfloor.h"

#include "checks/numberset.h"
#include "checks/problemfinder.h"
#include "item_db/itemloader.h"
#include "monster_db/layoutdetection.h"
#include "monster_db/monsterloader.h"
#include "rows/liststore.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

bool millionMonsters(benchmark::State &state)
{
    QString error;
    if (BenchFiles::current().makeMillionMonsters(&error))
        return true;
    state.SkipWithError(qPrintable(error));
    return false;
}

// The file read, its layout found, both databases loaded, the item IDs gathered and every
// rule run over every record.
void CheckMonsters(benchmark::State &state)
{
    if (!millionMonsters(state))
        return;
    const BenchFiles &files = BenchFiles::current();
    size_t problems = 0;
    qsizetype records = 0;
    for (auto _ : state) {
        ListStore monsters(RecordLayout::athena().count());
        ListStore items(ItemLoader::ColumnCount);
        LayoutDetection::Detected layout;
        if (!General::LoadMonsterDatabase(files.millionMonsterPath(), monsters, {}, {}, &layout).ok
            || !General::LoadItemDatabase(files.itemPath(), items).ok) {
            state.SkipWithError("the databases did not load");
            break;
        }
        const NumberSet itemIds = NumberSet::ofIds(items);
        problems = ProblemFinder::find(monsters, RecordRules::of(layout.layout), &itemIds).size();
        records = monsters.count();
        benchmark::DoNotOptimize(problems);
    }
    state.SetBytesProcessed(state.iterations() * (files.millionMonsterBytes() + files.itemBytes()));
    state.counters["records"] = double(records);
    state.counters["problems"] = double(problems);
}

// Both files read, UTF-8 tested and split into lines as the loaders take them; every comma
// of every monster record found, and the first three of every item line.
void CheckMonstersFloor(benchmark::State &state)
{
    if (!millionMonsters(state))
        return;
    const BenchFiles &files = BenchFiles::current();
    const std::string monsters = files.millionMonsterPath().toStdString();
    const std::string items = files.itemPath().toStdString();
    constexpr int EveryComma = std::numeric_limits<int>::max();
    LoadFloor::Figures figures;
    for (auto _ : state) {
        figures = LoadFloor::load(monsters, EveryComma, LoadFloor::EmptyLines::Skipped);
        benchmark::DoNotOptimize(LoadFloor::load(items, 3, LoadFloor::EmptyLines::AreRecords));
        benchmark::DoNotOptimize(figures);
    }
    state.SetBytesProcessed(state.iterations() * (files.millionMonsterBytes() + files.itemBytes()));
    state.counters["records"] = double(figures.records);
}

} // namespace

BENCHMARK(CheckMonsters)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckMonstersFloor)->Unit(benchmark::kMillisecond);
