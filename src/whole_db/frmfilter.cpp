/*
 * Runs the filter window: it turns the boxes into a FilterCondition and hands it out by signal,
 * leaving the filtering itself to the receiver. setFields() fills the field box and keeps the drop
 * columns, which condition() uses when "any drop" is chosen. The receiver reports back through
 * showCount().
 */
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
    const char *text; // UTF-8, looked up in the window's translations
    FilterCondition::Comparison comparison;
};
// The position here is the index in the comparison box, and condition() looks the comparison up by
// it, so the box must be filled from this table in this order.
constexpr Compared comparisons[] = {
    {"=", FilterCondition::Comparison::Equal},
    {"\u2260", FilterCondition::Comparison::NotEqual},
    {"<", FilterCondition::Comparison::Less},
    {">", FilterCondition::Comparison::Greater},
    {QT_TRANSLATE_NOOP("frmFilter", "contains"), FilterCondition::Comparison::Contains},
};

// Column numbers start at 0, so -1 cannot be mistaken for one.
constexpr int AnyDrop = -1; // the data of the "any drop" entry

} // namespace

QString filterCountText(qsizetype shown, qsizetype all)
{
    return QObject::tr("%1 of %2 monsters").arg(shown).arg(all);
}

frmFilter::frmFilter(QWidget *parent)
    : QDialog(parent)
    , m_cmbFilterField(Controls::make<QComboBox>(this, QStringLiteral("cmbFilterField")))
    , m_cmbFilterComparison(Controls::make<QComboBox>(this, QStringLiteral("cmbFilterComparison")))
    , m_txtFilterValue(Controls::make<QLineEdit>(this, QStringLiteral("txtFilterValue")))
    , m_chkFilterMatchCase(Controls::make<QCheckBox>(this, QStringLiteral("chkFilterMatchCase")))
    , m_btnFilter(Controls::button(this, QStringLiteral("btnFilter"), tr("&Filter")))
    , m_btnShowAll(Controls::button(this, QStringLiteral("btnShowAll"), tr("Show &All")))
    , m_lblFilterCount(Controls::make<QLabel>(this, QStringLiteral("lblFilterCount")))
{
    setObjectName(QStringLiteral("frmFilter"));
    setWindowTitle(tr("Filter"));
    for (const Compared &c : comparisons)
        m_cmbFilterComparison->addItem(tr(c.text));
    m_chkFilterMatchCase->setText(tr("Match &case"));
    m_chkFilterMatchCase->setChecked(true);
    auto *form = new QFormLayout;
    form->addRow(tr("F&ield:"), m_cmbFilterField);
    form->addRow(tr("C&omparison:"), m_cmbFilterComparison);
    form->addRow(tr("&Value:"), m_txtFilterValue);
    form->addRow(QString(), m_chkFilterMatchCase);
    auto *buttons = new QDialogButtonBox;
    // Action and reset roles do not accept or reject the dialog, so the window stays open after a
    // click on either button.
    buttons->addButton(m_btnFilter, QDialogButtonBox::ActionRole);
    buttons->addButton(m_btnShowAll, QDialogButtonBox::ResetRole);
    buttons->addButton(QDialogButtonBox::Close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_lblFilterCount);
    layout->addWidget(buttons);
    // The condition is read at the moment of the click; changing a box filters nothing by itself.
    connect(m_btnFilter, &QPushButton::clicked, this, [this] { Q_EMIT filterRequested(condition()); });
    connect(m_txtFilterValue, &QLineEdit::returnPressed, m_btnFilter, &QPushButton::click);
    connect(m_btnShowAll, &QPushButton::clicked, this, &frmFilter::showAllRequested);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
}

void frmFilter::setFields(const QStringList &names, const std::vector<int> &dropFields)
{
    // The choice is remembered by its text, because its index shifts when "any drop" appears or
    // goes, or when the fields change.
    const QString chosen = m_cmbFilterField->currentText();
    m_dropFields = dropFields;
    m_cmbFilterField->clear();
    if (!dropFields.empty())
        m_cmbFilterField->addItem(tr("any drop"), AnyDrop);
    // The column number travels as the entry's data, not as its index: with "any drop" on top,
    // column 3 sits at index 4.
    for (int k = 0; k < names.size(); ++k)
        m_cmbFilterField->addItem(names[k], k);
    const int again = m_cmbFilterField->findText(chosen);
    // If the earlier choice is gone, the first entry is taken, which is "any drop" when there are
    // drop fields.
    m_cmbFilterField->setCurrentIndex(again >= 0 ? again : 0);
}

void frmFilter::showCount(qsizetype shown, qsizetype all)
{
    // Also empty when a filter is on but keeps every row, since the two counts are then equal.
    m_lblFilterCount->setText(shown < all ? filterCountText(shown, all) : QString());
}

FilterCondition frmFilter::condition() const
{
    // With no fields in the box the data is invalid and reads as 0, so the condition looks at
    // column 0.
    const int field = m_cmbFilterField->currentData().toInt();
    std::vector<int> columns;
    if (field == AnyDrop)
        columns = m_dropFields;
    else
        columns.push_back(field);
    // An index of -1, for no choice, falls back to the first comparison, Equal.
    return FilterCondition::byField(
        std::move(columns), comparisons[qMax(0, m_cmbFilterComparison->currentIndex())].comparison,
        m_txtFilterValue->text(), m_chkFilterMatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
