// Saving the loaded maximal monster database, against the plainest safe save of the same
// bytes: one buffered write to a new file, fdatasync, and a rename over the old one.
#include "benchfiles.h"
#include "loadedmonsters.h"
#include "rawfile.h"

#include "monster_db/monsterwriter.h"
#include "rows/liststore.h"
#include "support/listfiles.h"

#include <benchmark/benchmark.h>

namespace {

void SaveMonsters(benchmark::State &state)
{
    const ListStore &list = LoadedMonsters::list();
    const QString target = BenchFiles::current().savePath(QStringLiteral("saved_mob_db.txt"));
    for (auto _ : state) {
        const SafeSave::SaveResult result = General::SaveMonsterDatabase(target, list);
        if (!result.ok) {
            state.SkipWithError(qPrintable(result.error));
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * BenchFiles::current().monsterBytes());
}

void SaveMonstersFloor(benchmark::State &state)
{
    const ListStore &list = LoadedMonsters::list();
    QByteArray written;
    if (const FileResult made = ListFiles::write(list, &written); !made.ok) {
        state.SkipWithError(qPrintable(made.error));
        return;
    }
    const std::string bytes = written.toStdString();
    const std::string target = BenchFiles::current().savePath(QStringLiteral("floor_mob_db.txt")).toStdString();
    for (auto _ : state) {
        if (!RawFile::replace(target, bytes)) {
            state.SkipWithError("cannot write the floor's file");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * BenchFiles::current().monsterBytes());
}

} // namespace

BENCHMARK(SaveMonsters)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveMonstersFloor)->Unit(benchmark::kMillisecond);
