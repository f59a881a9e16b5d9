#pragma once

#include "monster_db/recordlayout.h"

#include <QList>
#include <QString>
#include <QStringList>

// The record layouts the program knows, and the one the user chose for each file.
namespace LayoutMemory {

// The folder of the user's own layouts: "layouts" beside the configuration file.
QString userLayoutsFolder();

// The built-in layouts, then the user's; one message in *errors for each file of the
// user's that could not be read.
QList<RecordLayout> knownLayouts(QStringList *errors);

// The layout the user chose for the file, empty when none was chosen.
QString chosenFor(const QString &path);
// Remembers the choice for the file; an empty name forgets it.
void remember(const QString &path, const QString &layoutName);

} // namespace LayoutMemory
