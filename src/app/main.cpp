#include "app/assets.h"
#include "app/frmmain.h"
#include "app/programfont.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane"));
    QApplication::setDesktopFileName(QStringLiteral("zorvane"));
    applyProgramFont();
    // Every window, the item browser's included, shows the program's icon.
    QApplication::setWindowIcon(appIcon());

    frmMain window;
    if (!window.Form_Load())
        return 1;
    window.show();
    return app.exec();
}
