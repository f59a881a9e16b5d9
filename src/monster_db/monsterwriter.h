#pragma once

#include "files/safesave.h"

#include <QString>

class ListStore;
class QIODevice;

namespace MonsterWriter {

// Writes the list as the file it came from: the lines before the first record, then each
// row in list order after the comment and empty lines that belong to it, then the lines
// after the last record. A row still as it was read is written as its line was; an edited
// row as its text, then each sub-item, joined by commas, then the surplus text a longer
// line held (a row without sub-items gives its text and one comma). Each line keeps its
// own line end; a new line, or one that had none and is no longer last, gets the file's
// first line end (CR LF when it had none). Nothing is padded, quoted or checked. A failed
// write gives the device's reason.
FileResult write(QIODevice &device, const ListStore &list);

} // namespace MonsterWriter

namespace General {

// Saves the list through SafeSave::write: a failure leaves what was on disk as it was,
// and the file keeps its owner, group, mode and links.
SafeSave::SaveResult SaveMonsterDatabase(const QString &fileName, const ListStore &list);

} // namespace General
