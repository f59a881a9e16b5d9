/*
 * Loads a monster file on a worker thread ahead of the window that will want it. start or
 * startNamed begins the one load held in started(), and take waits for it and hands its rows over
 * if the path and encoding are the ones asked for. Between the two calls the list and the result
 * belong to the worker.
 */
#include "app/monsterpreload.h"

#include "config/configfile.h"
#include "config/configplace.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "progress/workerthread.h"
#include "rows/liststore.h"

#include <QFileInfo>

#include <memory>

namespace MonsterPreload {
namespace {

struct Started {
    QString path;
    QString encodingName;
    // Made on the thread that takes its rows: the worker only fills it.
    std::unique_ptr<ListStore> list;
    General::LoadResult result;
    std::unique_ptr<WorkerThread> worker;

    // A load no window took (the program ended before) is waited for, not cut off.
    ~Started()
    {
        if (worker)
            worker->wait();
    }
};

Started &started()
{
    // Lives until the program exits, so the worker's reference to it stays good.
    static Started load;
    return load;
}

} // namespace

void start(const QString &path, const QString &encodingName)
{
    Started &load = started();
    // One load at a time: until take has cleared it, a further start is ignored.
    if (load.list || path.isEmpty())
        return;
    load.path = path;
    load.encodingName = encodingName;
    load.list = std::make_unique<ListStore>(MonsterFields::Count);
    load.worker = std::make_unique<WorkerThread>(
        [&load, path, encodingName] { load.result = General::LoadMonsterDatabase(path, *load.list, encodingName); });
    load.worker->start();
}

void startNamed(const QString &databaseFile, const QString &encodingName)
{
    const General::ConfigPlace place = General::FindConfigPlace(General::ConfigFileName);
    // Without a configuration file nothing is loaded ahead.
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
        // The result's path field carries the encoding's name here.
        encoding = config.path;
    }
    start(path, encoding);
}

std::optional<General::LoadResult> take(const QString &path, const QString &encodingName, ListStore &list)
{
    Started &load = started();
    if (!load.list)
        return std::nullopt;
    // Nothing the worker writes may be read before this.
    load.worker->wait();
    const General::LoadResult result = load.result;
    const bool same = load.path == path && load.encodingName == encodingName;
    if (same && result.ok)
        list.take(*load.list);
    load.worker.reset();
    load.list.reset();
    load.result = {};
    // Rows loaded for another path or encoding are dropped, and the caller gets nullopt. A failed
    // load of the right file is returned with its error.
    if (!same)
        return std::nullopt;
    return result;
}

} // namespace MonsterPreload
