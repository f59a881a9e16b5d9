/*
 * Prints the outcome of a check from the fields that CheckReport was filled with, either as lines
 * of text or as one JSON document. Both forms walk the problems in the order they are stored and
 * both carry the sentence that summary builds, so the totals agree.
 */
#include "app/checkreport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTextStream>

namespace {

// Counts rows rather than problems, as one record can have several: problems in rows 4, 4 and 9
// give 2.
qsizetype recordsWithProblems(const std::vector<Problem> &problems)
{
    QSet<qsizetype> rows;
    for (const Problem &problem : problems)
        rows.insert(problem.row);
    return rows.size();
}

} // namespace

QString CheckReport::summary() const
{
    QString text = problems.empty()
        ? tr("%1: no problems in %2 records, %3 layout").arg(file).arg(records).arg(layoutName)
        : tr("%1: %2 problems in %3 of %4 records, %5 layout")
              .arg(file)
              .arg(problems.size())
              .arg(recordsWithProblems(problems))
              .arg(records)
              .arg(layoutName);
    // Added to either sentence, so "no problems" is not taken to cover the item IDs when no item
    // database was given.
    if (!itemsChecked)
        text += tr("; item IDs not looked up (no --item-db)");
    return text;
}

void CheckReport::writeText(QTextStream &out) const
{
    for (const Problem &problem : problems)
        out << file << ':' << problem.line << ": " << problem.fieldName << ": " << problem.message << '\n';
    out << summary() << '\n';
}

void CheckReport::writeJson(QTextStream &out) const
{
    QJsonArray list;
    for (const Problem &problem : problems) {
        list.append(QJsonObject{{QStringLiteral("line"), problem.line},
                                {QStringLiteral("record"), problem.row},
                                {QStringLiteral("field"), problem.fieldName},
                                {QStringLiteral("fieldIndex"), problem.field},
                                {QStringLiteral("message"), problem.message}});
    }
    // The problems array is present even when it is empty, so a script can read it without testing
    // for the key.
    const QJsonObject report{{QStringLiteral("file"), file},       {QStringLiteral("layout"), layoutName},
                             {QStringLiteral("records"), records}, {QStringLiteral("itemsChecked"), itemsChecked},
                             {QStringLiteral("problems"), list},   {QStringLiteral("summary"), summary()}};
    out << QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Indented));
}
