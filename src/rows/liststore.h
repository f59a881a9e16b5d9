#pragma once

#include "codepages/textcodec.h"
#include "rows/rowblock.h"
#include "rows/rowedit.h"
#include "rows/storedrow.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>

#include <vector>

// The rows of a report-style list: row text (column 0) and sub-items (columns 1 and up).
// Rows are numbered from 1; 0 means no row. A row carries only the
// sub-items that were set. Cells are kept as the exact bytes of the file they came from
// and turned into text by the list's code page; so are the lines between the records
// (comments, empty lines) and each line's end, so that an unedited list is written back
// as the file it came from.
class ListStore : public QObject
{
    Q_OBJECT

public:
    explicit ListStore(int columnCount, QObject *parent = nullptr);

    int columnCount() const { return m_columnCount; }

    // No rows, no lines around them.
    void clear();
    // Appends the rows of a loader in one step.
    void add(RowBlock &&block);
    // Replaces the rows, the code page, the column count and all by those of other, which is
    // left empty with this list's column count: a list loaded apart takes the place of this
    // one only once loading went well, in the record layout it was loaded in.
    void take(ListStore &other);
    // The number of rows.
    qsizetype count() const { return qsizetype(m_rows.size()); }

    // The row's text: its first field.
    QByteArrayView text(qsizetype row) const { return cell(row, 0); }
    // Sub-item j, j >= 1: empty for a sub-item the row does not carry.
    QByteArrayView subItem(qsizetype row, int j) const { return cell(row, j); }
    // How many sub-items the row carries.
    int subItemCount(qsizetype row) const;
    bool hasSubItems(qsizetype row) const;

    // Column 0 is the text, columns from 1 the sub-items.
    QByteArrayView cell(qsizetype row, int column) const
    {
        Q_ASSERT(row >= 1 && row <= count());
        return cellOf(m_rows[size_t(row - 1)], m_file.constData(), column);
    }
    // Calls visit(row, cell) with the cell of the column in each row from first to last,
    // in order, until it returns false: the walk of a search.
    template<typename Visit>
    void forEachCell(int column, qsizetype first, qsizetype last, Visit visit) const
    {
        Q_ASSERT(first >= 1 && last <= count());
        const StoredRow *const rows = m_rows.data();
        const char *const file = m_file.constData();
        for (qsizetype row = first; row <= last; ++row)
            if (!visit(row, cellOf(rows[row - 1], file, column)))
                return;
    }
    // The row's fields: its text, then each sub-item it carries.
    QList<QByteArrayView> fields(qsizetype row) const;
    // Text after the last column's field that a longer line held; written back on save.
    QByteArrayView surplus(qsizetype row) const;
    // The row's bytes as one line: its fields joined by commas, surplus included.
    QByteArrayView line(qsizetype row) const;

    // What the file held around the records, kept to be written back: the lines before
    // the row that belong to it (comments and empty lines since the record before), the
    // row's own line end, the lines before the first record and those after the last.
    QByteArrayView lead(qsizetype row) const;
    LineEnd lineEnd(qsizetype row) const { return m_rows[size_t(row - 1)].lineEnd; }
    QByteArrayView head() const { return m_head; }
    QByteArrayView tail() const { return m_tail; }
    // The line end of new lines: the file's first, or CR LF.
    LineEnd defaultLineEnd() const { return m_lineEnd; }
    // True for a row that the writer writes from its fields; false for one still as it
    // was read, which is written as its line was.
    bool isEdited(qsizetype row) const { return m_rows[size_t(row - 1)].isEdited(); }
    // The row's lead, line and line end as one run of the bytes of the file it was read
    // from, for a row still as it was read there; empty for any other row. The runs of rows
    // that kept their order follow each other, so that a save can write them in one go.
    QByteArrayView bytesAsRead(qsizetype row) const;

