#pragma once

#include "app/widgetgeometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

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
inline QLabel *label(QWidget *parent, const QString &name, const QString &text, int left, int top)
{
    auto *label = make<QLabel>(parent, name);
    label->setText(text);
    Twips::placeAt(label, left, top);
    return label;
}

// No button of the program is a default button: Enter in a box presses nothing.
inline QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = make<QPushButton>(parent, name);
    button->setText(text);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

inline QPushButton *button(QWidget *parent, const QString &name, const QString &text, int left, int top,
                           int width, int height)
{
    QPushButton *made = button(parent, name, text);
    Twips::place(made, left, top, width, height);
    return made;
}

// A box the user can select and copy from but not change.
inline QLineEdit *lockedBox(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *box = make<QLineEdit>(parent, name);
    Twips::lock(box);
    Twips::place(box, left, top, width, height);
    return box;
}

} // namespace Controls
