/*
 * Shows the problems found in the monster list in a window of its own and reports which record the
 * user picks. m_watch does the checking: it is started when the window is shown and stopped when
 * it is hidden. Its progress signal drives the bar and the label, and its checked signal fills the
 * table. A click or activation in the table goes out as rowChosen with the record's row.
 */
#include "problems/frmproblems.h"

#include "rows/liststore.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

// Qt::Window gives the widget its own window although it has a parent, which still owns it.
frmProblems::frmProblems(const ListStore &monsters, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_watch(monsters)
    , m_lstProblems(new QTableView(this))
    , m_lblProblems(new QLabel(this))
    , m_prgProblems(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmProblems"));
    setWindowTitle(tr("Problems"));
    resize(640, 320);
    m_lstProblems->setObjectName(QStringLiteral("lstProblems"));
    m_lstProblems->setAccessibleName(tr("Problems"));
    m_lstProblems->setModel(&m_model);
    m_lstProblems->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstProblems->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstProblems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstProblems->verticalHeader()->hide();
    m_lstProblems->horizontalHeader()->setStretchLastSection(true);
    m_lblProblems->setObjectName(QStringLiteral("lblProblems"));
    m_prgProblems->setObjectName(QStringLiteral("prgProblems"));
    m_prgProblems->setAccessibleName(tr("Checking"));
    m_prgProblems->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lstProblems);
    layout->addWidget(m_prgProblems);
    layout->addWidget(m_lblProblems);

    connect(&m_watch, &ProblemWatch::checked, this, &frmProblems::showProblems);
    connect(&m_watch, &ProblemWatch::progress, this, &frmProblems::showProgress);
    connect(m_lstProblems, &QTableView::clicked, this, &frmProblems::choose);
    connect(m_lstProblems, &QTableView::activated, this, &frmProblems::choose);
}

void frmProblems::setRecordLayout(const RecordLayout &layout)
{
    m_watch.setRules(RecordRules::of(layout));
}

void frmProblems::setItemIds(std::optional<NumberSet> itemIds)
{
    m_watch.setItemIds(std::move(itemIds));
}

void frmProblems::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_watch.start();
}

// A hidden window need not follow the list.
void frmProblems::hideEvent(QHideEvent *event)
{
    m_watch.stop();
    QWidget::hideEvent(event);
}

void frmProblems::showProblems()
{
    const std::vector<Problem> &problems = m_watch.problems();
    // A set, so a record with several problems counts once: three problems in rows 5, 5 and 9 read
    // as 3 problems in 2 records.
    QSet<qsizetype> records;
    for (const Problem &problem : problems)
        records.insert(problem.row);
    m_lblProblems->setText(problems.empty() ? tr("No problems")
                                            : tr("%1 problems in %2 records").arg(problems.size()).arg(records.size()));
    m_model.setProblems(problems);
    m_lstProblems->resizeColumnToContents(ProblemModel::LineColumn);
    m_lstProblems->resizeColumnToContents(ProblemModel::FieldColumn);
}

void frmProblems::showProgress(qsizetype checked, qsizetype total)
{
    // The bar goes away once checked reaches total, which is at once for an empty list.
    m_prgProblems->setVisible(checked < total);
    m_prgProblems->setRange(0, 1000);
    // Scaled to thousandths, so the value fits the bar's int range however long the list is: 500
    // of 2000 gives 250. A total of 0 counts as finished and avoids a division by zero.
    m_prgProblems->setValue(total > 0 ? int(checked * 1000 / total) : 1000);
    if (checked < total)
        m_lblProblems->setText(tr("Checking %1 of %2 records…").arg(checked).arg(total));
}

void frmProblems::choose(const QModelIndex &index)
{
    // The index gives the line in the problem table; the signal carries the row of the monster
    // that problem belongs to.
    if (index.isValid())
        Q_EMIT rowChosen(m_model.problem(index.row()).row);
}
