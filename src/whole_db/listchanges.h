#pragma once

#include <QString>

#include <vector>

class ListStore;

// What changed in a list against the file as it was loaded (or last saved), row by row:
// rows are paired by their ID, in order where several have the same one.
namespace ListChanges {

struct FieldChange {
    int column = 0;
    QString before;
    QString after;
};

struct Change {
    enum class Kind { Edited, Added, Deleted };
    Kind kind = Kind::Edited;
    qsizetype row = 0;       // in the list now; 0 for a deleted row
    qsizetype loadedRow = 0; // in the file as loaded; 0 for an added row
    QString id;
    std::vector<FieldChange> fields; // an edited row's changed fields, in column order
};

// Edited and added rows in the list's order, then the deleted rows in the file's. A row
// that only moved is no change here.
std::vector<Change> between(const ListStore &loaded, const ListStore &current);

// How each row of the list (index row - 1) stands against the file: as loaded, edited,
// added, or moved (it no longer follows the rows it followed in the file).
enum class Mark : quint8 { None, Edited, Added, Moved };
std::vector<Mark> marks(const ListStore &loaded, const ListStore &current);

} // namespace ListChanges
