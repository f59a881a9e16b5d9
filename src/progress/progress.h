#pragma once

#include <QtGlobal>

#include <atomic>

// What a long piece of work on a worker thread tells the window that waits for it, and how
// the window asks it to stop. The worker reports its steps and looks at isCancelled()
// between them; the window reads the steps and may cancel at any time. Safe to share
// between the two threads.
class Progress
{
public:
    // How many steps of how many are done; the worker calls it as it goes.
    void advance(qint64 done, qint64 total)
    {
        m_total.store(total, std::memory_order_relaxed);
        m_done.store(done, std::memory_order_relaxed);
    }
    qint64 done() const { return m_done.load(std::memory_order_relaxed); }
    qint64 total() const { return m_total.load(std::memory_order_relaxed); }

    // Asks the work to stop. Work that stops leaves what it worked on as it was.
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

private:
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_total{0};
    std::atomic<bool> m_cancelled{false};
};
