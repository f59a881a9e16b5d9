/*
 * Loads a monster database on a worker thread that starts in the constructor and writes to this
 * object's own list, layout and result. Nothing locks these, so take and the destructor both wait
 * for the worker before touching or freeing them.
 */
#include "document/earlyload.h"

#include "progress/workerthread.h"
#include "rows/liststore.h"

#include <QDeadlineTimer>

EarlyLoad::EarlyLoad(const QString &path, const QString &encodingName, const General::LayoutChoice &layout)
    : m_path(path)
    , m_encodingName(encodingName)
    , m_layoutChoice(layout)
    , m_list(std::make_unique<ListStore>(RecordLayout::athena().count()))
    , m_worker(std::make_unique<WorkerThread>([this] {
        m_result = General::LoadMonsterDatabase(m_path, *m_list, m_encodingName, m_layoutChoice, &m_layout);
    }))
{
    m_worker->start();
}

EarlyLoad::~EarlyLoad()
{
    m_worker->wait();
}

bool EarlyLoad::isFor(const QString &path, const QString &encodingName, const General::LayoutChoice &layout) const
{
    return path == m_path && encodingName == m_encodingName && layout.chosen == m_layoutChoice.chosen
        && layout.known == m_layoutChoice.known;
}

bool EarlyLoad::isDone(int waitMs) const
{
    return waitMs > 0 ? m_worker->wait(QDeadlineTimer(waitMs)) : m_worker->isFinished();
}

DatabaseReader::LoadResult EarlyLoad::take(ListStore &list, LayoutDetection::Detected *layout)
{
    m_worker->wait();
    // A failed load leaves the caller's list and layout untouched. The result is moved out, so
    // take is meant to be called once.
    if (m_result.ok) {
        list.take(*m_list);
        *layout = std::move(m_layout);
    }
    return std::move(m_result);
}
