#pragma once

#include "checks/numberset.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A small monster database in the 55-field Athena layout with one fault of each kind the
// checks find, among comment and empty lines, and the item database its drops name.
namespace ProblemFixture {

// A record that breaks no rule: its drops are all in items().
inline QList<QByteArray> goodFields(int id)
{
    return QByteArray("%1,PORING,Poring,1,50,0,2,1,1,7,10,0,5,1,1,1,0,6,30,10,12,1,3,21,131,400,1872,672,480,"
                      "909,7000,1202,100,938,400,512,1000,713,1500,741,5,619,20,4001,20,0,0,,,,,,,,")
        .replace("%1", QByteArray::number(id))
        .split(',');
}

inline QByteArray record(int id, QList<QPair<int, QByteArray>> changes = {})
{
    QList<QByteArray> fields = goodFields(id);
    for (const auto &[field, text] : changes)
        fields[field] = text;
    return fields.join(',');
}

inline QByteArray monsters()
{
    QList<QByteArray> fewer = goodFields(1007);
    fewer.resize(50);
    QList<QByteArray> more = goodFields(1008);
    more.append("extra");
    return "//ID,Name,JName,LV,HP\n"            // 1
           + record(1001) + "\n"                // 2
           + "\n"                               // 3
           + "// a comment\n"                   // 4
           + record(1002, {{4, "abc"}}) + "\n"  // 5: HP not a number
           + record(1001) + "\n"                // 6: the ID of line 2
           + record(1003, {{29, "9999"}}) + "\n" // 7: Drop1id not in the items
           + record(1004, {{30, "12000"}}) + "\n" // 8: a chance above 10,000
           + fewer.join(',') + "\n"             // 9: 50 fields
           + more.join(',') + "\n"              // 10: 56 fields
           + record(1009, {{22, "23"}, {23, "95"}, {3, "-5"}}) + "\n" // 11: race, element, LV
           + "//1010,COMMENTED,OUT\n";          // 12
}

// What the checks say of monsters(), as "LINE: FIELD: message".
inline QStringList expected()
{
    return {
        QStringLiteral("5: HP: \"abc\" is not a whole number"),
        QStringLiteral("6: ID: ID 1001 is also on line 2"),
        QStringLiteral("7: Drop1id: item 9999 is not in the item database"),
        QStringLiteral("8: Drop1per: \"12000\" is above 10,000, a chance of 120.00%"),
        QStringLiteral("9: MVP1per: is missing: the record has 50 of the Athena layout's 55 fields"),
        QStringLiteral("10: field 56: is beyond the layout: the record has 56 fields, the Athena layout 55"),
        QStringLiteral("11: LV: \"-5\" is below 1"),
        QStringLiteral("11: Race: \"23\" is no race: 0 Formless to 9 Dragon"),
        QStringLiteral("11: Element: \"95\" is no element: element 0 to 9 plus 20 times its level, 1 to 4"),
    };
}

inline QByteArray items()
{
    QByteArray bytes = "//ID,Name,Jname\n";
    for (const char *id : {"909", "1202", "938", "512", "713", "741", "619", "4001"})
        bytes += QByteArray(id) + ",Item_" + id + ",Item " + id + ",0,10,,10\n";
    return bytes;
}

// The IDs of items().
inline NumberSet itemIds()
{
    std::vector<qint64> ids;
    for (const QByteArray &line : items().split('\n'))
        if (!line.isEmpty() && !line.startsWith("//"))
            ids.push_back(line.split(',').first().toLongLong());
    return NumberSet(std::move(ids));
}

} // namespace ProblemFixture
