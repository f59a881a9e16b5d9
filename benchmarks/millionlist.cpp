/*
 * Generates the database in memory once and derives everything else from those bytes: the
 * program's list through the loader, and the plain lines for the floors. The views point into the
 * bytes, which live until the program ends, while the strings are copies a job may change.
 */
#include "millionlist.h"

#include "databasegenerator.h"

#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "rows/liststore.h"
#include "support/listfiles.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>

namespace MillionList {

const QByteArray &file()
{
    static const QByteArray bytes = DatabaseGenerator::monsterDatabase(Records);
    return bytes;
}

ListStore &list()
{
    // The one list is handed out for writing, so a change a job leaves behind reaches the jobs
    // after it.
    static ListStore *loaded = [] {
        auto *store = new ListStore(MonsterFields::Count);
        const DatabaseReader::LoadResult result = ListFiles::load(*store, file());
        if (!result.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(result.error));
            std::exit(1);
        }
        return store;
    }();
    return *loaded;
}

std::vector<std::string_view> plainLines()
{
    std::vector<std::string_view> lines;
    const QByteArray &bytes = file();
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // Empty lines are left out too; the length is tested before the second character is read.
        if (end > start && !(bytes.at(start) == '/' && end - start > 1 && bytes.at(start + 1) == '/'))
            lines.emplace_back(bytes.constData() + start, size_t(end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> plainStrings()
{
    const std::vector<std::string_view> views = plainLines();
    return std::vector<std::string>(views.begin(), views.end());
}

std::vector<quint32> shuffledOrder()
{
    std::vector<quint32> order(Records);
    std::iota(order.begin(), order.end(), 0u);
    // The fixed seed repeats the order on each call. The values are 0 to 999999, counted from 0.
    std::shuffle(order.begin(), order.end(), std::mt19937(20261221));
    return order;
}

std::string_view field(std::string_view line, int field)
{
    const char *begin = line.data();
    const char *end = line.data() + line.size();
    for (int k = 0; k < field; ++k) {
        const void *comma = std::memchr(begin, ',', size_t(end - begin));
        // Too few commas give an empty view: in "10,ab" field 1 is "ab" and field 2 is empty.
        if (!comma)
            return {};
        begin = static_cast<const char *>(comma) + 1;
    }
    const void *comma = std::memchr(begin, ',', size_t(end - begin));
    return std::string_view(begin, size_t((comma ? static_cast<const char *>(comma) : end) - begin));
}

long long idOf(std::string_view line)
{
    // Stays 0 when the first field does not start with a number.
    long long id = 0;
    const std::string_view cell = field(line, 0);
    std::from_chars(cell.data(), cell.data() + cell.size(), id);
    return id;
}

} // namespace MillionList
