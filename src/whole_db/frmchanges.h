#pragma once

#include "whole_db/listchanges.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QTreeWidget;

// View -> Changes: each change of the list against the file as loaded or last saved, one
// line a changed field (row, ID, field, old -> new), an added or a deleted row. Choosing a
// line of a row still in the list asks for that row.
class frmChanges : public QDialog
{
    Q_OBJECT

public:
    explicit frmChanges(QWidget *parent = nullptr);

    void showChanges(const std::vector<ListChanges::Change> &changes, const QStringList &fieldNames);

Q_SIGNALS:
    // A row of the list, from 1.
    void rowChosen(qsizetype row);

private:
    QTreeWidget *m_lstChanges;
    QLabel *m_lblChangeCount;
};
