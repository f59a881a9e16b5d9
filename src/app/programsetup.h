#pragma once

#include "app/assets.h"

#include <QApplication>
#include <QFont>

// What the program sets up around its QApplication; the screenshot tool and the window
// probe do the same, so that they show and measure the program as it runs.

// Before the QApplication exists. The mascot sends a small picture to the X server ten
// times a second; through shared memory each of those waits for the server, which costs
// more than sending the few pixels over the connection. A user's own choice stands.
inline void prepareDisplayConnection()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

// After: the layouts are measured for an 8-point dialog font (the platform's family is
// kept), and every window, the item browser's included, shows the program's icon.
inline void applyProgramLook()
{
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    QApplication::setWindowIcon(appIcon());
}
