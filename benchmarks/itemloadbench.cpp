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
        const char *p = data.data();
        const char *const end = p + data.size();
        std::size_t lines = 0;
        std::size_t commas = 0;
        while (p < end) {
            const char *newline = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)));
            const char *lineEnd = newline ? newline : end;
            const char *c = p;
            for (int k = 0; k < ItemColumns; ++k, ++c) {
                c = static_cast<const char *>(std::memchr(c, ',', std::size_t(lineEnd - c)));
                if (!c)
                    break;
                ++commas;
            }
            ++lines;
            p = lineEnd + 1;
        }
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(commas);
    }
    state.SetBytesProcessed(state.iterations() * files.itemBytes());
}

} // namespace

BENCHMARK(LoadItems)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadItemsFloor)->Unit(benchmark::kMillisecond);
