#pragma once

#include "list_view/liststore.h"
#include "monster_db/monsterloader.h"

#include <benchmark/benchmark.h>

#include <QString>

// Times a database loader: a fresh list each time, the file's bytes as the throughput.
template<typename Loader>
void timeLoad(benchmark::State &state, int columns, const QString &path, qint64 bytes, Loader load)
{
    for (auto _ : state) {
        ListStore list(columns);
        const General::LoadResult result = load(path, list);
        if (!result.ok) {
            state.SkipWithError(qPrintable(result.error));
            break;
        }
        benchmark::DoNotOptimize(list.count());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
