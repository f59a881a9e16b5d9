#pragma once

#include "codepages/textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <optional>

// How a field's bytes become the text of its box and back, so that an edit changes only
// what the user changed: the beginning and end of the field that the user left as they
// were keep their original bytes, even bytes the code page cannot decode (which the box
// shows as a mark) or characters it can write in more than one way.
namespace FieldEdit {

// A field as its box shows it: its bytes and their text, with the places where the two
// can be cut.
struct Shown {
    QByteArray bytes;
    TextCodec::Decoded decoded;

    const QString &text() const { return decoded.text; }
};

Shown show(QByteArrayView bytes, const TextCodec &codec);

// The field's bytes for the box's text: the original bytes when the text is the one
// shown; otherwise the unchanged beginning and end as they were and the part between
// encoded. Empty optional when that part holds a character the code page cannot store.
std::optional<QByteArray> bytesFor(const Shown &shown, QStringView text, const TextCodec &codec);

// Why a box's text must not be written, if it must not.
enum class Refusal {
    None,
    SplitsRecord,    // a comma or a line break, in the text or in the bytes it would give
    NotStorable,     // characters the code page lacks
    JoinsUnreadable, // typed next to bytes the page cannot read, it would read with them as
                     // another character
};

struct Encoded {
    QByteArray bytes; // when refusal is None
    Refusal refusal = Refusal::None;
    QString lacking; // NotStorable: each character the page lacks, once
};

// bytesFor, and when it gives nothing or bytes that would split the record, why. The bytes
// are checked as well as the text: they are what the file is split at.
Encoded encode(const Shown &shown, QStringView text, const TextCodec &codec);

} // namespace FieldEdit
