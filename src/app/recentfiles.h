#pragma once

#include <QStringList>

// The databases opened last, newest first, kept in the user's settings.
namespace RecentFiles {

constexpr int Kept = 8;

QStringList list();
// Puts the file first, dropping it from further down and the oldest beyond Kept.
void add(const QString &path);

} // namespace RecentFiles
