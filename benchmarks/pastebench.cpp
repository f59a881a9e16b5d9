// 1,000 record lines pasted below row 500,000 of the 1,000,000: read and checked, their
// IDs looked up among the list's, and inserted as new rows; against the same work on
// plain lines. The pasted IDs are new, so nothing clashes; the look-up still walks all.
#include "millionlist.h"

#include "databasegenerator.h"

#include "monster_db/monsterfields.h"
#include "rows/liststore.h"
#include "whole_db/rowclipboard.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>

namespace {

constexpr int Pasted = 1000;
constexpr qsizetype After = MillionList::Records / 2;

// The generated records with IDs above the list's (1001 -> 2001001), as lines copied
// from another file.
QByteArray pastedLines()
{
    QByteArray lines;
    for (const QByteArray &line : DatabaseGenerator::monsterDatabase(Pasted).split('\n'))
        if (!line.isEmpty() && !line.startsWith("//"))
            lines.append("200" + line + '\n');
    return lines;
}

void PasteRows(benchmark::State &state)
{
    ListStore &monsters = MillionList::list();
    const QByteArray bytes = pastedLines();
    qsizetype added = 0;
    for (auto _ : state) {
        const RowClipboard::Records records = RowClipboard::readRecords(bytes, MonsterFields::Count);
        RowClipboard::Paste paste = RowClipboard::pasteEdit(monsters, After, records, RowClipboard::Clash::KeepBoth);
        monsters.apply(paste.edit);
        added = paste.added;
        state.PauseTiming();
        monsters.apply(paste.edit);
        state.ResumeTiming();
    }
    state.counters["added"] = double(added);
}

void PasteRowsFloor(benchmark::State &state)
{
    std::vector<std::string> lines = MillionList::plainStrings();
    const QByteArray bytes = pastedLines();
    const std::string_view text(bytes.constData(), size_t(bytes.size()));
    size_t added = 0;
    for (auto _ : state) {
        // The lines, each with its field count checked and its ID read.
        std::vector<std::string> records;
        std::vector<std::pair<long long, size_t>> ids;
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            const std::string_view line = text.substr(start, end - start);
            start = end + 1;
            if (line.empty() || std::count(line.begin(), line.end(), ',') + 1 != MonsterFields::Count)
                continue;
            ids.emplace_back(MillionList::idOf(line), records.size());
            records.emplace_back(line);
        }
        // Their IDs among the list's: sorted, then every line's ID looked up.
        std::sort(ids.begin(), ids.end());
        long long largest = 0;
        size_t clashes = 0;
        for (const std::string &line : lines) {
            const long long id = MillionList::idOf(line);
            largest = std::max(largest, id);
            if (id >= ids.front().first && id <= ids.back().first)
                clashes += std::binary_search(ids.begin(), ids.end(), std::pair<long long, size_t>(id, 0),
                                              [](const auto &a, const auto &b) { return a.first < b.first; });
        }
        benchmark::DoNotOptimize(largest);
        benchmark::DoNotOptimize(clashes);
        lines.insert(lines.begin() + After, std::make_move_iterator(records.begin()),
                     std::make_move_iterator(records.end()));
        added = records.size();
        state.PauseTiming();
        lines.erase(lines.begin() + After, lines.begin() + After + std::ptrdiff_t(added));
        state.ResumeTiming();
    }
    state.counters["added"] = double(added);
}

} // namespace

BENCHMARK(PasteRows)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteRowsFloor)->Unit(benchmark::kMillisecond);
