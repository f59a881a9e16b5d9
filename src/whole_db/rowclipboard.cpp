/*
 * Carries monster rows to and from the clipboard and plans how pasted ones enter a list. Copying
 * goes through linesOf() and mimeDataOf(); pasting goes through recordsFrom(), which brings the
 * bytes into the list's code page and has readRecords() check them. clashCount() and pasteEdit()
 * both take their view of used IDs from takenIds(), so the count and the edit agree on what a
 * clash is. pasteEdit() returns the edit for the caller to apply.
 */
#include "whole_db/rowclipboard.h"

#include "codepages/textcodec.h"
#include "rows/liststore.h"
#include "rows/rowsort.h"
#include "whole_db/linefields.h"

#include <QCoreApplication>
#include <QMimeData>

#include <algorithm>
#include <map>

namespace RowClipboard {
namespace {

// Records from readRecords() have passed its whole number check, so the 0 is a mere fallback for
// them.
qint64 idOf(QByteArrayView line)
{
    const qsizetype comma = line.indexOf(',');
    return wholeNumber(comma < 0 ? line : line.first(comma)).value_or(0);
}

QString notARecord(qsizetype lineNumber, const QString &why)
{
    return QCoreApplication::translate("RowClipboard", "Line %1 of the pasted text is not a monster record: %2")
        .arg(lineNumber)
        .arg(why);
}

// Where each record's ID is already taken: the first row of the list with it, or a
// record before it; and the largest ID of the list.
struct Taken {
    std::vector<qsizetype> row;  // of the list, 0 for none
    std::vector<bool> byEarlier; // by an earlier record of the paste
    qint64 largest = 0;
};

Taken takenIds(const ListStore &list, const Records &records)
{
    Taken taken;
    const size_t n = records.lines.size();
    taken.row.assign(n, 0);
    taken.byEarlier.assign(n, false);
    // The records' IDs sorted with their index, so that each row is looked up in few steps.
    std::vector<std::pair<qint64, size_t>> ids;
    ids.reserve(n);
    for (size_t i = 0; i < n; ++i)
        ids.emplace_back(idOf(records.lines[i]), i);
    // Stable, so that of several records with one ID the first in the paste stays first and the
    // loop below marks just the later ones. IDs 7, 5, 7 sort to 5, 7, 7, and the third record is
    // marked.
    std::stable_sort(ids.begin(), ids.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < ids.size(); ++i)
        if (ids[i].first == ids[i - 1].first)
            taken.byEarlier[ids[i].second] = true;
    if (ids.empty())
        return taken;
    // The span of the pasted IDs lets rows outside it skip the search.
    const qint64 lowest = ids.front().first;
    const qint64 highest = ids.back().first;
    qint64 largest = std::numeric_limits<qint64>::min();
    list.forEachCell(0, 1, list.count(), [&](qsizetype row, QByteArrayView cell) {
        // A cell that is no whole number can neither clash nor raise the largest ID.
        const std::optional<qint64> id = wholeNumber(cell);
        if (!id)
            return true;
        largest = std::max(largest, *id);
        if (*id < lowest || *id > highest)
            return true;
        auto found = std::lower_bound(ids.begin(), ids.end(), *id,
                                      [](const auto &entry, qint64 value) { return entry.first < value; });
        // Several records may share this ID, and all of them get the row. The test for 0 keeps the
        // first row found when the list itself repeats an ID.
        for (; found != ids.end() && found->first == *id; ++found)
            if (taken.row[found->second] == 0)
                taken.row[found->second] = row;
        return true;
    });
    // Without a numeric ID in the list, counting starts from 1000. The pasted IDs are included
    // next, so that a new number meets none of them either: a list up to 1200 and a paste up to
    // 1300 make 1301 the first new ID.
    taken.largest = list.count() > 0 && largest != std::numeric_limits<qint64>::min() ? largest : 1000;
    for (const auto &entry : ids)
        taken.largest = std::max(taken.largest, entry.first);
    return taken;
}

// Creates the splice at first use and returns the same one afterwards, so a replaced row and added
// rows at one place share a splice.
RowEdit::Splice &spliceAt(std::map<qsizetype, RowEdit::Splice> &splices, qsizetype at)
{
    RowEdit::Splice &splice = splices[at];
    splice.at = at;
    return splice;
}

} // namespace

QByteArray linesOf(const ListStore &list, const std::vector<qsizetype> &rows)
{
    QByteArray bytes;
    for (qsizetype row : rows) {
        bytes.append(list.line(row));
        // A row without a line end, such as the last of a file, gets the list's default one, or
        // the next copied row would run into it.
        const LineEnd end = list.lineEnd(row);
        bytes.append(lineEndBytes(end == LineEnd::None ? list.defaultLineEnd() : end));
    }
    return bytes;
}

Records readRecords(QByteArrayView bytes, int fieldCount)
{
    Records records;
    qsizetype start = 0;
    qsizetype lineNumber = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QByteArrayView line = bytes.sliced(start, end - start);
        // Blank lines and comments count too, so the number in an error matches the text as
        // pasted.
        ++lineNumber;
        start = end + qsizetype(lineEndBytes(lineEndAt(bytes.sliced(end))).size());
        if (line.isEmpty() || line.startsWith("//"))
            continue;
        // A line with 5 commas has 6 fields. Unlike a short row in a list, a pasted record must
        // have exactly the expected number.
        const qsizetype fields = line.count(',') + 1;
        if (fields != fieldCount) {
            records.error =
                notARecord(lineNumber, QCoreApplication::translate("RowClipboard", "it has %1 fields.").arg(fields));
            // One bad line refuses the whole paste, so the records read before it are dropped.
            records.lines.clear();
            return records;
        }
        if (!wholeNumber(line.first(line.indexOf(',')))) {
            records.error =
                notARecord(lineNumber, QCoreApplication::translate("RowClipboard", "its ID is not a whole number."));
            records.lines.clear();
            return records;
        }
        records.lines.push_back(line.toByteArray());
    }
    return records;
}

