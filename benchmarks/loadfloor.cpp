/*
 * Reads a file whole, tests its bytes for UTF-8, then walks its lines once and looks for the first
 * commas of each record. The sums it returns depend on every step, which keeps the work from being
 * left out.
 */
#include "loadfloor.h"

#include "rawfile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace LoadFloor {
namespace {

// Valid UTF-8 as the loader's test takes it: no overlong forms, no surrogates, nothing
// past U+10FFFF. Runs of ASCII are skipped 32 bytes at a time, then eight.
bool isValidUtf8(const unsigned char *p, const unsigned char *end)
{
    while (p < end) {
        // Both loops stop at the first block with a top bit set; the code below then goes on byte
        // by byte up to the character itself.
        for (std::uint64_t words[4]; end - p >= 32; p += 32) {
            std::memcpy(words, p, sizeof words);
            if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ull)
                break;
        }
        for (std::uint64_t word; end - p >= 8; p += 8) {
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ull)
                break;
        }
        if (p == end)
            break;
        const unsigned first = *p;
        if (first < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        std::uint32_t least = 0;
        // C0 and C1 could only begin overlong forms, so the range starts at C2.
        if (first >= 0xC2 && first <= 0xDF) {
            more = 1;
            least = 0x80;
        } else if ((first & 0xF0) == 0xE0) {
            more = 2;
            least = 0x800;
        } else if (first >= 0xF0 && first <= 0xF4) {
            more = 3;
            least = 0x10000;
        } else {
            return false;
        }
        // A character cut off by the end of the file is invalid, and p[i] below must stay inside
        // the data.
        if (end - p <= more)
            return false;
        // Keeps the lead byte's payload: five, four or three bits for one, two or three more
        // bytes. E3 81 82 gives 3, then 0xC1, then 0x3042.
        std::uint32_t code = first & (0x3Fu >> more);
        for (int i = 1; i <= more; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = code << 6 | (p[i] & 0x3Fu);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += more + 1;
    }
    return true;
}

const char *find(const char *from, const char *end, char c)
{
    const void *hit = std::memchr(from, c, std::size_t(end - from));
    return hit ? static_cast<const char *>(hit) : end;
}

} // namespace

Figures load(const std::string &path, int commas, EmptyLines emptyLines)
{
    const RawFile::Bytes bytes = RawFile::read(path);
    const std::string_view data = bytes.view();
    const char *p = data.data();
    const char *const end = p + data.size();
    Figures figures;
    figures.utf8 =
        isValidUtf8(reinterpret_cast<const unsigned char *>(p), reinterpret_cast<const unsigned char *>(end));
    const char *nextCr = find(p, end, '\r');
    const char *nextLf = find(p, end, '\n');
    while (p < end) {
        // Each position is searched again only once p has passed it. In a file without CR nextCr
        // stays at end, so the file is searched for CR just once.
        if (nextCr < p)
            nextCr = find(p, end, '\r');
        if (nextLf < p)
            nextLf = find(p, end, '\n');
        const char *const lineEnd = std::min(nextCr, nextLf);
        ++figures.lines;
        const bool comment = lineEnd - p >= 2 && p[0] == '/' && p[1] == '/';
        if (!comment && (lineEnd > p || emptyLines == EmptyLines::AreRecords)) {
            ++figures.records;
            const char *c = p;
            // c moves just past each comma found, and a line with fewer commas ends the loop.
            // "12,ab,c" adds 3 and 6.
            for (int k = 0;
                 k < commas && (c = static_cast<const char *>(std::memchr(c, ',', std::size_t(lineEnd - c)))); ++k)
                figures.fieldStarts += std::size_t(++c - p);
        }
        if (lineEnd == end)
            break;
        p = lineEnd + 1;
        // Takes CR LF as one line end; otherwise the LF would count as an empty line.
        if (*lineEnd == '\r' && p < end && *p == '\n')
            ++p;
    }
    return figures;
}

} // namespace LoadFloor
