// Loading the maximal item database into the browser's three-column list, against
// finding the first three commas of each line of the same file.
#include "benchfiles.h"
#include "loadjob.h"
#include "rawfile.h"

#include "item_db/itemloader.h"
#include "list_view/liststore.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int ItemColumns = 3;

void LoadItems(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    timeLoad(state, ItemColumns, files.itemPath(), files.itemBytes(),
             [](const QString &path, ListStore &list) { return General::LoadItemDatabase(path, list); });
}

void LoadItemsFloor(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    const std::string path = files.itemPath().toStdString();
    for (auto _ : state) {
        const std::string data = RawFile::read(path);
        std::size_t commas = 0;
        const std::size_t lines = RawFile::forEachLine(data, [&commas](const char *c, const char *lineEnd) {
            for (int k = 0; k < ItemColumns; ++k, ++c) {
                c = static_cast<const char *>(std::memchr(c, ',', std::size_t(lineEnd - c)));
                if (!c)
                    break;
                ++commas;
            }
        });
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(commas);
    }
    state.SetBytesProcessed(state.iterations() * files.itemBytes());
}

} // namespace

BENCHMARK(LoadItems)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadItemsFloor)->Unit(benchmark::kMillisecond);
