#pragma once

#include "progress/progress.h"
#include "rows/rowedit.h"

#include <QByteArrayView>
#include <Qt>

#include <optional>

class ListStore;

// A cell that holds a whole number: decimal digits with an optional sign, blanks and tabs
// around.
std::optional<qint64> wholeNumber(QByteArrayView cell);

// The order that sorts a list by one column: whole numbers as numbers, other cells as
// text, equal rows keeping their order. Whole numbers come before other text, so that the
// order is one even in a column that mixes both.
std::vector<quint32> sortedOrder(const ListStore &list, int column, Qt::SortOrder order);

// The same order, worked out on a worker thread while the list stays as it is: it tells
// the progress and gives nothing once cancelled.
std::optional<std::vector<quint32>> sortedOrder(const ListStore &list, int column, Qt::SortOrder order,
                                                Progress &progress);
