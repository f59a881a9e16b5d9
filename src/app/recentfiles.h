#pragma once

#include <QStringList>

#include <functional>

class QMenu;

// The databases opened last, newest first, kept in the user's settings.
namespace RecentFiles {

constexpr int Kept = 8;

QStringList list();
// Puts the file first, dropping it from further down and the oldest beyond Kept.
void add(const QString &path);
// Fills the menu with the files, numbered, each calling open with its path when chosen.
void fillMenu(QMenu *menu, const std::function<void(const QString &)> &open);

} // namespace RecentFiles
