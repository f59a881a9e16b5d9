#pragma once

#include "rows/storedrow.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <vector>

// Rows built by a loader before they join a list: the file's bytes and where each row
// lies in them. Building them apart lets a failed load leave the list untouched. The
// lines that make no row stay where they were: those before a record belong to it (its
// lead), those after the last record are the file's tail.
class RowBlock
{
public:
    RowBlock() = default;
    // The rows of a list of maxFields columns over the file's bytes.
    RowBlock(QByteArray bytes, int maxFields);

    // A record on bytes [begin, end) of the block, the line end left out; the lines since
    // the record before are its lead. Split at commas into at most maxFields fields: with
    // keepSurplus the text from the comma that ends the last field onwards stays with the
    // row, otherwise the row ends at that comma. With padded the row carries maxFields
    // fields however few commas the line has (the missing ones empty).
    void addLine(qsizetype begin, qsizetype end, bool keepSurplus, bool padded = false);

    qsizetype count() const { return qsizetype(m_rows.size()); }
    QByteArrayView bytes() const { return m_bytes; }
    int maxFields() const { return m_maxFields; }
    // The first line end of the file; CR LF for a file without one.
    LineEnd lineEnd() const { return m_lineEnd; }

private:
    friend class ListStore;

    QByteArray m_bytes;
    std::vector<StoredRow> m_rows;
    int m_maxFields = 1;
    qsizetype m_restStart = 0; // where the lines after the last record begin
    LineEnd m_lineEnd = LineEnd::CrLf;
};
