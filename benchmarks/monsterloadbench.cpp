// Loading the maximal monster database into a list, against finding every comma and
// line end of the same file with memchr; once with ASCII JNames, once with Shift-JIS ones.
#include "benchfiles.h"
#include "loadjob.h"
#include "rawfile.h"

#include "list_view/liststore.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// One fread of the file, then memchr for every line end and every comma.
void splitFloor(benchmark::State &state, const QString &path, qint64 bytes)
{
    const std::string name = path.toStdString();
    for (auto _ : state) {
        const std::string data = RawFile::read(name);
        std::size_t commas = 0;
        const std::size_t lines = RawFile::forEachLine(data, [&commas](const char *c, const char *lineEnd) {
            for (; (c = static_cast<const char *>(std::memchr(c, ',', std::size_t(lineEnd - c)))); ++c)
                ++commas;
        });
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(commas);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void loadMonsters(benchmark::State &state, const QString &path, qint64 bytes)
{
    timeLoad(state, MonsterFields::Count, path, bytes,
             [](const QString &path, ListStore &list) { return General::LoadMonsterDatabase(path, list); });
}

void LoadMonsters(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    loadMonsters(state, files.monsterPath(), files.monsterBytes());
}

void LoadMonstersFloor(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    splitFloor(state, files.monsterPath(), files.monsterBytes());
}

// The same with Shift-JIS JNames: the file is not UTF-8, so the loader finds its code page.
void LoadShiftJisMonsters(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    loadMonsters(state, files.shiftJisMonsterPath(), files.shiftJisMonsterBytes());
}

void LoadShiftJisMonstersFloor(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    splitFloor(state, files.shiftJisMonsterPath(), files.shiftJisMonsterBytes());
}

} // namespace

BENCHMARK(LoadMonsters)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMonstersFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadShiftJisMonsters)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadShiftJisMonstersFloor)->Unit(benchmark::kMillisecond);
