#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <array>

// How a line ended in its file. Each row keeps its own, so that a file is written back
// with the line ends it had.
enum class LineEnd : quint8 { None, Lf, Cr, CrLf };

// Inline, as both run once a row when loading and saving.
inline QByteArrayView lineEndBytes(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return "\n";
    case LineEnd::Cr:
        return "\r";
    case LineEnd::CrLf:
        return "\r\n";
    case LineEnd::None:
        break;
    }
    return {};
}

// The line end at the start of the bytes: CR LF, CR or LF; None when they start otherwise.
inline LineEnd lineEndAt(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return LineEnd::None;
    if (bytes[0] == '\n')
        return LineEnd::Lf;
    if (bytes[0] != '\r')
        return LineEnd::None;
    return bytes.size() > 1 && bytes[1] == '\n' ? LineEnd::CrLf : LineEnd::Cr;
}

// One row of a list as stored: 20 bytes, so that a file of many short lines needs not
// much more memory than its own size. A row read from a file is a place in the file's
// bytes; a row that was edited, or whose neighbours changed, lives in the list's pool.
struct StoredRow {
    enum Flag : quint8 {
        InPool = 1, // start is an index into the pool, not a place in the file
        Edited = 2, // in the pool with the starts of its fields: written by the writer's rules
        Padded = 4, // carries all of the list's fields however few commas its line has
        CutShort = 8, // its line goes on after its bytes: the row ended at a comma of the line
    };
    // The start of a field after the first that the line does not reach, and one too far
    // into the line for 16 bits, which is found by scanning.
    static constexpr quint16 NoField = 0;
    static constexpr quint16 Far = 0xffff;

    quint32 start = 0;  // the line's first byte in the file, or the row's index in the pool
    quint32 length = 0; // the line's bytes in the file, line end left out (surplus included)
    quint32 lead = 0;   // the bytes just before the line that belong to it: the comment and
                        // empty lines between it and the record before
    std::array<quint16, 3> head{NoField, NoField, NoField}; // starts of fields 1 to 3 in the line
    LineEnd lineEnd = LineEnd::None;
    quint8 flags = 0;

    bool inPool() const { return flags & InPool; }
    bool isEdited() const { return flags & Edited; }
    bool isPadded() const { return flags & Padded; }
    bool isCutShort() const { return flags & CutShort; }
};

static_assert(sizeof(StoredRow) <= 24, "a row index of at most 24 bytes");
