/*
 * Builds one change to a single column over the given rows and hands it back as one RowEdit,
 * together with its counts or the reason it was refused. For each row, run asks newCell for the
 * new bytes, which come from arithmetic or textEdit by the kind of change, and changedRow then
 * makes the stored row around them. A cell that cannot be computed is only counted and passed
 * over, whereas an error ends the whole run without an edit. The steps share m_result, which run
 * moves out at its end, so an editor serves one run.
 */
#include "whole_db/bulkedit.h"

#include "editor/fieldedit.h"
#include "progress/progress.h"
#include "rows/liststore.h"
#include "rows/rowsort.h"
#include "whole_db/linefields.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Rows between two looks at the progress.
constexpr size_t ProgressStep = 4096;

bool isAscii(QByteArrayView bytes)
{
    // The cast matters where char is signed: there a byte such as 0xE9 is negative and would pass
    // as ASCII.
    for (char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

// A comma would end the field and a line break the record, shifting whatever follows in the line.
bool breaksTheLine(QStringView text)
{
    return text.contains(u',') || text.contains(u'\n') || text.contains(u'\r');
}

// Where the number of a cell lies, blanks and tabs around it left out.
struct NumberSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// A cell of a blank, "12" and a tab gives 1 to 3; a cell of blanks alone gives an empty span at
// its end.
NumberSpan numberSpan(QByteArrayView cell)
{
    NumberSpan span{0, cell.size()};
    while (span.begin < span.end && (cell[span.begin] == ' ' || cell[span.begin] == '\t'))
        ++span.begin;
    while (span.end > span.begin && (cell[span.end - 1] == ' ' || cell[span.end - 1] == '\t'))
        --span.end;
    return span;
}

std::optional<qint64> computed(qint64 number, const BulkChange &change)
{
    const long double value = change.kind == BulkChange::Kind::Add ? (long double)number + change.operand
                                                                   : (long double)number * change.operand;
    // Halves go away from zero: 5 times 0.5 becomes 3, and -5 times 0.5 becomes -3.
    const long double rounded = std::round(value);
    // Casting a value outside qint64 is undefined, so it is refused first. The test is >= because
    // the maximum rounds up to 2^63 where long double is no wider than double.
    if (!std::isfinite(rounded) || std::fabs(rounded) >= (long double)std::numeric_limits<qint64>::max())
        return std::nullopt;
    return qint64(rounded);
}

class BulkEditor
{
public:
    BulkEditor(ListStore &list, const BulkChange &change, const QString &fieldName)
        : m_list(list)
        , m_change(change)
        , m_fieldName(fieldName)
    {
    }

    BulkResult run(const std::vector<qsizetype> &rows, Progress *progress);

private:
    // The cell's new bytes; nullopt when it stays as it is.
    std::optional<QByteArray> newCell(QByteArrayView cell);
    std::optional<QByteArray> arithmetic(QByteArrayView cell);
    std::optional<QByteArray> textEdit(QByteArrayView cell, const QString &text);
    StoredRow changedRow(qsizetype row, QByteArrayView cell, QByteArrayView bytes, QList<QByteArrayView> &fields);
    QString refusal(const char *why) const { return QCoreApplication::translate("BulkEdit", why).arg(m_fieldName); }

    ListStore &m_list;
    const BulkChange &m_change;
    const QString &m_fieldName;
    BulkResult m_result;
};

std::optional<QByteArray> BulkEditor::arithmetic(QByteArrayView cell)
{
    const NumberSpan span = numberSpan(cell);
    const std::optional<qint64> number = wholeNumber(cell);
    const std::optional<qint64> value = number ? computed(*number, m_change) : std::nullopt;
    // Text that is no whole number, or a result out of range, leaves the cell alone without
    // setting an error, so the run goes on.
    if (!value) {
        ++m_result.skippedCells;
        return std::nullopt;
    }
    // The longest qint64 takes 20 characters with its sign, so the conversion always fits.
    char buffer[24];
    const QByteArrayView digits(buffer, std::to_chars(buffer, buffer + sizeof buffer, *value).ptr - buffer);
    // Only the number is exchanged and the blanks around it stay: adding 5 to " 7 " gives " 12 ".
    // ASCII digits can be put straight between the bytes only if the code page agrees with ASCII;
    // otherwise the cell is put together as text and encoded.
    if (isAscii(cell) && m_list.codec().isAsciiCompatible()) {
        QByteArray bytes;
        bytes.reserve(cell.size() - (span.end - span.begin) + digits.size());
        bytes.append(cell.first(span.begin)).append(digits).append(cell.sliced(span.end));
        return bytes;
    }
    const QString text = m_list.codec().decode(cell.first(span.begin))
        + QString::fromLatin1(digits.data(), digits.size()) + m_list.codec().decode(cell.sliced(span.end));
    return textEdit(cell, text);
}

std::optional<QByteArray> BulkEditor::textEdit(QByteArrayView cell, const QString &text)
{
    const std::optional<QByteArray> bytes =
        FieldEdit::bytesFor(FieldEdit::show(cell, m_list.codec()), text, m_list.codec());
    if (!bytes) {
        // Setting the error, not the empty return, is what makes run give up.
        m_result.error = refusal("%1 cannot hold a character of this text in the file's code page.");
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> BulkEditor::newCell(QByteArrayView cell)
{
    switch (m_change.kind) {
    case BulkChange::Kind::Add:
    case BulkChange::Kind::Multiply:
        return arithmetic(cell);
    case BulkChange::Kind::Set:
        return textEdit(cell, m_change.text);
    case BulkChange::Kind::Replace: {
        const QString before = m_list.codec().decode(cell);
        QString after = before;
        after.replace(m_change.find, m_change.text, m_change.cs);
        // A cell without the sought text is left before any encoding, so it can't cause a refusal.
        if (after == before)
            return std::nullopt;
        return textEdit(cell, after);
    }
    }
    return std::nullopt;
}

// The row with the field's new bytes: spliced into its line where the line holds the
// field; else the row's fields anew, a field beyond a short row making it a full record.
StoredRow BulkEditor::changedRow(qsizetype row, QByteArrayView cell, QByteArrayView bytes,
                                 QList<QByteArrayView> &fields)
{
    const StoredRow stored = m_list.storedRow(row);
    const int column = m_change.column;
    // A cell that holds bytes lies in the line; an empty one may lie past its end.
    const bool inLine = !cell.isEmpty() || column <= m_list.subItemCount(row);
    // subItemCount leaves out the first field: with 3, columns 0 to 3 lie in the line.
    if ((stored.isEdited() || !stored.isPadded()) && inLine)
        return m_list.rowWithCell(row, column, bytes);
    splitLine(m_list.line(row), m_list.subItemCount(row) + 1, fields);
    // Added fields are empty, and qMax keeps those of a row longer than the column count. Changing
    // column 6 of a 4-field row in a 10-column list gives 10 fields, with 4 and 5 empty.
    fields.resize(qMax(fields.size(), qsizetype(m_list.columnCount())));
    fields[column] = bytes;
    return m_list.rowWithFields(row, fields);
}

BulkResult BulkEditor::run(const std::vector<qsizetype> &rows, Progress *progress)
{
    const bool writesText = m_change.kind == BulkChange::Kind::Set || m_change.kind == BulkChange::Kind::Replace;
    if (writesText && breaksTheLine(m_change.text)) {
        m_result.error = refusal("%1 cannot hold a comma or a line break.");
        return std::move(m_result);
    }
    // Replacing an empty string would insert the new text around every character.
    if (m_change.kind == BulkChange::Kind::Replace && m_change.find.isEmpty()) {
        m_result.error = refusal("Say what to find in %1.");
        return std::move(m_result);
    }
    std::vector<RowEdit::Splice> splices;
    // Kept outside the loop so that changedRow can reuse its storage from row to row.
    QList<QByteArrayView> fields;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Looks at i = 0, 4096, 8192 and so on. Cancelling drops the splices gathered so far, so
        // no partial edit comes back.
        if (progress && i % ProgressStep == 0) {
            progress->advance(qint64(i), qint64(rows.size()));
            if (progress->isCancelled()) {
                m_result.cancelled = true;
                return std::move(m_result);
            }
        }
        const qsizetype row = rows[i];
        const QByteArrayView cell = m_list.cell(row, m_change.column);
        const std::optional<QByteArray> bytes = newCell(cell);
        if (!m_result.ok())
            return std::move(m_result);
        // Setting "5" where "5" already stands makes no splice and does not count as a changed
        // row.
        if (!bytes || *bytes == cell)
            continue;
        RowEdit::Splice splice;
        // Rows count from 1, splices from 0. One row goes out and one comes in, so the positions
        // of other rows hold.
        splice.at = row - 1;
        splice.removed.push_back(m_list.storedRow(row));
        splice.inserted.push_back(changedRow(row, cell, *bytes, fields));
        splices.push_back(std::move(splice));
    }
    // Counted before the splices are moved away.
    m_result.changedRows = qsizetype(splices.size());
    m_result.edit = RowEdit::ofSplices(std::move(splices));
    return std::move(m_result);
}

} // namespace

BulkResult bulkEdit(ListStore &list, const std::vector<qsizetype> &rows, const BulkChange &change,
                    const QString &fieldName, Progress *progress)
{
    // The editor keeps references to its arguments, which outlive it because it is gone when this
    // statement ends.
    return BulkEditor(list, change, fieldName).run(rows, progress);
}
