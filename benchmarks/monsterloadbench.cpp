// Loading the maximal monster database into a list, against the work no loader can leave
// out: reading the file, the UTF-8 test, every line end and the first three commas of each
// record.
#include "benchfiles.h"
#include "loadjob.h"

#include "list_view/liststore.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"

#include <benchmark/benchmark.h>

namespace {

// A row keeps where its first three fields start, which the searches read: a monster
// record's first three commas.
constexpr int KnownCommas = 3;

void LoadMonsters(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    timeLoad(state, MonsterFields::Count, files.monsterPath(), files.monsterBytes(),
             [](const QString &path, ListStore &list) { return General::LoadMonsterDatabase(path, list); });
}

void LoadMonstersFloor(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    timeLoadFloor(state, files.monsterPath(), files.monsterBytes(), KnownCommas, LoadFloor::EmptyLines::Skipped);
}

} // namespace

BENCHMARK(LoadMonsters)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMonstersFloor)->Unit(benchmark::kMillisecond);
