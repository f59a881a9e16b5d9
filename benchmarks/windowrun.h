#pragma once

#include "firstpaintwatcher.h"

#include "app/frmmain.h"
#include "app/startload.h"
#include "document/monsterdocument.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QString>

// One opening of the main window on the database its program folder names, timed from
// just before Form_Load to the end of the list's first paint, then optionally left idle
// while its processor time is counted.
class WindowRun
{
public:
    // sinceMain was started at the top of main, for the figure that counts Qt's start-up.
    WindowRun(int idleSeconds, const QElapsedTimer &sinceMain);

    // Runs the event loop until the figures are taken; false, with the reason in *error,
    // when the window did not load or paint.
    bool run(const QString &database, QString *error);

    // form_load_ms, first_paint_ms, first_paint_from_main_ms, frame_ms, vmhwm_kib and,
    // after an idle period, idle_seconds, idle_cpu_seconds, idle_cpu_percent.
    const QJsonObject &figures() const { return m_figures; }

private:
    void painted(double mainToFormLoadMs);
    void frameDone();
    void startIdle();

    const int m_idleSeconds;
    const QElapsedTimer &m_sinceMain;
    MonsterDocument m_document;
    // As the program does: the file read while the window is made.
    struct EarlyStart {
        explicit EarlyStart(MonsterDocument &document) { StartLoad::begin({}, document); }
    } m_earlyStart{m_document};
    frmMain m_window{m_document};
    QElapsedTimer m_clock;
    FirstPaintWatcher m_watcher;
    QElapsedTimer m_idleClock;
    QJsonObject m_figures;
};