    // Edits that can be undone. A row as stored, kept whole; a new row of the given fields
    // (edited, with the list's line end and no lead); row n with new fields (its lead and
    // line end kept).
    StoredRow storedRow(qsizetype row) const { return m_rows[size_t(row - 1)]; }
    StoredRow newRow(const QList<QByteArrayView> &fields);
    StoredRow rowWithFields(qsizetype row, const QList<QByteArrayView> &fields);
    // Row n with one field's bytes replaced, the rest of its line as it is: one copy of the
    // line, where rowWithFields splits and joins it. The row must carry the field, in its
    // line (a padded row read from a file lacks the commas of the fields it pads).
    StoredRow rowWithCell(qsizetype row, int column, QByteArrayView bytes);
    // The rows made between the two calls live apart from the rows made before, so that a
    // worker thread can make them while the list's own thread only reads the list; they
    // join the list (kept) or are forgotten on the list's own thread, before an edit that
    // holds them is applied.
    void beginDetachedRows();
    void endDetachedRows(bool keep);
    // The edit that takes out the rows (1-based, any order): the lines before each go to
    // the next row that stays, or after the last row.
    RowEdit removal(QList<qsizetype> rows);
    // The edit that gives row n the fields, its lead and line end kept.
    RowEdit replacement(qsizetype row, const QList<QByteArrayView> &fields);
    // Applies the edit and turns it into the one that undoes it. Rows the edit replaced are
    // told as changed too.
    void apply(RowEdit &edit);

    // The cell as characters of the list's code page.
    QString cellText(qsizetype row, int column) const;
    const TextCodec &codec() const { return m_codec; }
    void setCodec(const TextCodec &codec);

Q_SIGNALS:
    void aboutToClear();
    void cleared();
    void rowsAppended(qsizetype first, qsizetype last);
    void rowsChanged(qsizetype first, qsizetype last);
    // Around an applied edit: where its rows go. Between the two the rows are changing.
    void aboutToEdit(const RowMap &map);
    void edited(const RowMap &map);

private:
    // A row that does not lie in the file: its lead and line, and for an edited row where
    // its fields start.
    struct PoolRow {
        QByteArray lead;
        QByteArray line;
        std::vector<quint32> bounds; // edited: start of each field after the first
        quint32 valueEnd = 0;        // edited: end of the last field
    };

    const char *lineStart(const StoredRow &row) const
    {
        return row.inPool() ? m_pool[row.start].line.constData() : m_file.constData() + row.start;
    }
    // Searches read the first columns of every row: those of a loaded row that are
    // followed by another field need no scanning.
    QByteArrayView cellOf(const StoredRow &r, const char *file, int column) const
    {
        if (!r.isEdited() && column >= 0 && column < int(r.head.size())) {
            const quint32 begin = column == 0 ? 0 : r.head[size_t(column - 1)];
            const quint32 next = r.head[size_t(column)];
            if ((column == 0 || begin != StoredRow::NoField) && begin != StoredRow::Far && next != StoredRow::NoField
                && next != StoredRow::Far) {
                const char *line = r.inPool() ? m_pool[r.start].line.constData() : file + r.start;
                return QByteArrayView(line + begin, qsizetype(next - 1 - begin));
            }
        }
        return anyCell(r, column);
    }
    const StoredRow &rowAt(qsizetype row) const;
    int fieldCount(const StoredRow &row) const;
    QByteArrayView anyCell(const StoredRow &row, int column) const;
    QByteArrayView surplusOf(const StoredRow &row) const;
    QByteArrayView leadOf(const StoredRow &row) const;
    StoredRow pooled(PoolRow &&poolRow, const StoredRow &like);
    StoredRow withLead(const StoredRow &row, const QByteArray &lead);
    void applySplices(RowEdit &edit);
    void applyOrder(RowEdit &edit);

    int m_columnCount;
    QByteArray m_file;
    std::vector<StoredRow> m_rows;
    // Rows made after loading, kept until the list is cleared so that every edit can be
    // undone: a StoredRow of the pool stays valid as long as the list's rows.
    std::vector<PoolRow> m_pool;
    // Rows made since beginDetachedRows, to follow those of the pool.
    std::vector<PoolRow> m_detached;
    bool m_detaching = false;
    QByteArray m_head;
    QByteArray m_tail;
    LineEnd m_lineEnd = LineEnd::CrLf;
    TextCodec m_codec;
};
