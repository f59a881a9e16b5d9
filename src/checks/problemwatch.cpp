/*
 * Runs a ProblemScan over the list in slices on the event loop. A change drops the scan and starts
 * m_settle; when that fires, restart() makes a new scan, and m_next calls step() until it is done.
 * Results replace m_problems only at the end, so the older ones stand until then.
 */
#include "checks/problemwatch.h"

#include "rows/liststore.h"

namespace {

// Typing in a box changes nothing in the list; Okay, Undo and the like do, often in bursts.
constexpr int SettleMs = 100;

} // namespace

ProblemWatch::ProblemWatch(const ListStore &rows, QObject *parent)
    : QObject(parent)
    , m_rows(rows)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, &ProblemWatch::restart);
    connect(&m_next, &QTimer::timeout, this, &ProblemWatch::step);
    // A scan reads the rows: it stops at once when they change, and starts again later.
    connect(&rows, &ListStore::aboutToClear, this, &ProblemWatch::changed);
    connect(&rows, &ListStore::cleared, this, &ProblemWatch::changed);
    connect(&rows, &ListStore::rowsAppended, this, &ProblemWatch::changed);
    connect(&rows, &ListStore::rowsChanged, this, &ProblemWatch::changed);
    connect(&rows, &ListStore::aboutToEdit, this, &ProblemWatch::changed);
    connect(&rows, &ListStore::edited, this, &ProblemWatch::changed);
}

ProblemWatch::~ProblemWatch() = default;

void ProblemWatch::setRules(const RecordRules &rules)
{
    // The scan refers to m_rules, so it goes before they are overwritten.
    m_scan.reset();
    m_rules = rules;
    changed();
}

void ProblemWatch::setItemIds(std::optional<NumberSet> itemIds)
{
    m_scan.reset();
    m_itemIds = std::move(itemIds);
    changed();
}

void ProblemWatch::start()
{
    m_watching = true;
    restart();
}

void ProblemWatch::stop()
{
    m_watching = false;
    m_scan.reset();
    m_settle.stop();
    m_next.stop();
}

void ProblemWatch::changed()
{
    m_scan.reset();
    m_next.stop();
    if (m_watching)
        m_settle.start();
}

void ProblemWatch::restart()
{
    if (!m_watching || m_rules.fields.empty())
        return;
    m_scan = std::make_unique<ProblemScan>(m_rows, m_rules, m_itemIds ? &*m_itemIds : nullptr);
    step();
}

void ProblemWatch::step()
{
    // A slot on progress() may have dropped the scan before m_next was started.
    if (!m_scan)
        return;
    if (!m_scan->step(RowsPerStep)) {
        Q_EMIT progress(m_scan->checkedRows(), m_rows.count());
        m_next.start();
        return;
    }
    m_problems = m_scan->takeProblems();
    // Dropped before the signals, so that isChecking() is already false in their slots.
    m_scan.reset();
    Q_EMIT progress(m_rows.count(), m_rows.count());
    Q_EMIT checked();
}
