// Load and save of a database of a million records in a fresh process, against a synced
// copy of the same file in a fresh process. Both write over what their last run wrote, as
// a user's save replaces the file.
#include "benchfiles.h"
#include "freshsave.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QThread>

namespace {

// Longer than a file changed just before a stamp is distrusted for: a user's file was last
// written well before the user saves it, so the save's check trusts its times.
constexpr int SettleMs = 2100;

void timeChild(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    QString error;
    for (auto _ : state) {
        if (!FreshSave::runChild(program, arguments, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        state.PauseTiming();
        QThread::msleep(SettleMs);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * BenchFiles::current().millionMonsterBytes());
}

bool makeFiles(benchmark::State &state, const QString &copy)
{
    const BenchFiles &files = BenchFiles::current();
    QString error;
    if (!files.makeMillionMonsters(&error)) {
        state.SkipWithError(qPrintable(error));
        return false;
    }
    if (!QFile::exists(copy) && !QFile::copy(files.millionMonsterPath(), copy)) {
        state.SkipWithError("cannot copy the database of a million records");
        return false;
    }
    QThread::msleep(SettleMs);
    return true;
}

void SaveMonstersFresh(benchmark::State &state)
{
    const QString copy = BenchFiles::current().savePath(QStringLiteral("saved_million_mob_db.txt"));
    if (makeFiles(state, copy))
        timeChild(state, QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(FreshSave::ChildArgument), copy});
}

void SaveMonstersFreshFloor(benchmark::State &state)
{
    const BenchFiles &files = BenchFiles::current();
    const QString copy = files.savePath(QStringLiteral("copied_million_mob_db.txt"));
    if (makeFiles(state, copy))
        timeChild(state, QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(FreshSave::CopyArgument), files.millionMonsterPath(), copy});
}

} // namespace

// A few runs are plenty: each takes a good part of a second.
BENCHMARK(SaveMonstersFresh)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(SaveMonstersFreshFloor)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
