#pragma once

#include "whole_db/rowfilter.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Filter box: narrows the monster list to the rows where a field compares so with a
// value, "any drop" looking at every drop field at once. Modeless; the list shows the
// rows kept and the count says how many of all.
class frmFilter : public QDialog
{
    Q_OBJECT

public:
    explicit frmFilter(QWidget *parent = nullptr);

    // The fields to choose from, in line order, and those "any drop" looks at.
    void setFields(const QStringList &names, const std::vector<int> &dropFields);
    // "N of M monsters"; empty while nothing is filtered.
    void showCount(qsizetype shown, qsizetype all);

    // The condition the boxes hold now.
    FilterCondition condition() const;

Q_SIGNALS:
    void filterRequested(const FilterCondition &condition);
    void showAllRequested();

private:
    QComboBox *m_cmbFilterField;
    QComboBox *m_cmbFilterComparison;
    QLineEdit *m_txtFilterValue;
    QCheckBox *m_chkFilterMatchCase;
    QPushButton *m_btnFilter;
    QPushButton *m_btnShowAll;
    QLabel *m_lblFilterCount;
    std::vector<int> m_dropFields;
};

// The words of the count of a filtered list.
QString filterCountText(qsizetype shown, qsizetype all);
