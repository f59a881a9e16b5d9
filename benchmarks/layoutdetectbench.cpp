// Finding the record layout of the million-record database, against the plainest code that
// reads the same samples; beside it the load of that file, of which detection is a part.
#include "benchfiles.h"
#include "loadjob.h"
#include "rawfile.h"

#include "monster_db/layoutdetection.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// As the detection samples a large file: its first 16 KB, and 64 windows of 2 KB spread
// evenly over the rest.
constexpr std::size_t HeadBytes = 16 * 1024;
// With the head these windows make 16 KB + 64 * 2 KB = 144 KB, so a run reads the same amount
// however large the file is.
constexpr std::size_t Windows = 64;
constexpr std::size_t WindowBytes = 2 * 1024;

// Makes the million-record file before a job times anything. On false the state already carries
// the error, so the caller must return without entering its loop.
bool prepared(benchmark::State &state)
{
    QString error;
    if (BenchFiles::current().makeMillionMonsters(&error))
        return true;
    state.SkipWithError(qPrintable(error));
    return false;
}

void DetectLayout(benchmark::State &state)
{
    if (!prepared(state))
        return;
    // Read once outside the loop, so that only the detection is timed and not the disk.
    const QByteArray bytes = TextFile::read(BenchFiles::current().millionMonsterPath()).bytes;
    int fields = 0;
    for (auto _ : state) {
        const LayoutDetection::Detected detected = LayoutDetection::detect(bytes);
        fields = detected.fieldCount;
        benchmark::DoNotOptimize(fields);
    }
    state.counters["fields"] = fields;
}

struct FloorSample {
    // The last slot, 255, gathers the lines of 255 fields and more.
    std::array<std::size_t, 256> counts{}; // records by field count
    std::size_t headers = 0;
    std::size_t numbersAt3 = 0;
};

// Eight bytes at a time: of the plain ways the fastest (std::count took four times as long).
std::size_t commas(std::string_view line)
{
    // The XOR turns a comma's byte into 0. Adding 0x7f to the low seven bits of a byte sets its
    // top bit unless they are all 0, and never carries into the next byte (0x7f + 0x7f = 0xfe).
    // After the complement only a comma's byte keeps one bit, 0x80, so the popcount is the number
    // of commas: 'A' gives 0x6d, then 0xec, then 0; a comma gives 0, then 0x7f, then 0x80.
    constexpr std::uint64_t Lows = 0x7f7f7f7f7f7f7f7full;
    constexpr std::uint64_t Commas = 0x2c2c2c2c2c2c2c2cull;
    std::size_t count = 0;
    std::size_t k = 0;
    for (; k + 8 <= line.size(); k += 8) {
        std::uint64_t word;
        // The copy allows a word to start at any address; byte order does not matter to a count.
        std::memcpy(&word, line.data() + k, 8);
        const std::uint64_t x = word ^ Commas;
        count += std::size_t(std::popcount(~(((x & Lows) + Lows) | x | Lows)));
    }
    for (; k < line.size(); ++k)
        count += line[k] == ',';
    return count;
}

void floorLine(std::string_view line, FloorSample &sample)
{
    if (line.empty())
        return;
    if (line.size() >= 2 && line[0] == '/' && line[1] == '/') {
        // For a bare "//" the search gives npos, which has to be tested before substr, as substr
        // would throw on it.
        const std::size_t text = line.find_first_not_of(" \t", 2);
        sample.headers += text != std::string_view::npos && line.substr(text).starts_with("ID,");
        return;
    }
    const std::size_t fields = commas(line) + 1;
    ++sample.counts[std::min<std::size_t>(fields, 255)];
    // 57 fields mean 56 commas, so none of the searches below can miss and wrap begin around from
    // npos.
    if (fields != 57)
        return;
    std::size_t begin = 0;
    for (int k = 0; k < 3; ++k)
        begin = line.find(',', begin) + 1;
    const std::string_view field3 = line.substr(begin, line.find(',', begin) - begin);
    // The test for empty is needed: all_of is true for a field without characters.
    sample.numbersAt3 +=
        !field3.empty() && std::all_of(field3.begin(), field3.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The whole lines of the window, as the detection takes them.
void floorWindow(std::string_view file, std::size_t begin, std::size_t bytes, FloorSample &sample)
{
    const std::size_t end = std::min(file.size(), begin + bytes);
    std::size_t at = begin;
    // A window that begins inside a line skips to that line's end. Without a line end after it, at
    // becomes npos and the loop does not run.
    if (begin > 0 && file[begin - 1] != '\n' && file[begin - 1] != '\r')
        at = file.find_first_of("\r\n", begin);
    while (at < end) {
        // Steps over one line end, CR LF counting as one. The end of the line handled last is
        // still ahead here, since at was left on it.
        if (file[at] == '\r' || file[at] == '\n')
            at += file[at] == '\r' && at + 1 < file.size() && file[at + 1] == '\n' ? 2 : 1;
        if (at >= end)
            break;
        const char *lf = static_cast<const char *>(std::memchr(file.data() + at, '\n', end - at));
        const std::size_t lineEnd = lf ? std::size_t(lf - file.data()) : end;
        // A line cut off by the window is dropped, as its field count would be too low; at the end
        // of the file an unfinished last line is whole and counts.
        if (lineEnd == end && end < file.size())
            break;
        std::size_t cut = lineEnd;
        if (cut > at && file[cut - 1] == '\r')
            --cut;
        floorLine(file.substr(at, cut - at), sample);
        at = lineEnd;
    }
}

void DetectLayoutFloor(benchmark::State &state)
{
    if (!prepared(state))
        return;
    const RawFile::Bytes bytes = RawFile::read(BenchFiles::current().millionMonsterPath().toStdString());
    const std::string_view file = bytes.view();
    std::size_t fields = 0;
    for (auto _ : state) {
        FloorSample sample;
        floorWindow(file, 0, HeadBytes, sample);
        // Unsigned, so the file must be at least as long as the head. With 6,400,000 bytes after
        // the head the windows start 100,000 bytes apart.
        const std::size_t spacing = (file.size() - HeadBytes) / Windows;
        for (std::size_t w = 0; w < Windows; ++w)
            floorWindow(file, HeadBytes + spacing * w, WindowBytes, sample);
        // On a tie the smaller field count wins, as max_element returns the first of equal values.
        fields = std::size_t(std::max_element(sample.counts.begin(), sample.counts.end()) - sample.counts.begin());
        benchmark::DoNotOptimize(sample);
    }
    state.counters["fields"] = double(fields);
}

// The load detection is measured against.
void LoadMillionMonsters(benchmark::State &state)
{
    if (!prepared(state))
        return;
    const BenchFiles &files = BenchFiles::current();
    timeLoad(state, 55, files.millionMonsterPath(), files.millionMonsterBytes(),
             [](const QString &path, ListStore &list) { return General::LoadMonsterDatabase(path, list); });
}

// Empty lines are skipped, as in the other monster floors, and the run is marked as failed if the
// file is not valid UTF-8.
void LoadMillionMonstersFloor(benchmark::State &state)
{
    if (!prepared(state))
        return;
    const BenchFiles &files = BenchFiles::current();
    timeLoadFloor(state, files.millionMonsterPath(), files.millionMonsterBytes(), 3, LoadFloor::EmptyLines::Skipped);
}

} // namespace

// Detection is reported in microseconds and the load in milliseconds: 500 here is 0.5 there.
BENCHMARK(DetectLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(DetectLayoutFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadMillionMonsters)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMillionMonstersFloor)->Unit(benchmark::kMillisecond);
