#pragma once

#include "monster_db/recordlayout.h"

#include <QList>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The editor's controls for a record layout other than Athena's, whose window is drawn
// by hand: every field at once in groups (identity, stats, attributes, drops, MVP), its
// caption beside its box, a "..." picker beside each item field and its item's name under
// it, all in Qt layouts.
namespace LayoutForm {

struct Controls {
    std::vector<QLineEdit *> boxes;         // box k shows field k ("txtProperty<k>")
    std::vector<QPushButton *> itemButtons; // one a layout's item field, in its order
    std::vector<QLabel *> itemNames;        // beside each item box, for its item's name
    QList<QWidget *> focusOrder;            // boxes, pickers, Okay and Cancel in the Tab order
};

// The pieces of both editor windows: box k, the caption that names it, the picker of an
// item field.
QLineEdit *makeBox(QWidget *parent, int k, bool locked);
QLabel *makeCaption(QWidget *parent, int k, const QString &text, const QString &tooltip, QLineEdit *box);
QPushButton *makePicker(QWidget *parent, int index, const QString &fieldName);

// Makes the boxes, captions and pickers in the window and lays them out with the
// greeting on top and Okay and Cancel at the bottom.
Controls build(QWidget *window, const RecordLayout &layout, QLabel *greeting, QPushButton *okay, QPushButton *cancel);

} // namespace LayoutForm
