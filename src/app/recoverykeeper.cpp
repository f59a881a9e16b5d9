/*
 * A single-shot timer gathers edits into one write of the recovery copy. Writing or discarding
 * stops it, so the next edit starts a new delay.
 */
#include "app/recoverykeeper.h"

RecoveryKeeper::RecoveryKeeper(Source source, QObject *parent, int delay)
    : QObject(parent)
    , m_source(std::move(source))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delay);
    connect(&m_timer, &QTimer::timeout, this, [this] { writeNow(); });
}

RecoveryKeeper::~RecoveryKeeper()
{
    if (!m_keep)
        discard();
}

void RecoveryKeeper::noteEdit()
{
    // Not restarted by later edits: edits made without a pause would otherwise never be kept.
    if (!m_timer.isActive())
        m_timer.start();
}

SafeSave::SaveResult RecoveryKeeper::writeNow()
{
    m_timer.stop();
    // The edits may be gone by the time the timer fires; the copy then goes too.
    if (!m_source.hasUnsavedEdits()) {
        discard();
        return {FileResult::success(), {}};
    }
    return m_copy.write(m_source.fileName(), m_source.codePage(), m_source.writeContent);
}

void RecoveryKeeper::discard()
{
    m_timer.stop();
    m_copy.discard();
}
