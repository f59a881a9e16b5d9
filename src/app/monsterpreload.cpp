#include "app/monsterpreload.h"

#include "config/configfile.h"
#include "config/configplace.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "rows/liststore.h"

#include <QFileInfo>

#include <future>
#include <memory>

namespace MonsterPreload {
namespace {

struct Started {
    QString path;
    QString encodingName;
    // Made on the thread that takes its rows: the worker only fills it.
    std::unique_ptr<ListStore> list;
    std::future<General::LoadResult> result;
};

Started &started()
{
    static Started load;
    return load;
}

} // namespace

void start(const QString &path, const QString &encodingName)
{
    Started &load = started();
    if (load.list || path.isEmpty())
        return;
    load.path = path;
    load.encodingName = encodingName;
    load.list = std::make_unique<ListStore>(MonsterFields::Count);
    load.result = std::async(std::launch::async, [list = load.list.get(), path, encodingName] {
        return General::LoadMonsterDatabase(path, *list, encodingName);
    });
}

void startNamed(const QString &databaseFile, const QString &encodingName)
{
    const General::ConfigPlace place = General::FindConfigPlace(General::ConfigFileName);
    if (!QFileInfo::exists(General::JoinPath(place.folder, General::ConfigFileName)))
        return;
    QString path = databaseFile;
    if (path.isEmpty()) {
        const General::ConfigResult config = General::GetMonsterDatabasePath(General::ConfigFileName);
        if (!config.ok)
            return;
        path = config.path;
    }
    QString encoding = encodingName;
    if (encoding.isEmpty()) {
        const General::ConfigResult config = General::GetEncodingName(General::ConfigFileName);
        if (!config.ok)
            return;
        encoding = config.path;
    }
    start(path, encoding);
}

std::optional<General::LoadResult> take(const QString &path, const QString &encodingName, ListStore &list)
{
    Started &load = started();
    if (!load.list)
        return std::nullopt;
    const General::LoadResult result = load.result.get();
    const bool same = load.path == path && load.encodingName == encodingName;
    if (same && result.ok)
        list.take(*load.list);
    load = Started();
    if (!same)
        return std::nullopt;
    return result;
}

} // namespace MonsterPreload
