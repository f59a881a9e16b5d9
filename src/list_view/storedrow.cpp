/*
 * Translates between a kind of line end and its bytes, both ways.
 */
#include "list_view/storedrow.h"

QByteArrayView lineEndBytes(LineEnd end)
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

LineEnd lineEndAt(QByteArrayView bytes)
{
    // Tested before the lone CR, which "\r\n" also starts with: it would come back as Cr.
    if (bytes.startsWith("\r\n"))
        return LineEnd::CrLf;
    if (bytes.startsWith('\r'))
        return LineEnd::Cr;
    if (bytes.startsWith('\n'))
        return LineEnd::Lf;
    return LineEnd::None;
}
