#pragma once

#include <QByteArrayView>

#include <vector>

class ListStore;

// Where the rows of a list stand in its file: the comment and empty lines before each
// row count, as a text editor counts them.
namespace LineNumbers {

// The lines the bytes end: CR LF, CR alone and LF alone each end one, as the loaders read.
qint64 lineEnds(QByteArrayView bytes);

// The file line of every row, first row first, counted from 1: for rows not yet saved, the
// line they would stand on once saved.
std::vector<qint64> ofRows(const ListStore &list);

} // namespace LineNumbers
