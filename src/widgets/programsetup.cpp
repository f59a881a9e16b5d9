/*
 * Takes the font from the QApplication and gives it the icon and focus ring.
 */
#include "widgets/programsetup.h"

#include "widgets/assets.h"
#include "widgets/controls.h"
#include "widgets/focusring.h"

#include <QApplication>
#include <QFont>

void applyProgramLook()
{
    Twips::followFont(QApplication::font());
    QApplication::setWindowIcon(appIcon());
    FocusRing::install();
}
