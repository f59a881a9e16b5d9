#pragma once

#include "checks/fieldvalue.h"
#include "monster_db/fieldkind.h"
#include "monster_db/recordlayout.h"

#include <QString>

#include <vector>

class ListStore;
class NumberSet;

// A record that breaks a rule of its layout: where it stands and what is wrong.
struct Problem {
    qsizetype row = 0; // the list's row, from 1
    qint64 line = 0;   // the file's line, from 1, comment and empty lines counted
    int field = 0;     // the field's place in the record, from 0
    QString fieldName;
    QString message; // "\"abc\" is not a whole number"
};

// What each field of a record must hold, in line order.
struct RecordRules {
    struct Field {
        QString name;
        FieldKind kind = FieldKind::Text;
        FieldValue::Range range;
    };
    QString layoutName;
    std::vector<Field> fields;

    // The fields of a layout, each number with its range.
    static RecordRules of(const RecordLayout &layout);
};

// Every problem of a list of records, one for each record and field that has one, in
// the list's order: an ID that an earlier record has, a record with more or fewer fields
// than the layout, a value that does not fit its field's kind (a chance above 10,000
// among them), an item ID other than 0 that the item database lacks. Without an item
// database (null), item IDs are read as numbers only.
namespace ProblemFinder {

std::vector<Problem> find(const ListStore &records, const RecordRules &rules, const NumberSet *itemIds);

} // namespace ProblemFinder
