/*
 * Shows the changes computed by ListChanges as a flat list and turns the selection of a line into
 * a request for its row. showChanges() replaces the whole content each time and builds its lines
 * through line(), which stores the current row number in the item. The selection handler reads
 * that number back and emits rowChosen() when it is above 0.
 */
#include "whole_db/frmchanges.h"

#include "widgets/controls.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int RowRole = Qt::UserRole;

QTreeWidgetItem *line(const ListChanges::Change &change, const QString &field, const QString &before,
                      const QString &after)
{
    // A deleted row has row 0, so its number in the file is displayed instead. The stored data
    // keeps the 0, which is how the selection handler knows there is no row to go to.
    const qsizetype row = change.row > 0 ? change.row : change.loadedRow;
    auto *item = new QTreeWidgetItem({QString::number(row), change.id, field, before, after});
    item->setData(0, RowRole, change.row);
    return item;
}

} // namespace

frmChanges::frmChanges(QWidget *parent)
    : QDialog(parent)
    , m_lstChanges(Controls::make<QTreeWidget>(this, QStringLiteral("lstChanges")))
    , m_lblChangeCount(Controls::make<QLabel>(this, QStringLiteral("lblChangeCount")))
{
    setObjectName(QStringLiteral("frmChanges"));
    setWindowTitle(tr("Changes"));
    m_lstChanges->setHeaderLabels({tr("Row"), tr("ID"), tr("Field"), tr("Before"), tr("After")});
    m_lstChanges->setRootIsDecorated(false);
    m_lstChanges->setUniformRowHeights(true);
    m_lstChanges->setAccessibleName(tr("Changes"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblChangeCount);
    layout->addWidget(m_lstChanges);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(m_lstChanges, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        // The item is null when the list loses its current line, as when it is cleared; that
        // counts as row 0 and emits nothing.
        const qsizetype row = item ? item->data(0, RowRole).toLongLong() : 0;
        if (row > 0)
            Q_EMIT rowChosen(row);
    });
    resize(720, 360);
}

void frmChanges::showChanges(const std::vector<ListChanges::Change> &changes, const QStringList &fieldNames)
{
    using Kind = ListChanges::Change::Kind;
    m_lstChanges->clear();
    QList<QTreeWidgetItem *> lines;
    for (const ListChanges::Change &change : changes) {
        if (change.kind == Kind::Added) {
            lines.append(line(change, tr("(added)"), QString(), change.id));
        } else if (change.kind == Kind::Deleted) {
            lines.append(line(change, tr("(deleted)"), change.id, QString()));
        } else if (change.fields.empty()) {
            // The row's line differs although no field does, so it gets one line of its own
            // instead of vanishing from the list.
            lines.append(line(change, tr("(text after the last field)"), QString(), QString()));
        }
        // Added and deleted rows come from between() without fields, so this loop adds nothing for
        // them. A column beyond the known names is shown by its number.
        for (const ListChanges::FieldChange &field : change.fields)
            lines.append(
                line(change, fieldNames.value(field.column, QString::number(field.column)), field.before, field.after));
    }
    m_lstChanges->addTopLevelItems(lines);
    // Counts rows, not lines: one row with three changed fields fills three lines but counts as
    // one.
    m_lblChangeCount->setText(changes.empty()
                                  ? tr("No changes since the file was loaded or saved.")
                                  : tr("%n monsters changed, added or deleted.", nullptr, int(changes.size())));
}
