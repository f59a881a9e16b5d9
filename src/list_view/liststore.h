#pragma once

#include "list_view/textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>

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
    // stays with the row; otherwise the row ends at that comma. A line of fewer than
    // minFields fields gets empty ones up to that count (they take no bytes of its line).
    void addLine(qsizetype begin, qsizetype end, int maxFields, bool keepSurplus, int minFields = 1);
    // A row of the given fields, appended to the block's bytes.
    void addFields(const QList<QByteArrayView> &fields);

    qsizetype count() const { return qsizetype(m_rows.size()); }
    QByteArrayView bytes() const { return m_bytes; }

private:
    friend class ListStore;

    struct Row {
        qsizetype start = 0;     // first byte in m_bytes
        qsizetype firstBound = 0; // where the starts of fields 1.. lie in m_bounds
        quint32 length = 0;      // the row's bytes, surplus included
        quint32 valueEnd = 0;    // end of the last field: the surplus starts here
        int fieldCount = 1;
    };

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

    // Column 0 is the text, columns from 1 the sub-items.
    QByteArrayView cell(qsizetype row, int column) const;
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
    void rebuildRow(qsizetype row, const QList<QByteArrayView> &fields, QByteArrayView surplus);
    void selectFirstRowOfEmptyList(qsizetype oldCount);

    int m_columnCount;
    RowBlock m_block;
    qsizetype m_selected = 0;
    TextCodec m_codec;
};
