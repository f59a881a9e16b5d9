/*
 * Counts line ends to turn row numbers into file lines.
 */
#include "checks/linenumbers.h"

#include "rows/liststore.h"

namespace LineNumbers {

qint64 lineEnds(QByteArrayView bytes)
{
    qint64 count = 0;
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    for (; p < end; ++p) {
        // A CR before an LF is passed over and the LF counts for the pair.
        if (*p == '\n')
            ++count;
        else if (*p == '\r' && (p + 1 == end || p[1] != '\n'))
            ++count;
    }
    return count;
}

std::vector<qint64> ofRows(const ListStore &list)
{
    std::vector<qint64> lines;
    lines.reserve(size_t(list.count()));
    qint64 line = 1 + lineEnds(list.head());
    for (qsizetype row = 1; row <= list.count(); ++row) {
        line += lineEnds(list.lead(row));
        lines.push_back(line);
        ++line;
    }
    return lines;
}

} // namespace LineNumbers
