/*
 * Checks a list's records against the field rules drawn from a layout and gathers what breaks
 * them. Each step splits its records at the separators, judges the fields the layout has, and sets
 * readable IDs aside, since repeats show only once all rows are known. The last step compares
 * those IDs and sorts the problems, so takeProblems() belongs after step() has returned true.
 */
#include "checks/problemfinder.h"

#include "checks/linenumbers.h"
#include "checks/numberset.h"
#include "rows/fieldscan.h"
#include "rows/liststore.h"

#include <QCoreApplication>

#include <algorithm>

RecordRules RecordRules::of(const RecordLayout &layout)
{
    RecordRules rules;
    rules.layoutName = layout.name;
    for (const LayoutField &field : layout.fields)
        rules.fields.push_back({field.name, field.kind, FieldValue::rangeOf(field.kind, field.name)});
    return rules;
}

ProblemScan::ProblemScan(const ListStore &records, const RecordRules &rules, const NumberSet *itemIds)
    : m_records(records)
    , m_rules(rules)
    , m_itemIds(itemIds)
    , m_line(1 + LineNumbers::lineEnds(records.head()))
{
    m_ids.reserve(size_t(records.count()));
}

bool ProblemScan::step(qsizetype rows)
{
    const qsizetype last = qMin(m_records.count(), m_checked + rows);
    for (qsizetype row = m_checked + 1; row <= last; ++row) {
        m_line += LineNumbers::lineEnds(m_records.lead(row));
        checkRecord(row, m_line);
        ++m_line;
    }
    m_checked = last;
    // An empty list passes straight on to the end, and a call after the end returns true without
    // looking for duplicates again.
    if (m_checked < m_records.count() || m_finished)
        return m_finished;
    findDuplicates();
    // Duplicates were added last and in ID order; this puts them among the other problems of their
    // rows.
    std::stable_sort(m_problems.begin(), m_problems.end(), [](const Problem &a, const Problem &b) {
        return a.row != b.row ? a.row < b.row : a.field < b.field;
    });
    m_finished = true;
    return true;
}

void ProblemScan::checkRecord(qsizetype row, qint64 line)
{
    const QByteArrayView bytes = m_records.line(row);
    const char *from = bytes.data();
    const char *const end = from + bytes.size();
    const int expected = int(m_rules.fields.size());
    int field = 0;
    for (;; ++field) {
        const char *comma = FieldScan::findSeparator(from, end);
        const char *fieldEnd = comma ? comma : end;
        if (field < expected)
            checkField(row, line, field, QByteArrayView(from, fieldEnd - from));
        if (!comma)
            break;
        from = comma + 1;
    }
    // The loop leaves field at the last field's place: "a,b,c" ends with 2 and counts as 3, an
    // empty record as 1.
    if (field + 1 != expected)
        addCountProblem(row, line, field + 1);
}

void ProblemScan::checkField(qsizetype row, qint64 line, int field, QByteArrayView text)
{
    const RecordRules::Field &rule = m_rules.fields[size_t(field)];
    if (rule.kind == FieldKind::Name || rule.kind == FieldKind::Text)
        return;
    const FieldValue::Reading reading = FieldValue::read(rule.kind, text, rule.range);
    if (reading.fault != FieldValue::Fault::None) {
        // Both texts go in at one pass, so a "%2" in the field itself is not filled in.
        add(row, line, field,
            QStringLiteral("\"%1\" %2")
                .arg(m_records.codec().decode(text), FieldValue::faultText(rule.kind, reading, rule.range)));
        return;
    }
    if (rule.kind == FieldKind::Id)
        m_ids.push_back({reading.number, row, line});
    else if (rule.kind == FieldKind::ItemId && m_itemIds && reading.hasNumber && reading.number != 0
             && !m_itemIds->contains(reading.number))
        add(row, line, field, tr("item %1 is not in the item database").arg(reading.number));
}

void ProblemScan::addCountProblem(qsizetype row, qint64 line, int fields)
{
    const int expected = int(m_rules.fields.size());
    if (fields < expected) {
        // Places count from 0, so the first missing one equals the number present: 5 fields of 8
        // give place 5, the sixth.
        add(row, line, fields,
            tr("is missing: the record has %1 of the %2 layout's %3 fields")
                .arg(fields)
                .arg(m_rules.layoutName)
                .arg(expected));
    } else {
        add(row, line, expected,
            tr("is beyond the layout: the record has %1 fields, the %2 layout %3")
                .arg(fields)
                .arg(m_rules.layoutName)
                .arg(expected));
    }
}

// Each record whose ID an earlier record has names the line of the first.
void ProblemScan::findDuplicates()
{
    std::stable_sort(m_ids.begin(), m_ids.end(), [](const IdAt &a, const IdAt &b) { return a.id < b.id; });
    size_t first = 0;
    for (size_t i = 1; i < m_ids.size(); ++i) {
        if (m_ids[i].id != m_ids[first].id) {
            first = i;
            continue;
        }
        add(m_ids[i].row, m_ids[i].line, idField(),
            tr("ID %1 is also on line %2").arg(m_ids[i].id).arg(m_ids[first].line));
    }
}

int ProblemScan::idField() const
{
    for (size_t k = 0; k < m_rules.fields.size(); ++k)
        if (m_rules.fields[k].kind == FieldKind::Id)
            return int(k);
    // Not reached from findDuplicates(): m_ids fills only where the rules have an Id field.
    return 0;
}

void ProblemScan::add(qsizetype row, qint64 line, int field, const QString &message)
{
    // A field beyond the layout has no name but its place.
    const QString name =
        field < int(m_rules.fields.size()) ? m_rules.fields[size_t(field)].name : tr("field %1").arg(field + 1);
    m_problems.push_back({row, line, field, name, message});
}

std::vector<Problem> ProblemScan::takeProblems()
{
    return std::move(m_problems);
}

namespace ProblemFinder {

std::vector<Problem> find(const ListStore &records, const RecordRules &rules, const NumberSet *itemIds)
{
    ProblemScan scan(records, rules, itemIds);
    scan.step(records.count());
    return scan.takeProblems();
}

} // namespace ProblemFinder
