#pragma once

#include <QJsonObject>
#include <QString>

// What the list costs to show with its ID and Name columns frozen and without: the time
// from show to the end of its first paint, of a repaint of its rows, one scrolled
// sideways, and of selecting a row at the other end of the list, as a search does. One list view over the loaded database, in a window of its own.
namespace ListPaint {

// The figures for the database, or an empty object with *error set.
QJsonObject measure(const QString &database, QString *error);

} // namespace ListPaint
