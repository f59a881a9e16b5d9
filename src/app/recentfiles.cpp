/*
 * Stores the recent files as one list value in the user settings. add reads that list, changes it
 * and writes it back whole, while fillMenu shows the list as it stands at the call. stored and
 * fromStored have to stay each other's inverse.
 */
#include "app/recentfiles.h"

#include "files/filename.h"
#include "widgets/usersettings.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace RecentFiles {
namespace {
const QString Key = QStringLiteral("recentFiles");

// The settings file is UTF-8, where a name's bytes that are no text would turn into
// replacement marks: such a name is kept as its bytes.
QVariant stored(const QString &path)
{
    const QByteArray native = FileName::toNative(path);
    // Bytes that are not UTF-8 decode to U+FFFD and come back different: a lone FF returns as EF
    // BF BD.
    if (QString::fromUtf8(native).toUtf8() == native)
        return path;
    return native;
}

QString fromStored(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return FileName::fromNative(value.toByteArray());
    return value.toString();
}

} // namespace

QStringList list()
{
    // A list of one is read back as that one value.
    const QVariant value = userSettings()->value(Key);
    const bool isList = value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
    QStringList files;
    // A missing key gives an invalid value, which is read as one empty name and dropped below.
    for (const QVariant &one : isList ? value.toList() : QVariantList{value}) {
        const QString file = fromStored(one);
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

void add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = list();
    // Removed before the trimming, so reopening a listed file when 8 are kept pushes no other file
    // out.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > Kept)
        files.removeLast();
    QVariantList values;
    for (const QString &file : files)
        values.append(stored(file));
    userSettings()->setValue(Key, values);
}

void fillMenu(QMenu *menu, const std::function<void(const QString &)> &open)
{
    menu->clear();
    const QStringList files = list();
    for (int i = 0; i < files.size(); ++i) {
        // The path is filled in last, so a %1 within a file name is not replaced.
        QAction *action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(FileName::shown(files[i])));
        action->setObjectName(QStringLiteral("actionRecent%1").arg(i));
        const QString file = files[i];
        QObject::connect(action, &QAction::triggered, menu, [open, file] { open(file); });
    }
    menu->setEnabled(true);
    if (files.isEmpty())
        menu->addAction(QObject::tr("No files yet"))->setEnabled(false);
}

} // namespace RecentFiles
