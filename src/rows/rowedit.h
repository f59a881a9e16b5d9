#pragma once

#include "rows/storedrow.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

// Where the rows of a list go in one edit: rows are numbered from 1, 0 means a row the
// edit removes (or, mapped from, a row it adds).
class RowMap
{
public:
    // Rows [at, at + removed) give way to `inserted` new rows; the last rows of the two
    // runs are the same rows, so a replacement (removed == inserted) keeps every row, and
    // a run removed before a row that stays counts as removed.
    struct Run {
        qsizetype at = 0; // 0-based, in the numbering before the edit
        qsizetype removed = 0;
        qsizetype inserted = 0;
    };

    static RowMap ofRuns(std::vector<Run> runs, qsizetype oldCount);
    static RowMap ofOrder(const std::vector<quint32> &order);

    // The row's number after the edit, 0 when the edit removes it.
    qsizetype map(qsizetype oldRow) const;
    qsizetype oldCount() const { return m_oldCount; }
    qsizetype newCount() const { return m_newCount; }

    // The runs of an edit that inserts, removes or replaces rows; empty for a new order.
    const std::vector<Run> &runs() const { return m_runs; }
    bool isReorder() const { return m_newIndex != nullptr; }

private:
    std::vector<Run> m_runs;
    std::shared_ptr<const std::vector<quint32>> m_newIndex; // a new order: old index -> new index
    qsizetype m_oldCount = 0;
    qsizetype m_newCount = 0;
};

// A change to a list's rows that can be undone: it keeps whole the rows it takes out, so
// that undoing gives them back byte for byte. Applying it (ListStore::apply) turns it into
// the edit that undoes it.
class RowEdit
{
public:
    // At 0-based row `at` of the list before the edit, the rows `removed` give way to
    // `inserted`; runs are in row order and do not overlap.
    struct Splice {
        qsizetype at = 0;
        std::vector<StoredRow> removed;
        std::vector<StoredRow> inserted;
    };

    RowEdit() = default;
    // The splices, and the lines after the last record that the list has once applied.
    static RowEdit ofSplices(std::vector<Splice> splices, std::optional<QByteArray> tail = {});
    // One splice: at 0-based row `at`, the rows removed give way to the rows inserted.
    static RowEdit ofSplice(qsizetype at, std::vector<StoredRow> removed, std::vector<StoredRow> inserted);
    // New row i is old row order[i] (0-based); order is a permutation of the rows.
    static RowEdit ofOrder(std::vector<quint32> order);

    bool isEmpty() const { return m_splices.empty() && m_order.empty() && !m_tail; }
    // What applying the edit does to the rows of a list of oldCount rows.
    RowMap map(qsizetype oldCount) const;

private:
    friend class ListStore;

    std::vector<Splice> m_splices;
    std::vector<quint32> m_order;
    std::optional<QByteArray> m_tail;
};
