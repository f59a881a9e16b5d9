#pragma once

#include <QString>

// Where the item database of a monster file lies when nobody chose one: beside it, or
// where a server keeps it when the monster file lies in a folder of the server's db/
// (such as db/re/ or db/pre-re/) or at the server's top beside db/.
namespace ItemDbPlace {

inline constexpr char FileName[] = "item_db.txt";

// The first of those places that holds a file; empty when none does.
QString besideMonsterFile(const QString &monsterPath);

} // namespace ItemDbPlace
