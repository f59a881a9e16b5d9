#pragma once

#include "progress/workrunner.h"

#include <QWidget>

#include <functional>
#include <utility>

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

// Work that can take long, run on a worker thread while the event loop goes on: the
// windows repaint and their timers fire, and a bar in the status bar shows how far the work
// is once it has taken half a second, with Cancel for work that loses nothing when it stops.
// Meanwhile the program's windows take no input but Cancel, so that nothing changes what
// the worker reads.
class LongWork : public QWidget
{
    Q_OBJECT

public:
    // Adds itself, hidden, to the status bar.
    explicit LongWork(QStatusBar *statusBar);

    // Runs work(progress) on a worker thread and returns what it returns, once it is done.
    template<typename Job>
    auto run(const QString &what, bool cancellable, Job work)
    {
        return Work::run<decltype(work(std::declval<Progress &>()))>(runner(), what, cancellable, work);
    }
    // The runner that does so, for work started below the windows.
    WorkRunner runner();

    // The next work shows its bar from its start: the window has just come up for it.
    void showNextAtOnce() { m_showNextAtOnce = true; }

    // True while work runs.
    bool isBusy() const { return m_progress != nullptr; }

    // After this long the bar shows.
    static constexpr int ShowAfterMs = 500;

private:
    void wait(const QString &what, bool cancellable, const std::function<void(Progress &)> &job);
    void showProgress(qint64 elapsedMs, qint64 showAfterMs);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLabel *m_lblWork;
    QProgressBar *m_prgWork;
    QPushButton *m_btnCancelWork;
    Progress *m_progress = nullptr;
    bool m_showNextAtOnce = false;
};
