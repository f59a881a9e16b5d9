/*
 * Collects the kinds of line end in a list as bits of one number and names the result: no bit is
 * None, a single bit is that kind, several are Mixed.
 */
#include "rows/lineendstyle.h"

#include "rows/liststore.h"

namespace {

// Adds the line ends of the bytes to the set of kinds seen, one bit a kind.
void noteLineEnds(QByteArrayView bytes, unsigned &seen)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const LineEnd end = lineEndAt(bytes.sliced(i));
        if (end == LineEnd::None)
            continue;
        seen |= 1u << unsigned(end);
        // The loop's own ++i counts for one byte, so a CrLf is stepped over whole and its second
        // byte is not seen again as an Lf.
        i += lineEndBytes(end).size() - 1;
    }
}

} // namespace

LineEndStyle lineEndStyleOf(const ListStore &list)
{
    unsigned seen = 0;
    noteLineEnds(list.head(), seen);
    for (qsizetype row = 1; row <= list.count(); ++row) {
        if (list.lineEnd(row) != LineEnd::None)
            seen |= 1u << unsigned(list.lineEnd(row));
        noteLineEnds(list.lead(row), seen);
    }
    noteLineEnds(list.tail(), seen);
    switch (seen) {
    case 0:
        return LineEndStyle::None;
    case 1u << unsigned(LineEnd::Lf):
        return LineEndStyle::Lf;
    case 1u << unsigned(LineEnd::CrLf):
        return LineEndStyle::CrLf;
    case 1u << unsigned(LineEnd::Cr):
        return LineEndStyle::Cr;
    default:
        return LineEndStyle::Mixed;
    }
}
