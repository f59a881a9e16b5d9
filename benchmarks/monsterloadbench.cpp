// Loading the maximal monster database into a list, against finding every comma and
// line end of the same file with memchr.
#include "benchfiles.h"
#include "loadjob.h"
#include "rawfile.h"

#include "list_view/liststore.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void LoadMonsters(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    timeLoad(state, MonsterFields::Count, files.monsterPath(), files.monsterBytes(),
             [](const QString &path, ListStore &list) { return General::LoadMonsterDatabase(path, list); });
}

void LoadMonstersFloor(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    const std::string path = files.monsterPath().toStdString();
    for (auto _ : state) {
        const std::string data = RawFile::read(path);
        std::size_t commas = 0;
        const std::size_t lines = RawFile::forEachLine(data, [&commas](const char *c, const char *lineEnd) {
            for (; (c = static_cast<const char *>(std::memchr(c, ',', std::size_t(lineEnd - c)))); ++c)
                ++commas;
        });
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(commas);
    }
    state.SetBytesProcessed(state.iterations() * files.monsterBytes());
}

} // namespace

BENCHMARK(LoadMonsters)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMonstersFloor)->Unit(benchmark::kMillisecond);
