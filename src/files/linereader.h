#pragma once

#include <QByteArrayView>

#include <algorithm>
#include <cstring>

namespace LineReader {

// Calls onLine(begin, end) for each line of the data, the line end left out. CR LF, CR
// alone and LF alone each end a line; no other byte does (0x85 occurs inside Shift-JIS
// characters). The last line needs no line end.
template<typename OnLine>
void forEachLine(QByteArrayView data, OnLine &&onLine)
{
    // An empty view may have no data at all, and memchr takes no null pointer.
    if (data.isEmpty())
        return;
    const char *const begin = data.data();
    const char *const end = begin + data.size();
    const auto find = [end](const char *from, char c) {
        // An empty view may have no data at all: memchr must not see its null pointer.
        if (from >= end)
            return end;
        const void *hit = std::memchr(from, c, size_t(end - from));
        return hit ? static_cast<const char *>(hit) : end;
    };
    const char *lineStart = begin;
    const char *nextCr = find(lineStart, '\r');
    const char *nextLf = find(lineStart, '\n');
    while (lineStart < end) {
        if (nextCr < lineStart)
            nextCr = find(lineStart, '\r');
        if (nextLf < lineStart)
            nextLf = find(lineStart, '\n');
        const char *lineEnd = std::min(nextCr, nextLf);
        onLine(qsizetype(lineStart - begin), qsizetype(lineEnd - begin));
        if (lineEnd == end)
            break;
        lineStart = lineEnd + 1;
        if (*lineEnd == '\r' && lineStart < end && *lineStart == '\n')
            ++lineStart;
    }
}

} // namespace LineReader
