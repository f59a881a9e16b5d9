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
    , cmbBulkField(Controls::make<QComboBox>(this, QStringLiteral("cmbBulkField")))
    , cmbBulkOperation(Controls::make<QComboBox>(this, QStringLiteral("cmbBulkOperation")))
    , txtBulkFind(Controls::make<QLineEdit>(this, QStringLiteral("txtBulkFind")))
    , txtBulkValue(Controls::make<QLineEdit>(this, QStringLiteral("txtBulkValue")))
    , chkBulkMatchCase(Controls::make<QCheckBox>(this, QStringLiteral("chkBulkMatchCase")))
    , lblBulkError(Controls::make<QLabel>(this, QStringLiteral("lblBulkError")))
{
    setObjectName(QStringLiteral("frmBulkEdit"));
    setWindowTitle(tr("Edit %n Monsters", nullptr, int(rowCount)));
    cmbBulkField->addItems(fieldNames);
    // In the order of BulkChange::Kind.
    cmbBulkOperation->addItems({tr("Set to"), tr("Add"), tr("Multiply by"), tr("Find and replace")});
    chkBulkMatchCase->setText(tr("Match &case"));
    chkBulkMatchCase->setChecked(true);
    auto *form = new QFormLayout;
    form->addRow(tr("F&ield:"), cmbBulkField);
    form->addRow(tr("C&hange:"), cmbBulkOperation);
    form->addRow(tr("&Find:"), txtBulkFind);
    form->addRow(tr("&Value:"), txtBulkValue);
    form->addRow(QString(), chkBulkMatchCase);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnBulkOkay"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Changes %n monsters as one edit.", nullptr, int(rowCount))));
    layout->addLayout(form);
    layout->addWidget(lblBulkError);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cmbBulkOperation, &QComboBox::currentIndexChanged, this, &frmBulkEdit::showKind);
    showKind();
}

void frmBulkEdit::showKind()
{
    const bool replaces = cmbBulkOperation->currentIndex() == int(BulkChange::Kind::Replace);
    txtBulkFind->setEnabled(replaces);
    chkBulkMatchCase->setEnabled(replaces);
}

BulkChange frmBulkEdit::change() const
{
    BulkChange change;
    change.kind = BulkChange::Kind(qMax(0, cmbBulkOperation->currentIndex()));
    change.column = qMax(0, cmbBulkField->currentIndex());
    change.text = txtBulkValue->text();
    change.find = txtBulkFind->text();
    change.operand = QLocale::c().toDouble(txtBulkValue->text().trimmed());
    change.cs = chkBulkMatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return change;
}

QString frmBulkEdit::fieldName() const
{
    return cmbBulkField->currentText();
}

void frmBulkEdit::accept()
{
    const BulkChange::Kind kind = change().kind;
    if (kind == BulkChange::Kind::Add || kind == BulkChange::Kind::Multiply) {
        bool isNumber = false;
        QLocale::c().toDouble(txtBulkValue->text().trimmed(), &isNumber);
        if (!isNumber) {
            lblBulkError->setText(kind == BulkChange::Kind::Add ? tr("Type the number to add.")
                                                                : tr("Type the number to multiply by."));
            return;
        }
    }
    if (kind == BulkChange::Kind::Replace && txtBulkFind->text().isEmpty()) {
        lblBulkError->setText(tr("Type the text to find."));
        return;
    }
    QDialog::accept();
}
