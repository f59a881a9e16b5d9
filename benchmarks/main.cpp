// Generates the databases, then runs the benchmarks with Google Benchmark's own options
// (--benchmark_format=json and the rest). Started with FreshSave::ChildArgument or
// CopyArgument, it is instead the child process of the fresh-process job or of its floor.
#include "benchfiles.h"
#include "freshsave.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], FreshSave::ChildArgument) == 0)
        return FreshSave::loadAndSave(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && std::strcmp(argv[1], FreshSave::CopyArgument) == 0)
        return FreshSave::syncedCopy(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The editor's opening needs windows, which no screen has to show.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const BenchFiles files;
    if (!files.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(files.error()));
        return 1;
    }
    benchmark::AddCustomContext("monster_db_bytes", std::to_string(files.monsterBytes()));
    benchmark::AddCustomContext("shift_jis_monster_db_bytes", std::to_string(files.shiftJisMonsterBytes()));
    benchmark::AddCustomContext("item_db_bytes", std::to_string(files.itemBytes()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
