#include "loadedmonsters.h"

#include "benchfiles.h"

#include "list_view/liststore.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"

#include <cstdio>
#include <cstdlib>

namespace LoadedMonsters {

const ListStore &list()
{
    static ListStore *loaded = [] {
        auto *store = new ListStore(MonsterFields::Count);
        const General::LoadResult result = General::LoadMonsterDatabase(BenchFiles::current().monsterPath(), *store);
        if (!result.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(result.error));
            std::exit(1);
        }
        return store;
    }();
    return *loaded;
}

} // namespace LoadedMonsters
