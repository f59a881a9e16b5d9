// Generates the databases, then runs the benchmarks with Google Benchmark's own options
// (--benchmark_format=json and the rest).
#include "benchfiles.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication app(argc, argv);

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
