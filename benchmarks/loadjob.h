#pragma once

#include "loadfloor.h"

#include "monster_db/monsterloader.h"
#include "rows/liststore.h"

#include <benchmark/benchmark.h>

#include <QString>

// Times a database loader: a fresh list each time, the file's bytes as the throughput and
// the rows it made as a counter.
template<typename Loader>
void timeLoad(benchmark::State &state, int columns, const QString &path, qint64 bytes, Loader load)
{
    qsizetype records = 0;
    for (auto _ : state) {
        ListStore list(columns);
        const DatabaseReader::LoadResult result = load(path, list);
        if (!result.ok) {
            state.SkipWithError(qPrintable(result.error));
            break;
        }
        records = list.count();
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["records"] = double(records);
}

// Times the floor of a loader over the same file, with the same counters; the UTF-8 test
// must find the file as expected.
inline void timeLoadFloor(benchmark::State &state, const QString &path, qint64 bytes, int commas,
                          LoadFloor::EmptyLines emptyLines, LoadFloor::Utf8 utf8 = LoadFloor::Utf8::Is)
{
    const std::string file = path.toStdString();
    LoadFloor::Figures figures;
    for (auto _ : state) {
        figures = LoadFloor::load(file, commas, emptyLines);
        benchmark::DoNotOptimize(figures);
    }
    if (figures.utf8 != (utf8 == LoadFloor::Utf8::Is))
        state.SkipWithError("the floor's UTF-8 test did not find the file as expected");
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["records"] = double(figures.records);
}
