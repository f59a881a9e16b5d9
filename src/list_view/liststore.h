#pragma once

#include "list_view/textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <vector>

// Rows built by a loader before they join a list: the file's bytes and where each row's
// fields lie in them. Building them apart lets a failed load leave the list untouched.
class RowBlock
{
public:
    RowBlock() = default;
    explicit RowBlock(QByteArray bytes);

    // A row over bytes [begin, end) of the block, split at commas into at most maxFields
    // fields. With keepSurplus the text from the comma that ends the last field onwards
    // stays with the row; otherwise the row ends at that comma. With padded the row carries
    // maxFields fields however few commas the line has (the missing ones empty).
    void addLine(qsizetype begin, qsizetype end, int maxFields, bool keepSurplus, bool padded = false);
    // A row of the given fields, appended to the block's bytes.
    void addFields(const QList<QByteArrayView> &fields);

    qsizetype count() const { return qsizetype(m_rows.size()); }
    QByteArrayView bytes() const { return m_bytes; }

    static constexpr qsizetype Scanned = -1;
    static constexpr quint32 NoField = 0xffffffffu;

    // A row from a loader is found in its line by scanning for commas when asked: loading
    // then costs little more than reading the file. A row that was edited keeps the starts
    // of its fields in m_bounds.
    struct Row {
        qsizetype start = 0;         // first byte in m_bytes
        qsizetype firstBound = Scanned; // where the starts of fields 1.. lie in m_bounds
        quint32 length = 0;          // the row's bytes, surplus included
        quint32 valueEnd = 0;        // rows with bounds: end of the last field
        int fieldCount = 1;          // rows with bounds: the count; scanned rows: the most
        bool padded = false;         // scanned rows: carries fieldCount fields however few commas
        std::array<quint32, 3> head{NoField, NoField, NoField}; // scanned rows: starts of fields 1 to 3
    };

private:
    friend class ListStore;

    QByteArray m_bytes;
    std::vector<Row> m_rows;
    std::vector<quint32> m_bounds; // start of each field after the first, from the row's start
};

// The rows of a report-style list: row text (column 0), sub-items (columns 1 and up) and
// the selected row. Rows are numbered from 1; 0 means no row. A row carries only the
// sub-items that were set. Cells are kept as the exact bytes of the file they came from
// and turned into text by the list's code page.
class ListStore : public QObject
{
    Q_OBJECT

public:
    explicit ListStore(int columnCount, QObject *parent = nullptr);

    int columnCount() const { return m_columnCount; }

    // ListItems.Clear: no rows and no selected row.
    void clear();
    // ListItems.Add with the text only: appends a row, returns its number.
    qsizetype add(QByteArrayView text);
    // Appends the rows of a loader in one step.
    void add(RowBlock &&block);
    // ListItems.Count
    qsizetype count() const { return m_block.count(); }

    // ListItem.Text
    QByteArrayView text(qsizetype row) const { return cell(row, 0); }
    void setText(qsizetype row, QByteArrayView text) { setCell(row, 0, text); }
    // ListItem.SubItems(j), j >= 1: empty for a sub-item the row does not carry. Setting
    // one beyond the row's count adds the missing ones, empty.
    QByteArrayView subItem(qsizetype row, int j) const { return cell(row, j); }
    void setSubItem(qsizetype row, int j, QByteArrayView text) { setCell(row, j, text); }
    // ListItem.ListSubItems.Count
    int subItemCount(qsizetype row) const;
    bool hasSubItems(qsizetype row) const;

    // Column 0 is the text, columns from 1 the sub-items.
    QByteArrayView cell(qsizetype row, int column) const
    {
        // Searches read the first columns of every row: those of a loaded row that are
        // followed by another field need no scanning.
        Q_ASSERT(row >= 1 && row <= count());
        const RowBlock::Row &r = m_block.m_rows[size_t(row - 1)];
        if (r.firstBound == RowBlock::Scanned && column >= 0 && column < int(r.head.size())) {
            const quint32 begin = column == 0 ? 0 : r.head[size_t(column - 1)];
            const quint32 next = r.head[size_t(column)];
            if (begin != RowBlock::NoField && next != RowBlock::NoField)
                return QByteArrayView(m_block.m_bytes.constData() + r.start + begin, qsizetype(next - 1 - begin));
        }
        return anyCell(r, column);
    }
    void setCell(qsizetype row, int column, QByteArrayView bytes);
    // Replaces the whole row by the given fields: text first, then the sub-items.
    void setFields(qsizetype row, const QList<QByteArray> &fields);
    // Text after the last column's field that a longer line held; written back on save.
    QByteArrayView surplus(qsizetype row) const;
    // The row's bytes as one line: its fields joined by commas, surplus included.
    QByteArrayView line(qsizetype row) const;

    // The cell as characters of the list's code page.
    QString cellText(qsizetype row, int column) const;
    const TextCodec &codec() const { return m_codec; }
    void setCodec(const TextCodec &codec);

    // SelectedItem: the selected row, 0 when none.
    qsizetype selectedRow() const { return m_selected; }
    // ListItem.Selected = True: selects the row in place of the one before.
    void setSelected(qsizetype row);
    // SetFocus: asks the view that shows the list to take the keyboard focus.
    void setFocus();

Q_SIGNALS:
    void aboutToClear();
    void cleared();
    void rowsAppended(qsizetype first, qsizetype last);
    void rowsChanged(qsizetype first, qsizetype last);
    void selectionChanged(qsizetype row);
    void focusRequested();

private:
    const RowBlock::Row &rowAt(qsizetype row) const;
    int fieldCount(const RowBlock::Row &row) const;
    QByteArrayView anyCell(const RowBlock::Row &row, int column) const;
    void rebuildRow(qsizetype row, const QList<QByteArrayView> &fields, QByteArrayView surplus);
    void selectFirstRowOfEmptyList(qsizetype oldCount);

    int m_columnCount;
    RowBlock m_block;
    qsizetype m_selected = 0;
    TextCodec m_codec;
};
