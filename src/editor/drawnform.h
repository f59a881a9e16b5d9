#pragma once

#include "editor/layoutform.h"

class QLabel;
class QPushButton;
class QWidget;

// The editor's controls for the Athena layout, in the window drawn for its 55 fields: the
// boxes, captions and "..." pickers where the drawing puts them, moved apart where the
// font's texts need room, and a line under each item box for the item's name.
namespace DrawnForm {

LayoutForm::Controls build(QWidget *window, QLabel *greeting, QPushButton *okay, QPushButton *cancel);

} // namespace DrawnForm
