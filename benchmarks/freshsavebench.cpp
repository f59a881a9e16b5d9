// Load and save of a database of a million records in a fresh process, against cp of the
// same file in a fresh process. Both write over what their last run wrote, as a user's
// save replaces the file.
#include "benchfiles.h"
#include "freshsave.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

void timeChild(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    const BenchFiles &files = BenchFiles::current();
    QString error;
    if (!files.makeMillionMonsters(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    for (auto _ : state) {
        if (!FreshSave::runChild(program, arguments, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * files.millionMonsterBytes());
}

void SaveMonstersFresh(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    timeChild(state, QCoreApplication::applicationFilePath(),
              {QString::fromLatin1(FreshSave::ChildArgument), files.millionMonsterPath(),
               files.savePath(QStringLiteral("saved_million_mob_db.txt"))});
}

void SaveMonstersFreshFloor(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    timeChild(state, QStringLiteral("cp"),
              {files.millionMonsterPath(), files.savePath(QStringLiteral("copied_million_mob_db.txt"))});
}

} // namespace

// A few runs are plenty: each takes a good part of a second.
BENCHMARK(SaveMonstersFresh)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(SaveMonstersFreshFloor)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
