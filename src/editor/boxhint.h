#pragma once

#include <QString>

#include <functional>

class QColor;
class QFont;
class QObject;
class QLabel;
class QLineEdit;
class QPalette;

// A quiet line of text in the right part of an editor box, beside what the box holds: the
// name of an item beside its ID, the meaning of a number beside it. Mouse clicks pass
// through to the box.
namespace BoxHint {

QLabel *make(QLineEdit *box, const QString &objectName);
// A hint of the same look that stands in the window, beside the box, where it is placed.
QLabel *makeBeside(QLineEdit *box, const QString &objectName);
// The font of a box's hints.
QFont fontFor(const QLineEdit *box);

// Shows the text in the part of the box that the box's own text and its buttons leave,
// cut short with "…" where it does not fit, in the palette's quiet colour.
void show(QLabel *hint, QLineEdit *box, const QString &text);
// Shows the text in the hint's own width, cut short with "…" where it does not fit, in
// the quiet colour of the box's palette.
void showWithin(QLabel *hint, const QLineEdit *box, const QString &text);

// The colour that marks a box's text as wrong: a red that reads on the box, or its own
// text colour where no red does (colour is never the only cue).
QColor markColour(const QPalette &palette);

// Calls reshow whenever the palette of the box's parent changes (the desktop turned to a
// dark theme, say): a box whose colours were set from the palette before keeps them
// otherwise. The watch ends with owner.
void followPalette(QObject *owner, QLineEdit *box, std::function<void()> reshow);

} // namespace BoxHint
