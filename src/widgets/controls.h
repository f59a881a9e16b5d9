#pragma once

#include <QPalette>
#include <QRect>
#include <QString>

#include <array>

class QColor;
class QFont;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Layouts are given in twips; 15 twips make one pixel at 96 dpi for the 8.25-point font
// the layouts were made for, and Qt's high-dpi scaling takes care of other screens. A
// larger font makes a twip larger by as much, so that its text has the room it had.
namespace Twips {

// Twips grow as the font's height does against the same font at 8.25 points; they never
// shrink below 1/15 pixel. Windows made afterwards are laid out for it.
void followFont(const QFont &font);
// How much larger than 1/15 pixel a twip is now: 1 until followFont says otherwise.
double scale();

inline int toPixels(int twips)
{
    return qRound(twips * scale() / 15.0);
}

// A font size that a layout gives in points, grown as a twip is.
inline qreal fontPoints(qreal layoutPoints)
{
    return layoutPoints * scale();
}

inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void place(QWidget *widget, int left, int top, int width, int height);
// For labels that size themselves to their text.
void placeAt(QWidget *widget, int left, int top);

// Shrinks a control's font until the text fits the width in pixels: the layouts were
// measured with a narrower font than most platforms have.
void shrinkToFit(QWidget *widget, const QString &text, int widthPixels);

// Every window opens centred on the screen, at the size it opens with: the one it was
// given, else the one its layout gives it.
void centreOnScreen(QWidget *window);

// A one-pixel horizontal line from x1 to x2 at y.
QFrame *addLine(QWidget *parent, int x1, int x2, int y, const QColor &color);
// The etched rule of the layouts: a light grey line over a line of a system colour. Where
// the window is darker than that grey (a dark palette), the palette's shadow colour takes
// its place; both lines follow the palette when it changes.
void addRule(QWidget *parent, int x1, int x2, int y1, int y2, QPalette::ColorRole lowerRole);

} // namespace Twips

// Making the controls of the layouts: each named by its objectName, placed in twips.
namespace Controls {

template<typename Widget>
Widget *make(QWidget *parent, const QString &name)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

// A label that sizes itself to its text.
QLabel *label(QWidget *parent, const QString &name, const QString &text, int left, int top);

// Ties a caption to the control it names: the caption's access key, where it has one, goes
// to the control, and a screen reader announces the control by the caption, without its
// leading blanks.
void tieCaption(QLabel *caption, QWidget *control);
// Gives a tied caption new text, sized to it, and the control the name it says.
void recaption(QLabel *caption, QWidget *control, const QString &text);

// No button of the program is a default button: Enter in a box presses nothing. Enter on
// the button with the focus presses it.
QPushButton *button(QWidget *parent, const QString &name, const QString &text);
QPushButton *button(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                    int height);

// A box the user can select and copy from but not change, on a light grey background. Where
// the palette's text does not read on that grey (a dark palette), the box takes the
// window's colour, or else the palette's own box colour; it follows the palette when it
// changes.
void lock(QLineEdit *box);
// Makes a locked box one the user can type in again, in the palette's own colours.
void unlock(QLineEdit *box);
QLineEdit *lockedBox(QWidget *parent, const QString &name, int left, int top, int width, int height);

// The three locked boxes under a list that show its selected row's ID, Name and JName,
// each under its caption, the captions' top at captionTop and the boxes' at boxTop.
struct RowBox {
    QString captionName;
    QString caption;
    QString boxName;
    int left = 0;
    int width = 0;
};
std::array<QLineEdit *, 3> rowBoxes(QWidget *parent, const std::array<RowBox, 3> &boxes, int captionTop, int boxTop);

} // namespace Controls
