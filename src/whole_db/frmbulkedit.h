#pragma once

#include "whole_db/bulkedit.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Asks for one change of a field over many rows: set it to a value, add to it or multiply
// it, or find and replace text in it. Its Okay is refused, with the reason beside it,
// while the boxes hold no change that can be made.
class frmBulkEdit : public QDialog
{
    Q_OBJECT

public:
    frmBulkEdit(const QStringList &fieldNames, qsizetype rowCount, QWidget *parent = nullptr);

    // The change the boxes hold; valid once the dialog was accepted.
    BulkChange change() const;
    QString fieldName() const;

    void accept() override;

private:
    void showKind();

    QComboBox *m_cmbBulkField;
    QComboBox *m_cmbBulkOperation;
    QLineEdit *m_txtBulkFind;
    QLineEdit *m_txtBulkValue;
    QCheckBox *m_chkBulkMatchCase;
    QLabel *m_lblBulkError;
};
