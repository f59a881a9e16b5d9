// HP x 1.5 over 100,000 of the 1,000,000 records (every tenth) as one bulk edit, against
// the same change of plain lines: the field found by its commas, its number multiplied
// and rounded, the line made anew with it and the old line kept for the undo.
#include "millionlist.h"

#include "rows/liststore.h"
#include "whole_db/bulkedit.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>

namespace {

constexpr int Every = 10;

std::vector<qsizetype> editedRows()
{
    std::vector<qsizetype> rows;
    // Rows count from 1, so with 1,000,000 records the picks are 1, 11, 21 and so on up to
    // 999,991.
    for (qsizetype row = 1; row <= MillionList::Records; row += Every)
        rows.push_back(row);
    return rows;
}

void BulkMultiply(benchmark::State &state)
{
    ListStore &monsters = MillionList::list();
    const std::vector<qsizetype> rows = editedRows();
    BulkChange change;
    change.kind = BulkChange::Kind::Multiply;
    change.column = MillionList::HpField;
    change.operand = 1.5;
    qsizetype changed = 0;
    for (auto _ : state) {
        BulkResult result = bulkEdit(monsters, rows, change, QStringLiteral("HP"));
        monsters.apply(result.edit);
        changed = result.changedRows;
        state.PauseTiming();
        // The same edit is applied a second time outside the timing, where the floor puts its old
        // lines back.
        monsters.apply(result.edit);
        state.ResumeTiming();
    }
    state.counters["changed"] = double(changed);
}

void BulkMultiplyFloor(benchmark::State &state)
{
    std::vector<std::string> lines = MillionList::plainStrings();
    const std::vector<qsizetype> rows = editedRows();
    std::vector<std::pair<size_t, std::string>> undo;
    size_t changed = 0;
    for (auto _ : state) {
        // clear() keeps the capacity, so from the second iteration on the undo list no longer
        // grows inside the timing.
        undo.clear();
        for (qsizetype row : rows) {
            std::string &line = lines[size_t(row - 1)];
            const std::string_view cell = MillionList::field(line, MillionList::HpField);
            long long hp = 0;
            const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), hp);
            // from_chars stops at the first character that is not part of the number, so the end
            // is compared as well: "12x" would otherwise count as 12.
            if (cell.empty() || error != std::errc() || end != cell.data() + cell.size())
                continue;
            // llround takes halves away from zero: 75 becomes 112.5 and then 113.
            const long long value = std::llround(double(hp) * 1.5);
            if (value == hp)
                continue;
            char digits[24];
            const auto written = std::to_chars(digits, digits + sizeof digits, value);
            // cell points into line, so its offset is taken and the new line built before line is
            // moved into undo.
            const size_t at = size_t(cell.data() - line.data());
            std::string edited;
            // Half as much again adds at most one digit (70 becomes 105), so the spare bytes keep
            // the appends from allocating again.
            edited.reserve(line.size() + 4);
            edited.append(line, 0, at).append(digits, written.ptr).append(line, at + cell.size());
            undo.emplace_back(size_t(row - 1), std::move(line));
            line = std::move(edited);
        }
        changed = undo.size();
        state.PauseTiming();
        // Each iteration must start from the same HP values, or they would grow from one to the
        // next.
        for (auto &[index, old] : undo)
            lines[index] = std::move(old);
        state.ResumeTiming();
    }
    state.counters["changed"] = double(changed);
}

} // namespace

BENCHMARK(BulkMultiply)->Unit(benchmark::kMillisecond);
BENCHMARK(BulkMultiplyFloor)->Unit(benchmark::kMillisecond);