// Offers the rows in two ways: as their own bytes with the name of their code page, and as plain
// text for other programs. The object has no parent, so the caller has to pass on or delete it.
QMimeData *mimeDataOf(const ListStore &list, const std::vector<qsizetype> &rows)
{
    const QByteArray lines = linesOf(list, rows);
    auto *data = new QMimeData;
    data->setData(QLatin1StringView(LinesMimeType), lines);
    data->setData(QLatin1StringView(CodePageMimeType), list.codec().name().toUtf8());
    data->setText(list.codec().decode(lines));
    return data;
}

Records recordsFrom(const QMimeData &data, const TextCodec &codec, int fieldCount)
{
    const QString lines = QLatin1StringView(LinesMimeType);
    std::optional<QByteArray> bytes;
    // The program's own format is preferred over the text because it holds the original bytes. The
    // text is used just when that format is absent, not when recoding it fails.
    if (data.hasFormat(lines)) {
        const TextCodec from = TextCodec::forName(QString::fromUtf8(data.data(QLatin1StringView(CodePageMimeType))));
        // An unknown code page name leaves no bytes and so ends in the same error as a character
        // that cannot be stored.
        bytes = from.isValid() ? recoded(data.data(lines), from, codec) : std::nullopt;
    } else {
        bytes = codec.encode(data.text());
    }
    if (!bytes) {
        Records records;
        records.error =
            QCoreApplication::translate("RowClipboard",
                                        "The pasted text holds a character that the file's code page %1 cannot store.")
                .arg(codec.name());
        return records;
    }
    return readRecords(*bytes, fieldCount);
}

std::optional<QByteArray> recoded(QByteArrayView bytes, const TextCodec &from, const TextCodec &to)
{
    // Within one code page the bytes are passed on untouched; going through text could change
    // bytes that do not decode cleanly.
    if (from.name() == to.name())
        return bytes.toByteArray();
    return to.encode(from.decode(bytes));
}

qsizetype clashCount(const ListStore &list, const Records &records)
{
    const Taken taken = takenIds(list, records);
    qsizetype count = 0;
    // A record counts once, even if its ID is both in the list and in an earlier record.
    for (size_t i = 0; i < records.lines.size(); ++i)
        count += taken.row[i] != 0 || taken.byEarlier[i];
    return count;
}

// Adds the new rows after the row numbered by after, 0 meaning before the first, and puts
// replacements where the old rows stand. Each record ends up skipped, replaced or added; a
// renumbered one is counted as added as well.
Paste pasteEdit(ListStore &list, qsizetype after, const Records &records, Clash clash)
{
    Paste paste;
    Taken taken = takenIds(list, records);
    std::map<qsizetype, RowEdit::Splice> splices;
    std::vector<StoredRow> inserted;
    inserted.reserve(records.lines.size());
    for (size_t i = 0; i < records.lines.size(); ++i) {
        const QByteArray &line = records.lines[i];
        const bool clashes = taken.row[i] != 0 || taken.byEarlier[i];
        // Under Replace a repeated ID within the paste is skipped, so a row is replaced at most
        // once, by the first record with its ID.
        if (clashes && (clash == Clash::Skip || (clash == Clash::Replace && taken.byEarlier[i]))) {
            ++paste.skipped;
            continue;
        }
        QList<QByteArrayView> fields = fieldsOfLine(line);
        if (clashes && clash == Clash::Replace) {
            // A splice is placed by the number of rows before it, so row 5 is replaced at 4.
            RowEdit::Splice &splice = spliceAt(splices, taken.row[i] - 1);
            splice.removed.push_back(list.storedRow(taken.row[i]));
            splice.inserted.push_back(list.rowWithFields(taken.row[i], fields));
            ++paste.replaced;
            continue;
        }
        // Declared outside the branch because fields[0] views its bytes until newRow() has used
        // them.
        QByteArray newId;
        if (clashes) {
            // Skip and Replace were dealt with above, so this clash is solved by a new number. The
            // largest ID covers list and paste and grows with each use, so no number is given
            // twice.
            newId = QByteArray::number(++taken.largest);
            fields[0] = newId;
            ++paste.renumbered;
        }
        inserted.push_back(list.newRow(fields));
        ++paste.added;
    }
    // With after at 4 and row 5 replaced, both fall on the splice at 4: it removes row 5 and
    // inserts the new rows followed by the replacement.
    if (!inserted.empty()) {
        // Before a replaced row at the same place, whose run must end with that row.
        RowEdit::Splice &splice = spliceAt(splices, after);
        splice.inserted.insert(splice.inserted.begin(), inserted.begin(), inserted.end());
    }
    // The map hands out the splices by rising position, whatever order the records came in.
    // Positions refer to the list as it is before the edit.
    std::vector<RowEdit::Splice> ordered;
    ordered.reserve(splices.size());
    for (auto &[at, splice] : splices)
        ordered.push_back(std::move(splice));
    paste.edit = RowEdit::ofSplices(std::move(ordered));
    return paste;
}

} // namespace RowClipboard
