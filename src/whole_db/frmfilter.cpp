#include "whole_db/frmfilter.h"

#include "widgets/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The comparisons in the order of the box.
struct Compared {
    const char16_t *text;
    FilterCondition::Comparison comparison;
};
constexpr Compared comparisons[] = {
    {u"=", FilterCondition::Comparison::Equal},
    {u"\u2260", FilterCondition::Comparison::NotEqual},
    {u"<", FilterCondition::Comparison::Less},
    {u">", FilterCondition::Comparison::Greater},
    {u"contains", FilterCondition::Comparison::Contains},
};

constexpr int AnyDrop = -1; // the data of the "any drop" entry

} // namespace

QString filterCountText(qsizetype shown, qsizetype all)
{
    return QObject::tr("%1 of %2 monsters").arg(shown).arg(all);
}

frmFilter::frmFilter(QWidget *parent)
    : QDialog(parent)
    , cmbFilterField(Controls::make<QComboBox>(this, QStringLiteral("cmbFilterField")))
    , cmbFilterComparison(Controls::make<QComboBox>(this, QStringLiteral("cmbFilterComparison")))
    , txtFilterValue(Controls::make<QLineEdit>(this, QStringLiteral("txtFilterValue")))
    , chkFilterMatchCase(Controls::make<QCheckBox>(this, QStringLiteral("chkFilterMatchCase")))
    , btnFilter(Controls::button(this, QStringLiteral("btnFilter"), tr("&Filter")))
    , btnShowAll(Controls::button(this, QStringLiteral("btnShowAll"), tr("Show &All")))
    , lblFilterCount(Controls::make<QLabel>(this, QStringLiteral("lblFilterCount")))
{
    setObjectName(QStringLiteral("frmFilter"));
    setWindowTitle(tr("Filter"));
    for (const Compared &c : comparisons)
        cmbFilterComparison->addItem(QString::fromUtf16(c.text));
    chkFilterMatchCase->setText(tr("Match &case"));
    chkFilterMatchCase->setChecked(true);
    auto *form = new QFormLayout;
    form->addRow(tr("F&ield:"), cmbFilterField);
    form->addRow(tr("C&omparison:"), cmbFilterComparison);
    form->addRow(tr("&Value:"), txtFilterValue);
    form->addRow(QString(), chkFilterMatchCase);
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(btnFilter, QDialogButtonBox::ActionRole);
    buttons->addButton(btnShowAll, QDialogButtonBox::ResetRole);
    buttons->addButton(QDialogButtonBox::Close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblFilterCount);
    layout->addWidget(buttons);
    connect(btnFilter, &QPushButton::clicked, this, [this] { Q_EMIT filterRequested(condition()); });
    connect(txtFilterValue, &QLineEdit::returnPressed, btnFilter, &QPushButton::click);
    connect(btnShowAll, &QPushButton::clicked, this, &frmFilter::showAllRequested);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
}

void frmFilter::setFields(const QStringList &names, const std::vector<int> &dropFields)
{
    const QString chosen = cmbFilterField->currentText();
    m_dropFields = dropFields;
    cmbFilterField->clear();
    if (!dropFields.empty())
        cmbFilterField->addItem(tr("any drop"), AnyDrop);
    for (int k = 0; k < names.size(); ++k)
        cmbFilterField->addItem(names[k], k);
    const int again = cmbFilterField->findText(chosen);
    cmbFilterField->setCurrentIndex(again >= 0 ? again : 0);
}

void frmFilter::showCount(qsizetype shown, qsizetype all)
{
    lblFilterCount->setText(shown < all ? filterCountText(shown, all) : QString());
}

FilterCondition frmFilter::condition() const
{
    const int field = cmbFilterField->currentData().toInt();
    std::vector<int> columns;
    if (field == AnyDrop)
        columns = m_dropFields;
    else
        columns.push_back(field);
    return FilterCondition::byField(
        std::move(columns), comparisons[qMax(0, cmbFilterComparison->currentIndex())].comparison,
        txtFilterValue->text(), chkFilterMatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
