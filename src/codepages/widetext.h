#pragma once

#include <QByteArrayView>
#include <QString>

// Telling a file in UTF-16 or UTF-32 from one in an 8-bit page. Commas and line ends are
// found as bytes, so a file in either would be torn apart by an edit.
namespace WideText {

// "UTF-16" or "UTF-32" when the file is written in it, else empty. Known by a byte order
// mark at the start of the first record (where a save keeps it), or without one by the
// zero bytes across the file's first megabyte: ASCII and Latin-1, which every database
// is full of (digits, commas, line ends), leave a zero at the same place of each of their
// characters, and every comma and line end of such a file is one of those characters.
QString codePageOf(QByteArrayView data);

} // namespace WideText
