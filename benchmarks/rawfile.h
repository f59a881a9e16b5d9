#pragma once

#include <cstring>
#include <string>

// The floors' way of reading a file (its size, then one read into a string) and of
// walking its lines.
namespace RawFile {

// Empty when the file cannot be read; the floors run on files just written.
std::string read(const std::string &path);
// One buffered write of the bytes; false when any step fails.
bool write(const std::string &path, const std::string &bytes);

// Calls lineFound(begin, end) for each line of the bytes, its '\n' left out, and returns
// the number of lines.
template <typename LineFound>
std::size_t forEachLine(const std::string &bytes, LineFound lineFound)
{
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    std::size_t lines = 0;
    while (p < end) {
        const char *newline = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)));
        const char *lineEnd = newline ? newline : end;
        lineFound(p, lineEnd);
        ++lines;
        p = lineEnd + 1;
    }
    return lines;
}

} // namespace RawFile
