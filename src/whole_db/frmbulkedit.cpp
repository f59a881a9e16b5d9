/*
 * Builds the dialog that collects one bulk change and keeps it open while the input cannot be
 * used. The boxes hold all the state: change() reads them afresh at each call, accept() takes the
 * chosen kind from it and checks the boxes that kind needs, and showKind() follows the operation
 * box to enable what a replacement alone uses. Nothing is edited here; the result is a BulkChange
 * for bulkEdit().
 */
#include "whole_db/frmbulkedit.h"

#include "widgets/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

frmBulkEdit::frmBulkEdit(const QStringList &fieldNames, qsizetype rowCount, QWidget *parent)
    : QDialog(parent)
    , m_cmbBulkField(Controls::make<QComboBox>(this, QStringLiteral("cmbBulkField")))
    , m_cmbBulkOperation(Controls::make<QComboBox>(this, QStringLiteral("cmbBulkOperation")))
    , m_txtBulkFind(Controls::make<QLineEdit>(this, QStringLiteral("txtBulkFind")))
    , m_txtBulkValue(Controls::make<QLineEdit>(this, QStringLiteral("txtBulkValue")))
    , m_chkBulkMatchCase(Controls::make<QCheckBox>(this, QStringLiteral("chkBulkMatchCase")))
    , m_lblBulkError(Controls::make<QLabel>(this, QStringLiteral("lblBulkError")))
{
    setObjectName(QStringLiteral("frmBulkEdit"));
    setWindowTitle(tr("Edit %n Monsters", nullptr, int(rowCount)));
    // The index in this box becomes BulkChange::column, so the names must come in column order,
    // starting with column 0.
    m_cmbBulkField->addItems(fieldNames);
    // In the order of BulkChange::Kind.
    m_cmbBulkOperation->addItems({tr("Set to"), tr("Add"), tr("Multiply by"), tr("Find and replace")});
    m_chkBulkMatchCase->setText(tr("Match &case"));
    m_chkBulkMatchCase->setChecked(true);
    auto *form = new QFormLayout;
    form->addRow(tr("F&ield:"), m_cmbBulkField);
    form->addRow(tr("C&hange:"), m_cmbBulkOperation);
    form->addRow(tr("&Find:"), m_txtBulkFind);
    form->addRow(tr("&Value:"), m_txtBulkValue);
    form->addRow(QString(), m_chkBulkMatchCase);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnBulkOkay"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Changes %n monsters as one edit.", nullptr, int(rowCount))));
    layout->addLayout(form);
    layout->addWidget(m_lblBulkError);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_cmbBulkOperation, &QComboBox::currentIndexChanged, this, &frmBulkEdit::showKind);
    // The operation box took its first entry before the connection was made, so the first state
    // has to be set by hand.
    showKind();
}

void frmBulkEdit::showKind()
{
    const bool replaces = m_cmbBulkOperation->currentIndex() == int(BulkChange::Kind::Replace);
    // A disabled box keeps its text, so switching to another operation and back loses nothing.
    m_txtBulkFind->setEnabled(replaces);
    m_chkBulkMatchCase->setEnabled(replaces);
}

BulkChange frmBulkEdit::change() const
{
    BulkChange change;
    // An empty combo box has index -1, which qMax turns into Set here and into column 0 below.
    change.kind = BulkChange::Kind(qMax(0, m_cmbBulkOperation->currentIndex()));
    change.column = qMax(0, m_cmbBulkField->currentIndex());
    change.text = m_txtBulkValue->text();
    change.find = m_txtBulkFind->text();
    // The C locale reads a decimal point whatever the system's language, so "1.5" is 1.5
    // everywhere. Text that is no number gives 0, which does not matter to Set and Replace, as
    // they do not use the operand.
    change.operand = QLocale::c().toDouble(m_txtBulkValue->text().trimmed());
    change.cs = m_chkBulkMatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return change;
}

QString frmBulkEdit::fieldName() const
{
    return m_cmbBulkField->currentText();
}

void frmBulkEdit::accept()
{
    const BulkChange::Kind kind = change().kind;
    if (kind == BulkChange::Kind::Add || kind == BulkChange::Kind::Multiply) {
        bool isNumber = false;
        // Parsed just as change() does it, so what passes here is what the operand gets. The flag
        // is needed to tell a typed 0 from text that is no number.
        QLocale::c().toDouble(m_txtBulkValue->text().trimmed(), &isNumber);
        if (!isNumber) {
            m_lblBulkError->setText(kind == BulkChange::Kind::Add ? tr("Type the number to add.")
                                                                  : tr("Type the number to multiply by."));
            return;
        }
    }
    // Set has no check at all, so an empty Value box is accepted there.
    if (kind == BulkChange::Kind::Replace && m_txtBulkFind->text().isEmpty()) {
        m_lblBulkError->setText(tr("Type the text to find."));
        return;
    }
    QDialog::accept();
}
