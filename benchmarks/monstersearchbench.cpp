// Counting and finding monsters by name and by ID over the maximal database, against
// plain loops over the same cells taken out beforehand.
#include "databasegenerator.h"
#include "loadedmonsters.h"

#include "list_view/liststore.h"
#include "search/searchengine.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <string_view>
#include <vector>

namespace {

// Near the end, so that finding it walks nearly the whole list.
const int IndexKeyword = DatabaseGenerator::monsterId(DatabaseGenerator::MaximalRecords - 10);

std::vector<std::string_view> columnCells(const ListStore &list, int column)
{
    std::vector<std::string_view> cells;
    cells.reserve(std::size_t(list.count()));
    for (qsizetype row = 1; row <= list.count(); ++row) {
        const QByteArrayView cell = list.cell(row, column);
        cells.emplace_back(cell.data(), std::size_t(cell.size()));
    }
    return cells;
}

// What the search bar does for "Search!": count the matches, then find the last of them,
// which gives the first one too.
void search(benchmark::State &state, int method, const QString &keyword)
{
    const ListStore &list = LoadedMonsters::list();
    qsizetype count = 0;
    qsizetype found = 0;
    for (auto _ : state) {
        count = SearchEngine::CountMatches(method, keyword, list);
        qsizetype firstRow = 0;
        SearchEngine::FindMatch(method, keyword, count, firstRow, list);
        found = firstRow;
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(found);
    }
    state.counters["matches"] = double(count);
    state.counters["found_row"] = double(found);
}

void SearchByName(benchmark::State &state)
{
    search(state, SearchEngine::ByName, QString::fromLatin1(DatabaseGenerator::NameKeyword));
}

// The same two walks as "Search!" makes, as plain loops: count every match, then walk
// again to the last one.
template<typename Matches>
void twoWalks(benchmark::State &state, std::size_t rows, Matches matches)
{
    std::size_t count = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        count = 0;
        for (std::size_t i = 0; i < rows; ++i)
            count += matches(i) ? 1 : 0;
        found = 0;
        for (std::size_t i = 0, seen = 0; i < rows && seen < count; ++i) {
            if (!matches(i))
                continue;
            if (++seen == 1)
                found = i + 1;
        }
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(found);
    }
    state.counters["matches"] = double(count);
    state.counters["found_row"] = double(found);
}

void SearchByNameFloor(benchmark::State &state)
{
    const std::vector<std::string_view> names = columnCells(LoadedMonsters::list(), 1);
    const std::string_view keyword = DatabaseGenerator::NameKeyword;
    twoWalks(state, names.size(), [&](std::size_t i) { return names[i].find(keyword) != std::string_view::npos; });
}

void SearchByIndex(benchmark::State &state)
{
    search(state, SearchEngine::ByIndex, QString::number(IndexKeyword));
}

void SearchByIndexFloor(benchmark::State &state)
{
    const std::vector<std::string_view> ids = columnCells(LoadedMonsters::list(), 0);
    twoWalks(state, ids.size(), [&](std::size_t i) {
        int id = 0;
        const std::string_view cell = ids[i];
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), id);
        return error == std::errc() && end == cell.data() + cell.size() && id == IndexKeyword;
    });
}

} // namespace

BENCHMARK(SearchByName)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchByNameFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchByIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchByIndexFloor)->Unit(benchmark::kMicrosecond);
