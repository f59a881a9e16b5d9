/*
 * Carries a window's geometry and its list's column state to and from the user's settings, under
 * two keys that both functions must spell alike.
 */
#include "list_view/windowstate.h"

#include "list_view/listview.h"
#include "widgets/usersettings.h"

namespace WindowState {

void restore(QWidget &window, ListView &list, const QString &group)
{
    const std::unique_ptr<QSettings> settings = userSettings();
    const QByteArray geometry = settings->value(group + QStringLiteral("/geometry")).toByteArray();
    // With nothing saved yet the window keeps the geometry it has; restoreColumns makes the same
    // check itself.
    if (!geometry.isEmpty())
        window.restoreGeometry(geometry);
    list.restoreColumns(settings->value(group + QStringLiteral("/columns")).toByteArray());
}

void save(const QWidget &window, const ListView &list, const QString &group)
{
    const std::unique_ptr<QSettings> settings = userSettings();
    settings->setValue(group + QStringLiteral("/geometry"), window.saveGeometry());
    settings->setValue(group + QStringLiteral("/columns"), list.saveColumns());
}

} // namespace WindowState
