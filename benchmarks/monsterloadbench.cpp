// Loading the maximal monster database into a list, against the work no loader can leave
// out: reading the file, the UTF-8 test, every line end and the first three commas of each
// record; once with ASCII JNames, once with Shift-JIS ones.
#include "benchfiles.h"
#include "loadjob.h"

#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "rows/liststore.h"

#include <benchmark/benchmark.h>

namespace {

// A row keeps where its first three fields start, which the searches read: a monster
// record's first three commas.
constexpr int KnownCommas = 3;

void loadMonsters(benchmark::State &state, const QString &path, qint64 bytes)
{
    timeLoad(state, MonsterFields::Count, path, bytes,
             [](const QString &file, ListStore &list) { return General::LoadMonsterDatabase(file, list); });
}

void LoadMonsters(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    loadMonsters(state, files.monsterPath(), files.monsterBytes());
}

void LoadMonstersFloor(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    timeLoadFloor(state, files.monsterPath(), files.monsterBytes(), KnownCommas, LoadFloor::EmptyLines::Skipped);
}

// The same with Shift-JIS JNames: the file is not UTF-8, so the loader finds its code page,
// which the floor leaves out (its UTF-8 test stops at the first Shift-JIS byte).
void LoadShiftJisMonsters(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    loadMonsters(state, files.shiftJisMonsterPath(), files.shiftJisMonsterBytes());
}

void LoadShiftJisMonstersFloor(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    timeLoadFloor(state, files.shiftJisMonsterPath(), files.shiftJisMonsterBytes(), KnownCommas,
                  LoadFloor::EmptyLines::Skipped, LoadFloor::Utf8::Not);
}

} // namespace

BENCHMARK(LoadMonsters)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMonstersFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadShiftJisMonsters)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadShiftJisMonstersFloor)->Unit(benchmark::kMillisecond);
