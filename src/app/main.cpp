#include "app/frmmain.h"
#include "app/programsetup.h"
#include "monster_db/safesave.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    SafeSave::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane"));
    QApplication::setDesktopFileName(QStringLiteral("zorvane"));
    applyProgramLook();

    frmMain window;
    if (!window.Form_Load())
        return 1;
    window.show();
    return app.exec();
}
