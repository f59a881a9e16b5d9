/*
 * Keeps one list per generated monster database for the whole run, so that the jobs share a single
 * load and get the lists as const.
 */
#include "loadedmonsters.h"

#include "benchfiles.h"

#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "rows/liststore.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace LoadedMonsters {
namespace {

// Never returns null: a failed load exits here, so callers need no check.
ListStore *load(const QString &path)
{
    auto *store = new ListStore(MonsterFields::Count);
    const DatabaseReader::LoadResult result = General::LoadMonsterDatabase(path, *store);
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(result.error));
        std::exit(1);
    }
    return store;
}

} // namespace

const ListStore &list()
{
    // Needs the current BenchFiles at the first call, not before; the list is never deleted.
    static const ListStore *loaded = load(BenchFiles::current().monsterPath());
    return *loaded;
}

const ListStore &shiftJisList()
{
    static const ListStore *loaded = [] {
        ListStore *store = load(BenchFiles::current().shiftJisMonsterPath());
        // A list read under another kind of code page would give figures for the wrong work, so
        // the run stops.
        if (!store->codec().doubleBytePage()) {
            std::fprintf(stderr, "The Japanese database was read as %s, no double-byte page.\n",
                         qPrintable(store->codec().name()));
            std::exit(1);
        }
        return store;
    }();
    return *loaded;
}

} // namespace LoadedMonsters
