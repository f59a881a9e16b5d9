#pragma once

#include <QString>

// Whether a code page can hold a database: the file is split at comma, CR and LF bytes,
// so none of them may ever be a byte of another character, and a byte must read the same
// whatever came before it. Pages that shift between character sets (ISO-2022-JP,
// ISO-2022-CN, HZ), that compress text through windows of characters (SCSU, BOCU-1) or that
// group bytes behind a lead byte that may be followed by any byte (LMBCS) fail: a name typed
// in them could forge fields and records.
namespace FieldSafety {

// Probed once for each name, from the page's own encoder and decoder: every character
// of the Basic Multilingual Plane and a sample beyond it is encoded, and every byte, and
// every pair of bytes beyond ASCII, is decoded before a comma and line ends.
bool keepsFieldsApart(const QString &codecName);

} // namespace FieldSafety
