#pragma once

#include "monster_db/recordlayout.h"

#include <QByteArrayView>
#include <QList>
#include <QStringView>

// Which record layout a monster database is written in, told from its bytes.
namespace LayoutDetection {

enum class Reason {
    Chosen,     // the user chose it
    Header,     // a header comment names the fields
    FieldCount, // the records' field count (and for 57 fields, what field 3 holds)
    Default,    // nothing told: Athena
};

struct Detected {
    RecordLayout layout = RecordLayout::athena();
    Reason reason = Reason::Default;
    int fieldCount = 0; // the most common field count of the records; 0 in a file without
};

// A comment line whose text after "//" and blanks begins with "ID," and that names as
// many fields as most records have decides: names that a known layout has (or begins with
// as another server names them) give that layout, others a layout of their own. Without
// one the field count decides: 55 Athena, 58 eAthena, 57 Auriga when field 3 holds numbers
// and rAthena when it holds names; another count the first known layout with that many
// fields, else Athena. A layout named chosen among the known ones wins over all of this.
// A large file is judged by its first 16 KB and 64 samples of 2 KB spread evenly over the
// rest.
// The text of a comment line after its "//" and the blanks that follow them.
QByteArrayView commentText(QByteArrayView commentLine);

Detected detect(QByteArrayView bytes, const QList<RecordLayout> &known = RecordLayout::builtIn(),
                QStringView chosen = {});

} // namespace LayoutDetection
