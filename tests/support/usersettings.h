#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// The windows keep what the user arranges in the user's settings; a test keeps them in a
// folder of its own, empty at its start, so that tests neither see nor change the real ones.
inline void isolateUserSettings()
{
    static QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

// Forgets what earlier tests of the same run left there.
inline void clearUserSettings()
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zorvane"), QStringLiteral("Zorvane")).clear();
}
