#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QWidget>

// Layouts are given in twips; 15 twips make one pixel at 96 dpi and Qt's high-dpi
// scaling takes care of other screens.
namespace Twips {

constexpr int toPixels(int twips)
{
    return (twips + 7) / 15;
}

inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

inline void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(rect(left, top, width, height));
}

// For labels that size themselves to their text.
inline void placeAt(QWidget *widget, int left, int top)
{
    widget->move(toPixels(left), toPixels(top));
    widget->adjustSize();
}

// Shrinks a control's font until the text fits the width in pixels: the layouts were
// measured with a narrower font than most platforms have.
inline void shrinkToFit(QWidget *widget, const QString &text, int widthPixels)
{
    constexpr qreal SmallestPointSize = 6;
    QFont font = widget->font();
    while (QFontMetrics(font).horizontalAdvance(text) > widthPixels && font.pointSizeF() > SmallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    widget->setFont(font);
}

// Every window opens centred on the screen.
inline void centreOnScreen(QWidget *window)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(window->screen()->availableGeometry().center());
    window->move(frame.topLeft());
}

// A one-pixel horizontal line from x1 to x2 at y.
inline QFrame *addLine(QWidget *parent, int x1, int x2, int y, const QColor &color)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    line->setGeometry(toPixels(x1), toPixels(y), toPixels(x2 - x1), 1);
    return line;
}

// The etched rule of the layouts: a light grey line over a line of a system colour.
inline void addRule(QWidget *parent, int x1, int x2, int y1, int y2, QPalette::ColorRole lowerRole)
{
    addLine(parent, x1, x2, y1, QColor(0xC0, 0xC0, 0xC0));
    addLine(parent, x1, x2, y2, parent->palette().color(lowerRole));
}

// A box the user can select and copy from but not change, on a light grey background.
inline void lock(QLineEdit *box)
{
    box->setReadOnly(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    box->setPalette(palette);
}

} // namespace Twips
