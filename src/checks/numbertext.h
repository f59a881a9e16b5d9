#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Whole numbers as the fields of a database hold them: decimal, or hexadecimal after "0x"
// where the field allows it (the servers read a mode that way, every other number as
// decimal). Blanks around the number are allowed, as the servers skip them. The form a
// number was written in is kept, so that a value chosen in the editor goes back the way
// the field had it.
namespace NumberText {

enum class Base { Decimal, Hex };

// How a number was written.
struct Form {
    Base base = Base::Decimal;
    QByteArray before;        // blanks before the number
    QByteArray after;         // blanks after it
    bool plus = false;        // a "+" before the digits
    int width = 0;            // at least this many digits, leading zeros included
    bool upperPrefix = false; // "0X" rather than "0x"
    bool upperDigits = false; // "ABCDEF" rather than "abcdef"
};

enum class Status {
    Number,   // a whole number that fits 64 bits
    Empty,    // nothing, or blanks only
    NotWhole, // anything else: letters, a fraction, a lone sign, hex where it is not allowed
    TooLarge, // digits beyond 64 bits
};

struct Reading {
    Status status = Status::Empty;
    qint64 value = 0; // when status is Number
};

Reading read(QByteArrayView text, Base allowed);

// Whether the text is 1 to 18 decimal digits and nothing else, as nearly every field of a
// database is: those cannot overflow, so they are read without the tests read makes.
// Inline, as the checks ask it of every field of every record.
inline bool readPlainDigits(QByteArrayView text, qint64 *value)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    qint64 v = 0;
    for (const char c : text) {
        const unsigned digit = unsigned(c) - '0';
        if (digit > 9)
            return false;
        v = v * 10 + qint64(digit);
    }
    *value = v;
    return true;
}
// How the text writes its number; plain decimal for text that holds none.
Form formOf(QByteArrayView text, Base allowed);

// The value in the form: decimal stays decimal (its zeros to the width it had when it was
// written with leading zeros), hex keeps its prefix, its case and its width; the blanks
// and a "+" stay.
QByteArray write(qint64 value, const Form &form);

// The value in the form of text where text holds a number; plain decimal otherwise.
QByteArray writeLike(qint64 value, QByteArrayView text, Base allowed);

} // namespace NumberText
