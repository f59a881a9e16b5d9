#include "app/frmmain.h"
#include "widgets/programsetup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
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
