/*
 * Builds the editor for the drawn layout in two passes, because positions depend on how wide the
 * texts turn out. make creates the boxes, captions, pickers and name labels; roomFor measures
 * them; the grid built from those widths then tells place where each one goes. Coordinates are in
 * twips as drawn, and the grid turns them into pixels and shifts them.
 */
#include "editor/drawnform.h"

#include "editor/drawngrid.h"
#include "editor/itemnamehints.h"
#include "monster_db/monsterfields.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace DrawnForm {
namespace {

using MonsterFields::Field;

constexpr int BoxHeight = 285;
// Button and offset together end at 960 + 255 = 1215 twips, the full width of a column. A box at
// 960 has its button at 1920, short of 2760 where the grid's next column begins, so both move
// together.
constexpr int ItemButtonOffset = 960; // from an item box's left edge
constexpr int ItemButtonSize = 255;

// The controls, and the captions beside the boxes, before they are placed.
struct Made {
    LayoutForm::Controls controls;
    std::vector<QLabel *> captions;
};

const Field &fieldOf(int k)
{
    return MonsterFields::fields[size_t(k)];
}

// Gives the position of box k among the item boxes, or -1 when it holds no item. Buttons and name
// labels are stored by this number, not by the field number.
int pickerOf(int k)
{
    for (size_t i = 0; i < MonsterFields::itemFieldBoxes.size(); ++i)
        if (MonsterFields::itemFieldBoxes[i] == k)
            return int(i);
    return -1;
}

Made make(QWidget *window)
{
    Made made;
    LayoutForm::Controls &controls = made.controls;
    controls.boxes.resize(MonsterFields::Count);
    controls.itemButtons.resize(MonsterFields::ItemFieldCount);
    controls.itemNames.resize(MonsterFields::ItemFieldCount);
    for (int k = 0; k < MonsterFields::Count; ++k) {
        const Field &field = fieldOf(k);
        QLineEdit *box = LayoutForm::makeBox(window, k, field.readOnly);
        controls.boxes[size_t(k)] = box;
        // Captions are appended in field order, so captions[k] belongs to box k; roomFor and place
        // rely on that.
        made.captions.push_back(LayoutForm::makeCaption(window, k, QString::fromUtf16(field.caption),
                                                        QString::fromUtf16(field.tooltip), box));
        if (const int i = pickerOf(k); i >= 0) {
            controls.itemButtons[size_t(i)] = LayoutForm::makePicker(window, i, QLatin1String(field.name));
            controls.itemNames[size_t(i)] = ItemNameHints::makeLabel(box);
        }
    }
    return made;
}

DrawnGrid::Room roomFor(const Made &made)
{
    DrawnGrid::Room room;
    for (int k = 0; k < MonsterFields::Count; ++k) {
        // A reference into the room, so each caption raises the maximum of its own column.
        int &widest = room.captionWidths[size_t(DrawnGrid::columnOf(fieldOf(k).left))];
        widest = qMax(widest, made.captions[size_t(k)]->sizeHint().width());
    }
    // One width serves all the name labels, measured on box 0.
    room.nameWidth = ItemNameHints::nameRoom(made.controls.boxes[0]);
    return room;
}

void place(const DrawnGrid &grid, const Made &made)
{
    const LayoutForm::Controls &controls = made.controls;
    for (int k = 0; k < MonsterFields::Count; ++k) {
        const Field &field = fieldOf(k);
        QLineEdit *box = controls.boxes[size_t(k)];
        // The box goes first: its caption and name line are placed from its final geometry.
        box->setGeometry(grid.place(field.left, field.top, field.width, BoxHeight));
        QLabel *caption = made.captions[size_t(k)];
        caption->setGeometry(grid.captionOf(box->geometry(), caption->sizeHint()));
        if (const int i = pickerOf(k); i >= 0) {
            controls.itemButtons[size_t(i)]->setGeometry(
                grid.place(field.left + ItemButtonOffset, field.top, ItemButtonSize, ItemButtonSize));
            controls.itemNames[size_t(i)]->setGeometry(grid.nameUnder(box->geometry()));
        }
    }
}

// Box 0, Okay, Cancel, then the other boxes in order, each "..." after the box it fills.
QList<QWidget *> focusOrder(const LayoutForm::Controls &controls, QPushButton *okay, QPushButton *cancel)
{
    QList<QWidget *> order = {controls.boxes[0], okay, cancel};
    for (int k = 1; k < MonsterFields::Count; ++k) {
        order.append(controls.boxes[size_t(k)]);
        if (const int i = pickerOf(k); i >= 0)
            order.append(controls.itemButtons[size_t(i)]);
    }
    return order;
}

} // namespace

LayoutForm::Controls build(QWidget *window, QLabel *greeting, QPushButton *okay, QPushButton *cancel)
{
    Made made = make(window);
    // The captions must exist by now, since the grid is fixed once it is built from their widths.
    const DrawnGrid grid(roomFor(made));
    window->setFixedSize(grid.client());
    // A wider platform font makes the greeting grow rather than cut its text.
    QRect area = grid.place(240, 120, 4530, 300);
    area.setSize(area.size().expandedTo(greeting->sizeHint()));
    greeting->setGeometry(area);
    // The rule grows with the window: at a scale of 1 and a client 40 pixels wider than drawn, its
    // right end moves from 8520 to 8520 + 600 = 9120 twips.
    Twips::addRule(window, 240, grid.rightEnd(8520), 480, 495, QPalette::Base);
    place(grid, made);
    // 6960 is exactly where the grid's last column begins (7200 - 240), so both buttons shift
    // along with that column.
    okay->setGeometry(grid.place(6960, 6000, 1215, 375));
    cancel->setGeometry(grid.place(6960, 6480, 1215, 375));
    made.controls.focusOrder = focusOrder(made.controls, okay, cancel);
    return made.controls;
}

} // namespace DrawnForm
