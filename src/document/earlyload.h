#pragma once

#include "monster_db/layoutdetection.h"
#include "monster_db/monsterloader.h"
#include "rows/databasereader.h"

#include <QString>

#include <memory>

class ListStore;
class WorkerThread;

// A monster database read, its record layout found and its rows loaded on a worker thread
// from the start of the program, while Qt starts up and builds the window; the document's
// load takes it when it asks for the same file in the same code page and layouts.
class EarlyLoad
{
public:
    EarlyLoad(const QString &path, const QString &encodingName, const General::LayoutChoice &layout);
    // A load nobody took (the program ended first) is waited for, not cut off.
    ~EarlyLoad();
    EarlyLoad(const EarlyLoad &) = delete;
    EarlyLoad &operator=(const EarlyLoad &) = delete;

    bool isFor(const QString &path, const QString &encodingName, const General::LayoutChoice &layout) const;
    // True once the worker is done, waiting up to waitMs for it.
    bool isDone(int waitMs = 0) const;
    // Waits for the worker, then gives its rows to the list and its layout to *layout when the
    // load went well; what the load of the file there and then would have given.
    DatabaseReader::LoadResult take(ListStore &list, LayoutDetection::Detected *layout);

private:
    QString m_path;
    QString m_encodingName;
    General::LayoutChoice m_layoutChoice;
    std::unique_ptr<ListStore> m_list; // made here, filled by the worker
    LayoutDetection::Detected m_layout;
    DatabaseReader::LoadResult m_result;
    std::unique_ptr<WorkerThread> m_worker;
};
