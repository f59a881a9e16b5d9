#pragma once

#include "checks/numberset.h"
#include "checks/problemwatch.h"
#include "monster_db/recordlayout.h"
#include "problems/problemmodel.h"

#include <QWidget>

#include <optional>

class ListStore;
class QLabel;
class QProgressBar;
class QTableView;

// The Problems window: every problem of the open monster list, one a line with its line
// number and field, kept current while the list is edited. Choosing one (a click, Enter)
// asks for its row to be selected in the list.
class frmProblems : public QWidget
{
    Q_OBJECT

public:
    explicit frmProblems(const ListStore &monsters, QWidget *parent = nullptr);

    // The layout the list is read in, and the item IDs its drops may name (none: item IDs
    // are read as numbers only).
    void setRecordLayout(const RecordLayout &layout);
    void setItemIds(std::optional<NumberSet> itemIds);

Q_SIGNALS:
    // The list's row (from 1) of the problem the user chose.
    void rowChosen(qsizetype row);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showProblems();
    void showProgress(qsizetype checked, qsizetype total);
    void choose(const QModelIndex &index);

    ProblemWatch m_watch;
    ProblemModel m_model;
    QTableView *m_lstProblems;
    QLabel *m_lblProblems;
    QProgressBar *m_prgProblems;
};
