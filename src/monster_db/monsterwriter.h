#pragma once

#include "monster_db/safesave.h"

#include <QString>

class ListStore;
class QIODevice;

namespace General {

// Writes every row as one line, in list order: the text, then each sub-item, joined by
// commas, then the surplus text a longer line held; a row without sub-items gives its text
// and one comma. Every line ends with CR LF. Nothing is padded, quoted or checked.
bool WriteMonsterDatabase(QIODevice &device, const ListStore &list, QString *reason);

// Saves the list through SafeSave::write: a failure leaves what was on disk as it was,
// and the file keeps its owner, group, mode and links.
SaveResult SaveMonsterDatabase(const QString &fileName, const ListStore &list);

} // namespace General
