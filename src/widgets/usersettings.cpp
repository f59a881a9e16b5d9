/*
 * Each call opens the same INI file through a new QSettings the caller owns.
 */
#include "widgets/usersettings.h"

std::unique_ptr<QSettings> userSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zorvane"),
                                       QStringLiteral("Zorvane"));
}
