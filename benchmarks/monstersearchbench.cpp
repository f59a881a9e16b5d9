// "Search!" by name, by ID and by JName in Shift-JIS over the maximal database, against
// one plain walk over the same cells taken out beforehand.
#include "databasegenerator.h"
#include "loadedmonsters.h"

#include "rows/liststore.h"
#include "search/searchengine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <string>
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

std::vector<std::u16string> decodedCells(const ListStore &list, int column)
{
    std::vector<std::u16string> cells;
    cells.reserve(std::size_t(list.count()));
    for (qsizetype row = 1; row <= list.count(); ++row)
        cells.push_back(list.cellText(row, column).toStdU16String());
    return cells;
}

void report(benchmark::State &state, std::size_t count, std::size_t first, std::size_t nth)
{
    state.counters["matches"] = double(count);
    state.counters["found_row"] = double(first);
    state.counters["nth_row"] = double(nth);
}

// What "Search!" does: the count, the first match (which is selected) and the match the
// arrows stop at, the last by name, the first by index.
void search(benchmark::State &state, const ListStore &list, int method, const QString &keyword,
            Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    SearchEngine::MatchSummary found;
    for (auto _ : state) {
        found = SearchEngine::summarizeMatches(method, keyword, list, cs);
        benchmark::DoNotOptimize(found);
    }
    report(state, std::size_t(found.count), std::size_t(found.firstRow), std::size_t(found.lastRow));
}

// The floor of a search: one plain loop that counts the matching cells and remembers the
// first match and the last (by index, the first is the one to stop at).
enum class Nth { Last, First };

template<typename Matches>
void oneWalk(benchmark::State &state, std::size_t rows, Nth nth, Matches matches)
{
    std::size_t count = 0;
    std::size_t first = 0;
    std::size_t last = 0;
    for (auto _ : state) {
        count = first = last = 0;
        for (std::size_t i = 0; i < rows; ++i) {
            if (!matches(i))
                continue;
            if (count++ == 0)
                first = i + 1;
            last = i + 1;
        }
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(last);
    }
    report(state, count, first, nth == Nth::Last ? last : first);
}

void SearchByName(benchmark::State &state)
{
    search(state, LoadedMonsters::list(), SearchEngine::ByName, QString::fromLatin1(DatabaseGenerator::NameKeyword));
}

void SearchByNameFloor(benchmark::State &state)
{
    const std::vector<std::string_view> names = columnCells(LoadedMonsters::list(), SearchEngine::ByName);
    const std::string_view keyword = DatabaseGenerator::NameKeyword;
    oneWalk(state, names.size(), Nth::Last,
            [&](std::size_t i) { return names[i].find(keyword) != std::string_view::npos; });
}

// Match case off, the keyword in small letters: the same matches.
void SearchByNameNoCase(benchmark::State &state)
{
    search(state, LoadedMonsters::list(), SearchEngine::ByName,
           QString::fromLatin1(DatabaseGenerator::NameKeyword).toLower(), Qt::CaseInsensitive);
}

// A plain case-blind walk: at each place of a cell, the keyword's small letters against the
// cell's bytes made small, with a standard search for the first place that matches.
void SearchByNameNoCaseFloor(benchmark::State &state)
{
    const std::vector<std::string_view> names = columnCells(LoadedMonsters::list(), SearchEngine::ByName);
    const std::string keyword = QByteArray(DatabaseGenerator::NameKeyword).toLower().toStdString();
    const auto small = [](char c) { return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c; };
    oneWalk(state, names.size(), Nth::Last, [&](std::size_t i) {
        const std::string_view name = names[i];
        return std::search(name.begin(), name.end(), keyword.begin(), keyword.end(),
                           [&small](char c, char k) { return small(c) == k; })
            != name.end();
    });
}

void SearchByIndex(benchmark::State &state)
{
    search(state, LoadedMonsters::list(), SearchEngine::ByIndex, QString::number(IndexKeyword));
}

void SearchByIndexFloor(benchmark::State &state)
{
    const std::vector<std::string_view> ids = columnCells(LoadedMonsters::list(), SearchEngine::ByIndex);
    oneWalk(state, ids.size(), Nth::First, [&](std::size_t i) {
        int id = 0;
        const std::string_view cell = ids[i];
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), id);
        return error == std::errc() && end == cell.data() + cell.size() && id == IndexKeyword;
    });
}

void SearchByJNameShiftJis(benchmark::State &state)
{
    search(state, LoadedMonsters::shiftJisList(), SearchEngine::ByJName,
           QString::fromUtf16(DatabaseGenerator::KanaKeyword));
}

// The JNames decoded beforehand, searched as UTF-16 text.
void SearchByJNameShiftJisFloor(benchmark::State &state)
{
    const std::vector<std::u16string> jnames = decodedCells(LoadedMonsters::shiftJisList(), SearchEngine::ByJName);
    const std::u16string_view keyword = DatabaseGenerator::KanaKeyword;
    oneWalk(state, jnames.size(), Nth::Last,
            [&](std::size_t i) { return std::u16string_view(jnames[i]).find(keyword) != std::u16string_view::npos; });
}

} // namespace

BENCHMARK(SearchByName)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchByNameFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchByNameNoCase)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchByNameNoCaseFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchByIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchByIndexFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchByJNameShiftJis)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchByJNameShiftJisFloor)->Unit(benchmark::kMicrosecond);
