#include "widgets/programsetup.h"

#include "widgets/assets.h"

#include <QApplication>
#include <QFont>

void applyProgramLook()
{
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    QApplication::setWindowIcon(appIcon());
}
