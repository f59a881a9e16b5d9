/*
 * Turns a record layout into the widgets of an editor window and places them in two columns of
 * group boxes between the greeting and the buttons. build() sizes the lists in Controls first;
 * buildGroup() then fills their slots by field number and item index while it walks each group's
 * fields. Both append to focusOrder as they go, so the order in which groups are built is also the
 * Tab order. The make functions create and name one widget each and leave its placing to the
 * caller.
 */
#include "editor/layoutform.h"

#include "editor/fieldgroups.h"
#include "editor/itemnamehints.h"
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

constexpr int BoxWidth = 90;

// Caption, box and picker make one cell of a group's grid.
constexpr int CellColumns = 3;

// Each cell takes three grid columns, so the stats group is 9 columns wide and the others 6.
int cellsPerRow(Group group)
{
    return group == Group::Stats ? 3 : 2;
}

// The position found is the slot in itemButtons and itemNames as well as the number in the
// picker's object name; -1 marks a field that holds no item.
int itemIndexOf(const RecordLayout &layout, int k)
{
    for (int i = 0; i < int(layout.itemFields.size()); ++i)
        if (layout.itemFields[i].id == k)
            return i;
    return -1;
}

// The group's fields in a grid, row by row; an item field begins a row, so that it
// stands beside its chance, and has the row under it for its item's name.
QGroupBox *buildGroup(QWidget *window, const RecordLayout &layout, Group group, Controls &controls)
{
    auto *frame = new QGroupBox(FieldGroups::title(group), window);
    frame->setObjectName(QStringLiteral("grpFields%1").arg(int(group)));
    auto *grid = new QGridLayout(frame);
    const int perRow = cellsPerRow(group);
    int row = 0;
    int cell = 0;
    // Grid rows used by the current row of cells: 2 once it holds an item field, whose name label
    // lies underneath.
    int rowsTaken = 1;
    for (int k : FieldGroups::fieldsOf(layout, group)) {
        const int item = itemIndexOf(layout, k);
        // With two cells a row and the fields plain, item, plain, plain: the first goes to row 0,
        // the item moves on to row 1 with its name in row 2, the third sits beside it in row 1,
        // and the fourth starts at row 3.
        if ((cell == perRow) || (item >= 0 && cell > 0)) {
            row += rowsTaken;
            rowsTaken = 1;
            cell = 0;
        }
        QLineEdit *box = makeBox(frame, k, layout.isLocked(k));
        box->setMinimumWidth(BoxWidth);
        // The slot must exist already: build() resizes the lists before the first group is built.
        controls.boxes[size_t(k)] = box;
        const LayoutField &field = layout.fields[k];
        grid->addWidget(makeCaption(frame, k, field.name, field.tooltip, box), row, cell * CellColumns);
        grid->addWidget(box, row, cell * CellColumns + 1);
        controls.focusOrder.append(box);
        if (item >= 0) {
            QPushButton *picker = makePicker(frame, item, field.name);
            picker->setFixedWidth(picker->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
            controls.itemButtons[size_t(item)] = picker;
            controls.focusOrder.append(picker);
            grid->addWidget(picker, row, cell * CellColumns + 2);
            QLabel *name = ItemNameHints::makeLabel(box);
            name->setMinimumWidth(ItemNameHints::nameRoom(box));
            controls.itemNames[size_t(item)] = name;
            // The name spans from the box's column to the group's right edge: an item field is in
            // cell 0, so two cells a row give 6 - 1 - 0 = 5 columns.
            grid->addWidget(name, row + 1, cell * CellColumns + 1, 1, perRow * CellColumns - 1 - cell * CellColumns);
            rowsTaken = 2;
        }
        ++cell;
    }
    return frame;
}

} // namespace

QLineEdit *makeBox(QWidget *parent, int k, bool locked)
{
    auto *box = new QLineEdit(parent);
    // ItemNameHints and ValueChooser cut the number off this name to name their own widgets, so
    // the prefix must stay the same in all of them.
    box->setObjectName(QStringLiteral("txtProperty%1").arg(k));
    // A field may be of any length; the box's own limit would cut it.
    box->setMaxLength(std::numeric_limits<int>::max());
    if (locked)
        ::Controls::lock(box);
    return box;
}

QLabel *makeCaption(QWidget *parent, int k, const QString &text, const QString &tooltip, QLineEdit *box)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lblProperty%1").arg(k));
    // Left to itself, a QLabel guesses the format and could render a field name with tags in it as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(tooltip);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ::Controls::tieCaption(label, box);
    return label;
}

QPushButton *makePicker(QWidget *parent, int index, const QString &fieldName)
{
    QPushButton *button =
        ::Controls::button(parent, QStringLiteral("btnItmBrowser%1").arg(index), QStringLiteral("..."));
    // Every picker shows the same three dots, so the field's name is what tells them apart for a
    // screen reader.
    button->setAccessibleName(QCoreApplication::translate("frmEditor", "Pick item for %1").arg(fieldName));
    return button;
}

Controls build(QWidget *window, const RecordLayout &layout, QLabel *greeting, QPushButton *okay, QPushButton *cancel)
{
    Controls controls;
    // The new slots are null pointers, and a field that no group lists would keep its null.
    controls.boxes.resize(size_t(layout.count()));
    controls.itemButtons.resize(size_t(layout.itemFields.size()));
    controls.itemNames.resize(size_t(layout.itemFields.size()));
    auto *left = new QVBoxLayout;
    for (Group group : {Group::Identity, Group::Stats, Group::Attributes})
        left->addWidget(buildGroup(window, layout, group, controls));
    // The stretch takes up the spare height, so the shorter column's groups stay at the top.
    left->addStretch();
    auto *right = new QVBoxLayout;
    for (Group group : {Group::Drops, Group::Mvp})
        right->addWidget(buildGroup(window, layout, group, controls));
    right->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okay);
    buttons->addWidget(cancel);

    // Constructed on the window, the grid becomes its layout and makes the greeting and both
    // buttons its children.
    auto *grid = new QGridLayout(window);
    grid->addWidget(greeting, 0, 0, 1, 2);
    grid->addLayout(left, 1, 0);
    grid->addLayout(right, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    // The window keeps to the layout's size hint and cannot be resized by hand.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    controls.focusOrder << okay << cancel;
    return controls;
}

} // namespace LayoutForm
