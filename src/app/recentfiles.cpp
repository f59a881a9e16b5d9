#include "app/recentfiles.h"

#include "widgets/usersettings.h"

#include <QFileInfo>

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

} // namespace RecentFiles
