#include "app/recentfiles.h"

#include "widgets/usersettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace RecentFiles {
namespace {
const QString Key = QStringLiteral("recentFiles");
}

QStringList list()
{
    return userSettings()->value(Key).toStringList();
}

void add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = list();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > Kept)
        files.removeLast();
    userSettings()->setValue(Key, files);
}

void fillMenu(QMenu *menu, const std::function<void(const QString &)> &open)
{
    menu->clear();
    const QStringList files = list();
    for (int i = 0; i < files.size(); ++i) {
        QAction *action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i])));
        action->setObjectName(QStringLiteral("actionRecent%1").arg(i));
        const QString file = files[i];
        QObject::connect(action, &QAction::triggered, menu, [open, file] { open(file); });
    }
    menu->setEnabled(true);
    if (files.isEmpty())
        menu->addAction(QObject::tr("No files yet"))->setEnabled(false);
}

} // namespace RecentFiles
