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
        const char *p = data.data();
        const char *const end = p + data.size();
        std::size_t lines = 0;
        std::size_t commas = 0;
        while (p < end) {
            const char *newline = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)));
            const char *lineEnd = newline ? newline : end;
            for (const char *c = p; (c = static_cast<const char *>(std::memchr(c, ',', std::size_t(lineEnd - c)))); ++c)
                ++commas;
            ++lines;
            p = lineEnd + 1;
        }
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(commas);
    }
    state.SetBytesProcessed(state.iterations() * files.monsterBytes());
}

} // namespace

BENCHMARK(LoadMonsters)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMonstersFloor)->Unit(benchmark::kMillisecond);
