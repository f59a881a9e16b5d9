#include "editor/layoutform.h"

#include "editor/fieldgroups.h"
#include "widgets/controls.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace LayoutForm {
namespace {

using FieldGroups::Group;

// Room for an item's ID and its name beside it in the box.
constexpr int ItemBoxWidth = 190;
constexpr int BoxWidth = 90;

// Caption, box and picker make one cell of a group's grid.
constexpr int CellColumns = 3;

int cellsPerRow(Group group)
{
    return group == Group::Stats ? 3 : 2;
}

QLineEdit *makeBox(QWidget *parent, const RecordLayout &layout, int k)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txtProperty%1").arg(k));
    // A field may be of any length; the box's own limit would cut it.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setMinimumWidth(layout.isItemField(k) ? ItemBoxWidth : BoxWidth);
    if (layout.isLocked(k))
        ::Controls::lock(box);
    return box;
}

QLabel *makeCaption(QWidget *parent, const LayoutField &field, int k, QLineEdit *box)
{
    auto *label = new QLabel(field.name, parent);
    label->setObjectName(QStringLiteral("lblProperty%1").arg(k));
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(field.tooltip);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ::Controls::tieCaption(label, box);
    return label;
}

QPushButton *makePicker(QWidget *parent, const LayoutField &field, int index)
{
    QPushButton *button =
        ::Controls::button(parent, QStringLiteral("btnItmBrowser%1").arg(index), QStringLiteral("..."));
    button->setAccessibleName(QCoreApplication::translate("frmEditor", "Pick item for %1").arg(field.name));
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    return button;
}

int itemIndexOf(const RecordLayout &layout, int k)
{
    for (int i = 0; i < int(layout.itemFields.size()); ++i)
        if (layout.itemFields[i].id == k)
            return i;
    return -1;
}

// The group's fields in a grid, row by row; an item field begins a row, so that it
// stands beside its chance.
QGroupBox *buildGroup(QWidget *window, const RecordLayout &layout, Group group, Controls &controls)
{
    auto *frame = new QGroupBox(FieldGroups::title(group), window);
    frame->setObjectName(QStringLiteral("grpFields%1").arg(int(group)));
    auto *grid = new QGridLayout(frame);
    const int perRow = cellsPerRow(group);
    int row = 0;
    int cell = 0;
    for (int k : FieldGroups::fieldsOf(layout, group)) {
        const int item = itemIndexOf(layout, k);
        if ((cell == perRow) || (item >= 0 && cell > 0)) {
            ++row;
            cell = 0;
        }
        QLineEdit *box = makeBox(frame, layout, k);
        controls.boxes[size_t(k)] = box;
        grid->addWidget(makeCaption(frame, layout.fields[k], k, box), row, cell * CellColumns);
        grid->addWidget(box, row, cell * CellColumns + 1);
        controls.focusOrder.append(box);
        if (item >= 0) {
            QPushButton *picker = makePicker(frame, layout.fields[k], item);
            controls.itemButtons[size_t(item)] = picker;
            controls.focusOrder.append(picker);
            grid->addWidget(picker, row, cell * CellColumns + 2);
        }
        ++cell;
    }
    return frame;
}

} // namespace

Controls build(QWidget *window, const RecordLayout &layout, QLabel *greeting, QPushButton *okay, QPushButton *cancel)
{
    Controls controls;
    controls.boxes.resize(size_t(layout.count()));
    controls.itemButtons.resize(size_t(layout.itemFields.size()));
    auto *left = new QVBoxLayout;
    for (Group group : {Group::Identity, Group::Stats, Group::Attributes})
        left->addWidget(buildGroup(window, layout, group, controls));
    left->addStretch();
    auto *right = new QVBoxLayout;
    for (Group group : {Group::Drops, Group::Mvp})
        right->addWidget(buildGroup(window, layout, group, controls));
    right->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okay);
    buttons->addWidget(cancel);

    auto *grid = new QGridLayout(window);
    grid->addWidget(greeting, 0, 0, 1, 2);
    grid->addLayout(left, 1, 0);
    grid->addLayout(right, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    return controls;
}

} // namespace LayoutForm
