#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures compiled into the program (assets/assets.qrc, drawn by
// assets/make_art.py). A picture that cannot be read is a broken build: the program
// stops with the picture's resource path and the reason.

// The application icon in all its sizes, 16 to 256 pixels; every window shows it.
QIcon appIcon();

// Mascot frame n, 0 to 7: 40 x 35 pixels, transparent around the figure.
QPixmap mascotFrame(int n);
