#include "widgets/controls.h"

#include <QColor>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace Twips {

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(rect(left, top, width, height));
}

void placeAt(QWidget *widget, int left, int top)
{
    widget->move(toPixels(left), toPixels(top));
    widget->adjustSize();
}

void shrinkToFit(QWidget *widget, const QString &text, int widthPixels)
{
    constexpr qreal SmallestPointSize = 6;
    QFont font = widget->font();
    while (QFontMetrics(font).horizontalAdvance(text) > widthPixels && font.pointSizeF() > SmallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    widget->setFont(font);
}

void centreOnScreen(QWidget *window)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(window->screen()->availableGeometry().center());
    window->move(frame.topLeft());
}

QFrame *addLine(QWidget *parent, int x1, int x2, int y, const QColor &color)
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

void addRule(QWidget *parent, int x1, int x2, int y1, int y2, QPalette::ColorRole lowerRole)
{
    addLine(parent, x1, x2, y1, QColor(0xC0, 0xC0, 0xC0));
    addLine(parent, x1, x2, y2, parent->palette().color(lowerRole));
}

} // namespace Twips

namespace Controls {

QLabel *label(QWidget *parent, const QString &name, const QString &text, int left, int top)
{
    auto *label = make<QLabel>(parent, name);
    label->setText(text);
    Twips::placeAt(label, left, top);
    return label;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = make<QPushButton>(parent, name);
    button->setText(text);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                    int height)
{
    QPushButton *made = button(parent, name, text);
    Twips::place(made, left, top, width, height);
    return made;
}

void lock(QLineEdit *box)
{
    box->setReadOnly(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    box->setPalette(palette);
}

QLineEdit *lockedBox(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *box = make<QLineEdit>(parent, name);
    lock(box);
    Twips::place(box, left, top, width, height);
    return box;
}

} // namespace Controls
