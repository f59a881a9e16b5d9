#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <optional>

// The platform's conversion of text to a whole number: blanks around the number are
// ignored, an optional sign, decimal digits with an optional fraction that is rounded
// to the nearest whole number, an exact half to the even neighbour. Empty, non-numeric
// and out-of-range text fails. Plain decimal only: no exponent, hexadecimal or grouping.
namespace TextNumber {

std::optional<qint64> toInteger(QByteArrayView text, qint64 minimum, qint64 maximum);

// The ID columns are compared as 32-bit numbers, so that any real ID can be found.
std::optional<qint32> toInt32(QByteArrayView text);
std::optional<qint32> toInt32(QStringView text);
// The 16-bit conversion of item IDs typed into the editor.
std::optional<qint16> toInt16(QStringView text);

} // namespace TextNumber
