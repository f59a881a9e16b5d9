#pragma once

#include "rows/databasereader.h"

#include <QString>

#include <optional>

class ListStore;

// The monster database read and loaded on a worker thread from the start of the program,
// while Qt starts up and builds the main window; the window's load takes it when it asks
// for the same file in the same code page, and loads the file itself otherwise.
namespace MonsterPreload {

// Starts loading the file. Call it at most once, before the window loads.
void start(const QString &path, const QString &encodingName);
// Starts loading the file the options or an existing configuration name; nothing when the
// configuration is missing (its defaults are written by the window's load) or says nothing.
void startNamed(const QString &databaseFile, const QString &encodingName);

// Waits for the load of that file in that code page, if it was started, and gives its rows
// to the list (only when it went well); nothing when no such load was started. What was
// started for another file is dropped.
std::optional<General::LoadResult> take(const QString &path, const QString &encodingName, ListStore &list);

} // namespace MonsterPreload
