#pragma once

#include <QString>

class ListStore;
class QIODevice;

namespace General {

struct SaveResult {
    bool ok = false;
    QString error; // names the file and the reason when !ok
};

// Writes every row as one line, in list order: the text, then each sub-item, joined by
// commas, then the surplus text a longer line held; a row without sub-items gives its text
// and one comma. Every line ends with CR LF. Nothing is padded, quoted or checked.
bool WriteMonsterDatabase(QIODevice &device, const ListStore &list, QString *reason);

// Replaces the file through a temporary file renamed over it on success, so a failure
// leaves what was on disk as it was. A symbolic link keeps pointing where it did and
// its target receives the content.
SaveResult SaveMonsterDatabase(const QString &fileName, const ListStore &list);

} // namespace General
