#pragma once

#include "checks/fieldvalue.h"
#include "monster_db/fieldkind.h"
#include "monster_db/recordlayout.h"

#include <QByteArrayView>
#include <QCoreApplication>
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

// The walk of the problem finder in steps, so that a window can check a large list a part
// at a time and stay responsive. The list, the rules and the item IDs must stay as they
// are from the first step to the last.
class ProblemScan
{
    Q_DECLARE_TR_FUNCTIONS(ProblemScan)

public:
    ProblemScan(const ListStore &records, const RecordRules &rules, const NumberSet *itemIds);

    // Checks up to `rows` more records; true once all are checked and the problems complete.
    bool step(qsizetype rows);
    qsizetype checkedRows() const { return m_checked; }
    std::vector<Problem> takeProblems();

private:
    struct IdAt {
        qint64 id;
        qsizetype row;
        qint64 line;
    };

    void checkRecord(qsizetype row, qint64 line);
    void checkField(qsizetype row, qint64 line, int field, QByteArrayView text);
    void addCountProblem(qsizetype row, qint64 line, int fields);
    void findDuplicates();
    int idField() const;
    void add(qsizetype row, qint64 line, int field, const QString &message);

    const ListStore &m_records;
    const RecordRules &m_rules;
    const NumberSet *m_itemIds;
    qsizetype m_checked = 0;
    qint64 m_line = 1; // the file line of the next record
    bool m_finished = false;
    std::vector<IdAt> m_ids;
    std::vector<Problem> m_problems;
};

// Every problem of a list of records, one for each record and field that has one, in
// the list's order: an ID that an earlier record has, a record with more or fewer fields
// than the layout, a value that does not fit its field's kind (a chance above 10,000
// among them), an item ID other than 0 that the item database lacks. Without an item
// database (null), item IDs are read as numbers only.
namespace ProblemFinder {

std::vector<Problem> find(const ListStore &records, const RecordRules &rules, const NumberSet *itemIds);

} // namespace ProblemFinder
