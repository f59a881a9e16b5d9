// The filter "HP > 10000" over the 1,000,000 records, against a loop over plain lines that
// finds the same field by its commas and compares its number.
#include "millionlist.h"

#include "rows/liststore.h"
#include "whole_db/rowfilter.h"

#include <benchmark/benchmark.h>

#include <charconv>

namespace {

// Shared by both benchmarks, so their "matches" counters can be compared.
constexpr long long Above = 10000;

void FilterByField(benchmark::State &state)
{
    const ListStore &monsters = MillionList::list();
    const FilterCondition condition =
        FilterCondition::byField({MillionList::HpField}, FilterCondition::Comparison::Greater, QString::number(Above));
    size_t matches = 0;
    for (auto _ : state) {
        const std::vector<qsizetype> rows = matchingRows(condition, monsters);
        matches = rows.size();
        // Makes the result count as used, so that the compiler cannot drop the work that produced
        // it.
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["matches"] = double(matches);
}

void FilterByFieldFloor(benchmark::State &state)
{
    // The lines are gathered before the timing starts; the loop measures the search alone.
    const std::vector<std::string_view> lines = MillionList::plainLines();
    size_t matches = 0;
    for (auto _ : state) {
        // Declared inside the loop, so each iteration pays again for growing the list of matches.
        std::vector<qsizetype> rows;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string_view cell = MillionList::field(lines[i], MillionList::HpField);
            long long hp = 0;
            const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), hp);
            // An empty cell or one with trailing text does not match, even when "10001x" starts
            // with a large enough number. The comparison is strict: 10000 itself stays out.
            if (error == std::errc() && end == cell.data() + cell.size() && !cell.empty() && hp > Above)
                rows.push_back(qsizetype(i + 1));
        }
        matches = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["matches"] = double(matches);
}

} // namespace

BENCHMARK(FilterByField)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterByFieldFloor)->Unit(benchmark::kMillisecond);
