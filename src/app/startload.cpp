#include "app/startload.h"

#include "app/layoutmemory.h"
#include "config/configfile.h"
#include "document/monsterdocument.h"
#include "files/savejournal.h"

#include <QFileInfo>

#include <memory>

namespace StartLoad {
namespace {

QStringList &recoveryMessages()
{
    static QStringList messages;
    return messages;
}

// The layouts the window's load will ask for: a layout named with --layout that it knows,
// or the one chosen for the file before.
General::LayoutChoice layoutChoice(const frmMain::StartOptions &options, const QString &path)
{
    QStringList errors;
    General::LayoutChoice choice{LayoutMemory::knownLayouts(&errors), LayoutMemory::chosenFor(path)};
    if (const std::optional<RecordLayout> named = RecordLayout::find(options.layoutName, choice.known))
        choice.chosen = named->name;
    return choice;
}

} // namespace

void begin(const frmMain::StartOptions &options, MonsterDocument &document)
{
    // Before anything reads a file that a save cut short may have left torn.
    for (const SaveJournal::Recovery &recovery : SaveJournal::recoverAll())
        recoveryMessages().append(recovery.message);
    QString path = options.databaseFile;
    if (path.isEmpty()) {
        if (!QFileInfo::exists(ConfigFile::filePath(ConfigFile::FileName)))
            return;
        const ConfigFile::PathResult config = General::GetMonsterDatabasePath(ConfigFile::FileName);
        if (!config.ok || config.path.isEmpty())
            return;
        path = config.path;
    }
    QString encodingName = options.encodingName;
    if (encodingName.isEmpty()) {
        const ConfigFile::EncodingResult encoding = ConfigFile::encodingName(ConfigFile::FileName);
        if (!encoding.ok)
            return;
        encodingName = encoding.name;
    }
    document.setEarlyLoad(std::make_unique<EarlyLoad>(path, encodingName, layoutChoice(options, path)));
}

QStringList takeRecoveryMessages()
{
    return std::exchange(recoveryMessages(), {});
}

} // namespace StartLoad
