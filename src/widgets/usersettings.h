#pragma once

#include <QSettings>

#include <memory>

// What the user arranges (window sizes, column widths, recent files, choices), kept in
// Qt's settings in the user's configuration folder, never in "configration.cfg".
std::unique_ptr<QSettings> userSettings();
