#include "item_db/itemdbplace.h"

#include <QDir>
#include <QFileInfo>

namespace ItemDbPlace {
namespace {

QString existing(const QDir &dir)
{
    const QFileInfo file(dir.filePath(QLatin1StringView(FileName)));
    return file.isFile() ? file.absoluteFilePath() : QString();
}

} // namespace

QString besideMonsterFile(const QString &monsterPath)
{
    const QDir dir = QFileInfo(monsterPath).absoluteDir();
    if (QString found = existing(dir); !found.isEmpty())
        return found;
    if (QString found = existing(QDir(dir.filePath(QStringLiteral("db")))); !found.isEmpty())
        return found;
    // Up through the folders to the server's db/, if the file lies below one.
    for (QDir up = dir; !up.isRoot() && up.cdUp();) {
        if (up.dirName() == QLatin1StringView("db"))
            return existing(up);
    }
    return {};
}

} // namespace ItemDbPlace
