#pragma once

#include <QApplication>
#include <QFont>

// The layouts are measured for an 8-point dialog font; the platform's family is kept.
inline void applyProgramFont()
{
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}
