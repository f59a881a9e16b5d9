#pragma once

#include <QString>

class ListView;
class QWidget;

// Where a list window stood, how large it was and how its list's columns were arranged,
// kept in the user's settings under the window's group ("mainWindow", "itemBrowser").
namespace WindowState {

void restore(QWidget &window, ListView &list, const QString &group);
void save(const QWidget &window, const ListView &list, const QString &group);

} // namespace WindowState
