#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Writes large databases of made-up records in the shape of real server files, the same
// bytes on every run and every machine, so that figures taken on different days compare.
namespace DatabaseGenerator {

// The most rows a list of the original program could hold.
constexpr int MaximalRecords = 32767;

// Every MarkedEvery-th monster gets a name with this word; no other name contains it.
inline constexpr char NameKeyword[] = "GOBLIN";
// The same word in the katakana JNames of the Shift-JIS database; no other JName holds it.
inline constexpr char16_t KanaKeyword[] = u"ゴブリン";
constexpr int MarkedEvery = 1000;
// The ID of record n (0-based) of the monster database.
constexpr int monsterId(int record)
{
    return 1001 + record;
}

// How the JNames of the monster database are written: the Name in title case, or the
// Name's syllables in katakana in Shift-JIS, as in the files servers ship.
enum class JNames { Ascii, ShiftJis };

// A monster database of the given number of 55-field records after two comment lines.
QByteArray monsterDatabase(int records, QByteArrayView lineEnd = "\n", JNames jnames = JNames::Ascii);
// An item database of the given number of item lines of about 20 fields, with the
// script blocks that hold commas, two comment lines and now and then an empty line.
QByteArray itemDatabase(int items, QByteArrayView lineEnd = "\r\n");

} // namespace DatabaseGenerator
