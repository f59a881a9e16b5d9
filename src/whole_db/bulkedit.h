#pragma once

#include "rows/rowedit.h"

#include <QString>

#include <vector>

class ListStore;
class Progress;

// One change made to a field over many rows at once.
struct BulkChange {
    enum class Kind { Set, Add, Multiply, Replace };

    Kind kind = Kind::Set;
    int column = 0;
    QString text;                               // Set: the field's new text; Replace: the text put in
    QString find;                               // Replace: the text looked for
    double operand = 0;                         // Add, Multiply
    Qt::CaseSensitivity cs = Qt::CaseSensitive; // Replace
};

// What a bulk change makes: one edit of every changed row, how many rows it changes, how
// many cells it left alone because they hold no number (Add and Multiply), or why it
// cannot be made at all.
struct BulkResult {
    RowEdit edit;
    qsizetype changedRows = 0;
    qsizetype skippedCells = 0;
    QString error;
    bool cancelled = false; // then it makes no edit

    bool ok() const { return error.isEmpty(); }
};

// The change over the rows (1-based, in order). Each changed field is written as the
// editor's Okay writes a box: the bytes of the field that the change leaves as they were
// keep their bytes; the rest of the row keeps its bytes, its comment lines and its line
// end. A field beyond a short row's end makes the row a full record, as Okay does. Add
// and Multiply round to a whole number, halves away from zero, and keep the blanks around
// the number. Text that holds a comma or a line break, or that the code page cannot
// store, makes no edit; error says which field. The work is told to the progress, which
// may cancel it.
BulkResult bulkEdit(ListStore &list, const std::vector<qsizetype> &rows, const BulkChange &change,
                    const QString &fieldName, Progress *progress = nullptr);
