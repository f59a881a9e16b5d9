#pragma once

#include <QThread>

#include <functional>
#include <utility>

// A thread that runs one job. Not QThread::create, whose std::future ties the program to
// the dynamic loader's thread-local storage for no gain.
class WorkerThread : public QThread
{
public:
    explicit WorkerThread(std::function<void()> job)
        : m_job(std::move(job))
    {
    }

protected:
    void run() override { m_job(); }

private:
    std::function<void()> m_job;
};
