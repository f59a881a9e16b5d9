/*
 * Gathers the known layouts and keeps the layout chosen for a file in one settings map. Paths are
 * made absolute both when storing and when looking up, so a file is found again whatever the
 * working directory.
 */
#include "app/layoutmemory.h"

#include "config/configfile.h"
#include "config/configplace.h"
#include "monster_db/layoutfile.h"
#include "widgets/usersettings.h"

#include <QFileInfo>
#include <QVariantMap>

namespace LayoutMemory {
namespace {

// One map of absolute paths to layout names: a path holds characters a settings key may not.
const QString Key = QStringLiteral("recordLayouts");

} // namespace

QString userLayoutsFolder()
{
    return ConfigPlace::joinPath(ConfigPlace::find(ConfigFile::FileName).folder, QStringLiteral("layouts"));
}

// errors must not be null; its former contents are replaced, not added to.
QList<RecordLayout> knownLayouts(QStringList *errors)
{
    QList<RecordLayout> layouts = RecordLayout::builtIn();
    LayoutFile::FolderResult own = LayoutFile::readFolder(userLayoutsFolder());
    layouts += own.layouts;
    *errors = own.errors;
    return layouts;
}

QString chosenFor(const QString &path)
{
    // A missing map or entry converts to an empty string, which means no choice.
    return userSettings()->value(Key).toMap().value(QFileInfo(path).absoluteFilePath()).toString();
}

void remember(const QString &path, const QString &layoutName)
{
    const std::unique_ptr<QSettings> settings = userSettings();
    // The whole map is read, changed and written back, so the choices for other files survive.
    QVariantMap chosen = settings->value(Key).toMap();
    const QString file = QFileInfo(path).absoluteFilePath();
    if (layoutName.isEmpty())
        chosen.remove(file);
    else
        chosen.insert(file, layoutName);
    settings->setValue(Key, chosen);
}

} // namespace LayoutMemory
