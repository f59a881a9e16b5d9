/*
 * Runs a job on a worker thread while a nested event loop keeps the calling function waiting.
 * m_progress points to the running job's Progress: the job reports into it, a timer reads it to
 * move the bar, and the Cancel button sets its cancelled state. The pointer also marks the program
 * as busy, so wait() must set it before the loop starts and clear it before returning.
 */
#include "widgets/longwork.h"

#include "progress/workerthread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

// Often enough for a bar that moves smoothly, seldom enough to cost nothing.
constexpr int PollMs = 50;

// Shortcut events are listed beside the key events because an action's shortcut arrives as an
// event of its own. Paint, timer and mouse move events are not input here and pass.
bool isInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

LongWork::LongWork(QStatusBar *statusBar)
    : QWidget(statusBar)
    , m_lblWork(new QLabel(this))
    , m_prgWork(new QProgressBar(this))
    , m_btnCancelWork(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("longWork"));
    m_lblWork->setObjectName(QStringLiteral("lblWork"));
    m_prgWork->setObjectName(QStringLiteral("prgWork"));
    m_btnCancelWork->setObjectName(QStringLiteral("btnCancelWork"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lblWork);
    layout->addWidget(m_prgWork);
    layout->addWidget(m_btnCancelWork);
    connect(m_btnCancelWork, &QPushButton::clicked, this, [this] {
        if (m_progress)
            m_progress->cancel();
    });
    statusBar->addPermanentWidget(this);
    hide();
}

WorkRunner LongWork::runner()
{
    // The runner holds this, so it must not be called after the LongWork is gone.
    return [this](const QString &what, bool cancellable, const std::function<void(Progress &)> &job) {
        wait(what, cancellable, job);
    };
}

void LongWork::wait(const QString &what, bool cancellable, const std::function<void(Progress &)> &job)
{
    Progress progress;
    if (m_progress) {
        // Work asked for while other work runs (a timer's): done here, no one waiting.
        job(progress);
        return;
    }
    // Points to a local variable, which holds only because this function does not return before
    // the worker has ended.
    m_progress = &progress;
    m_lblWork->setText(what);
    m_btnCancelWork->setVisible(cancellable);
    // The work before may have been cancelled, which left the button disabled.
    m_btnCancelWork->setEnabled(true);
    qApp->installEventFilter(this);

    QEventLoop loop;
    WorkerThread worker([&job, &progress] { job(progress); });
    // finished comes from the worker's thread, so quit is queued for this one. A job that ends
    // before loop.exec() starts still ends the loop.
    connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    QElapsedTimer elapsed;
    elapsed.start();
    // The flag serves one piece of work: reading it also clears it.
    const qint64 showAfterMs = std::exchange(m_showNextAtOnce, false) ? 0 : ShowAfterMs;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this,
            [this, &elapsed, showAfterMs] { showProgress(elapsed.elapsed(), showAfterMs); });
    poll.start(PollMs);
    showProgress(0, showAfterMs);
    worker.start();
    loop.exec();
    // finished is emitted shortly before the thread really ends, and a QThread must not be
    // destroyed while it runs.
    worker.wait();

    qApp->removeEventFilter(this);
    m_progress = nullptr;
    hide();
}

void LongWork::showProgress(qint64 elapsedMs, qint64 showAfterMs)
{
    if (!m_progress || elapsedMs < showAfterMs)
        return;
    const qint64 total = m_progress->total();
    // A bar that only says "busy" for work that cannot count its steps.
    const int scale = total > 0 ? 1000 : 0;
    // The bar counts in ints, so the steps are scaled to thousandths: 3 of 8 done gives 3 * 1000 /
    // 8 = 375. The range 0 to 0 makes it a busy bar.
    m_prgWork->setRange(0, scale);
    if (scale > 0)
        m_prgWork->setValue(int(m_progress->done() * scale / total));
    if (m_progress->isCancelled())
        m_btnCancelWork->setEnabled(false);
    show();
}

// While work runs: input reaches Cancel alone (Escape too presses it), and a window's close
// box waits until the work is done.
bool LongWork::eventFilter(QObject *watched, QEvent *event)
{
    // Only a close that comes from the window system is held back; one the program asks for itself
    // goes through.
    if (event->type() == QEvent::Close && event->spontaneous()) {
        event->ignore();
        return true;
    }
    if (!isInput(event))
        return false;
    if (watched == m_btnCancelWork && m_btnCancelWork->isVisible())
        return false;
    // isVisible() is false until the bar shows, so Escape pressed before that, or during work
    // without Cancel, is swallowed and cancels nothing.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && m_btnCancelWork->isVisible())
        m_btnCancelWork->click();
    return true;
}
