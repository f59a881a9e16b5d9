// Loading the maximal item database into the browser's three-column list, against the
// work no loader can leave out: reading the file, the UTF-8 test, every line end and the
// first three commas of each line.
#include "benchfiles.h"
#include "loadjob.h"

#include "item_db/itemloader.h"
#include "rows/liststore.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ItemColumns = 3;

void LoadItems(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    timeLoad(state, ItemColumns, files.itemPath(), files.itemBytes(),
             [](const QString &path, ListStore &list) { return General::LoadItemDatabase(path, list); });
}

// The third comma ends the JName, the last of the three columns.
void LoadItemsFloor(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    timeLoadFloor(state, files.itemPath(), files.itemBytes(), ItemColumns, LoadFloor::EmptyLines::AreRecords);
}

} // namespace

BENCHMARK(LoadItems)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadItemsFloor)->Unit(benchmark::kMillisecond);
