#include "windowrun.h"

#include "processfigures.h"

#include "list_view/listview.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace {

// Settling time after the first paint, so that start-up work does not count as idle.
constexpr int SettleMs = 1000;
// A window that has not painted by then never will.
constexpr int GiveUpMs = 120000;

double msecs(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

WindowRun::WindowRun(int idleSeconds, const QElapsedTimer &sinceMain)
    : m_idleSeconds(idleSeconds)
    , m_sinceMain(sinceMain)
    , m_watcher(m_window.findChild<ListView *>(QStringLiteral("lstMonster"))->viewport(), m_clock)
{
}

bool WindowRun::run(const QString &database, QString *error)
{
    m_clock.start();
    const double mainToFormLoadMs = msecs(m_sinceMain);
    const bool accessibleAtLoad = QAccessible::isActive();
    // Still reading: the window shows before the list has its rows, and its first paint is
    // of an empty list.
    const bool loadingAtFormLoad = m_document.isLoadingEarly();
    if (!m_window.Form_Load()) {
        *error = QStringLiteral("Form_Load failed on \"%1\"").arg(database);
        return false;
    }
    m_figures = {{QStringLiteral("database"), database},
                 {QStringLiteral("bytes"), QFileInfo(database).size()},
                 {QStringLiteral("records"), qint64(m_document.rows().count())},
                 {QStringLiteral("form_load_ms"), msecs(m_clock)},
                 {QStringLiteral("accessibility_at_load"), accessibleAtLoad},
                 {QStringLiteral("loading_at_form_load"), loadingAtFormLoad}};
    m_window.show();
    // As a desktop's window manager does with a new window; the virtual X server has none.
    m_window.activateWindow();
    QObject::connect(&m_watcher, &FirstPaintWatcher::painted, &m_window,
                     [this, mainToFormLoadMs] { painted(mainToFormLoadMs); });
    // A window shown while the file was still read has painted during Form_Load.
    if (m_watcher.hasPainted())
        QTimer::singleShot(0, &m_window, [this, mainToFormLoadMs] { painted(mainToFormLoadMs); });
    QTimer::singleShot(GiveUpMs, &m_window, [] { QCoreApplication::exit(2); });
    if (QCoreApplication::exec() != 0 || !m_watcher.hasPainted()) {
        *error = QStringLiteral("the window did not paint within %1 s").arg(GiveUpMs / 1000);
        return false;
    }
    m_figures.insert(QStringLiteral("vmhwm_kib"), ProcessFigures::peakResidentKiB());
    m_figures.insert(QStringLiteral("platform"), QGuiApplication::platformName());
    m_figures.insert(QStringLiteral("accessibility"), QAccessible::isActive());
    return true;
}

void WindowRun::painted(double mainToFormLoadMs)
{
    m_figures.insert(QStringLiteral("first_paint_ms"), m_watcher.paintedMs());
    m_figures.insert(QStringLiteral("first_paint_from_main_ms"), mainToFormLoadMs + m_watcher.paintedMs());
    // Runs once the paint cycle that held the list's paint has ended and the frame has
    // gone to the screen.
    QTimer::singleShot(0, &m_window, [this] { frameDone(); });
}

void WindowRun::frameDone()
{
    m_figures.insert(QStringLiteral("frame_ms"), msecs(m_clock));
    if (m_idleSeconds == 0)
        QCoreApplication::exit(0);
    else
        QTimer::singleShot(SettleMs, &m_window, [this] { startIdle(); });
}

void WindowRun::startIdle()
{
    const double cpuAtStart = ProcessFigures::cpuSeconds();
    m_idleClock.start();
    // Precise: a coarse timer may end the period up to 5% early.
    QTimer::singleShot(m_idleSeconds * 1000, Qt::PreciseTimer, &m_window, [this, cpuAtStart] {
        const double wallSeconds = double(m_idleClock.nsecsElapsed()) / 1e9;
        const double cpuSeconds = ProcessFigures::cpuSeconds() - cpuAtStart;
        m_figures.insert(QStringLiteral("idle_seconds"), wallSeconds);
        m_figures.insert(QStringLiteral("idle_cpu_seconds"), cpuSeconds);
        m_figures.insert(QStringLiteral("idle_cpu_percent"), 100.0 * cpuSeconds / wallSeconds);
        QCoreApplication::exit(0);
    });
}
