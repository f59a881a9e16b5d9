#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <string>
#include <string_view>
#include <vector>

class ListStore;

// The generated database of 1,000,000 records, as the program's list and as the plain
// list of a floor, for the jobs that edit or arrange a whole large list.
namespace MillionList {

constexpr int Records = 1000000;
constexpr int HpField = 4;

const QByteArray &file();
// Loaded once; each job leaves it as it found it. A failed load ends the program.
ListStore &list();
// A view of each record line in the file's bytes, comments left out: 16 bytes as the
// list's rows are 20.
std::vector<std::string_view> plainLines();
// The record lines as strings of their own, for a floor that rewrites lines in place.
std::vector<std::string> plainStrings();

// The list's rows in an order of their own, the same for a job and its floor.
std::vector<quint32> shuffledOrder();

// The field of a plain line (empty beyond its last), found by its commas.
std::string_view field(std::string_view line, int field);
long long idOf(std::string_view line);

} // namespace MillionList
