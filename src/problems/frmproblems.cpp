#include "problems/frmproblems.h"

#include "rows/liststore.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

frmProblems::frmProblems(const ListStore &monsters, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_watch(monsters)
    , lstProblems(new QTableView(this))
    , lblProblems(new QLabel(this))
    , prgProblems(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmProblems"));
    setWindowTitle(tr("Problems"));
    resize(640, 320);
    lstProblems->setObjectName(QStringLiteral("lstProblems"));
    lstProblems->setAccessibleName(tr("Problems"));
    lstProblems->setModel(&m_model);
    lstProblems->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstProblems->setSelectionMode(QAbstractItemView::SingleSelection);
    lstProblems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstProblems->verticalHeader()->hide();
    lstProblems->horizontalHeader()->setStretchLastSection(true);
    lblProblems->setObjectName(QStringLiteral("lblProblems"));
    prgProblems->setObjectName(QStringLiteral("prgProblems"));
    prgProblems->setAccessibleName(tr("Checking"));
    prgProblems->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lstProblems);
    layout->addWidget(prgProblems);
    layout->addWidget(lblProblems);

    connect(&m_watch, &ProblemWatch::checked, this, &frmProblems::showProblems);
    connect(&m_watch, &ProblemWatch::progress, this, &frmProblems::showProgress);
    connect(lstProblems, &QTableView::clicked, this, &frmProblems::choose);
    connect(lstProblems, &QTableView::activated, this, &frmProblems::choose);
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
    QSet<qsizetype> records;
    for (const Problem &problem : problems)
        records.insert(problem.row);
    lblProblems->setText(problems.empty() ? tr("No problems")
                                          : tr("%1 problems in %2 records").arg(problems.size()).arg(records.size()));
    m_model.setProblems(problems);
    lstProblems->resizeColumnToContents(ProblemModel::LineColumn);
    lstProblems->resizeColumnToContents(ProblemModel::FieldColumn);
}

void frmProblems::showProgress(qsizetype checked, qsizetype total)
{
    prgProblems->setVisible(checked < total);
    prgProblems->setRange(0, 1000);
    prgProblems->setValue(total > 0 ? int(checked * 1000 / total) : 1000);
    if (checked < total)
        lblProblems->setText(tr("Checking %1 of %2 records…").arg(checked).arg(total));
}

void frmProblems::choose(const QModelIndex &index)
{
    if (index.isValid())
        Q_EMIT rowChosen(m_model.problem(index.row()).row);
}
