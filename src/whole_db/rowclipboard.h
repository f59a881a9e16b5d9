#pragma once

#include "rows/rowedit.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class ListStore;
class QMimeData;
class TextCodec;

// Rows copied as the lines of their file and pasted back as new rows, into the same list
// or another one.
namespace RowClipboard {

// The lines' bytes as the file holds them, and the name of that file's code page.
inline constexpr char LinesMimeType[] = "application/x-zorvane-record-lines";
inline constexpr char CodePageMimeType[] = "application/x-zorvane-code-page";

// The rows (1-based, in order) as their lines, each with its own line end (the list's
// for a row that had none): the bytes a save writes for them, without their comment lines.
QByteArray linesOf(const ListStore &list, const std::vector<qsizetype> &rows);

// The records of pasted lines, each a line without its line end. Empty and comment lines
// are passed over; any other line must be a record of exactly fieldCount fields whose ID
// is a whole number, or error names the first line that is not and why.
struct Records {
    std::vector<QByteArray> lines;
    QString error;
};
Records readRecords(QByteArrayView bytes, int fieldCount);

// The rows for the clipboard: their lines' bytes with the name of their code page, and
// the lines as text for other programs.
QMimeData *mimeDataOf(const ListStore &list, const std::vector<qsizetype> &rows);
// What the clipboard holds, as records of a list of that code page and field count: our
// own lines (in another file's code page they are written in this one's), or else text.
Records recordsFrom(const QMimeData &data, const TextCodec &codec, int fieldCount);

// Bytes of one code page in another; the same bytes when both are the same page, nothing
// when a character has no place in the other page.
std::optional<QByteArray> recoded(QByteArrayView bytes, const TextCodec &from, const TextCodec &to);

// What to do with a pasted record whose ID the list, or a record pasted before it,
// already has: paste it with a new ID (one above the largest), put it in place of the
// list's row of that ID, or leave it out.
enum class Clash { KeepBoth, Replace, Skip };

// How many of the records have an ID that a row of the list or an earlier record has.
qsizetype clashCount(const ListStore &list, const Records &records);

struct Paste {
    RowEdit edit;
    qsizetype added = 0;
    qsizetype replaced = 0;
    qsizetype skipped = 0;
    qsizetype renumbered = 0;
};
// The edit that inserts the records as new rows after row `after` (0: before the first
// row), in their order, their bytes as they came. A replaced row keeps its place, its
// comment lines and its line end. A record whose ID an earlier record of the same paste
// has is renumbered with KeepBoth and left out otherwise.
Paste pasteEdit(ListStore &list, qsizetype after, const Records &records, Clash clash);

} // namespace RowClipboard
