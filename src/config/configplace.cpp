#include "config/configplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The build sets it from the install layout; this is the usual one.
#ifndef ZORVANE_INSTALLED_SAMPLES
#define ZORVANE_INSTALLED_SAMPLES "../share/zorvane/db"
#endif

namespace General {

namespace {

QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString ProgramFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString &folder)
{
    programFolderOverride() = folder;
}

QString JoinPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}


// A program folder without samples beside it but with installed ones is an installed
// program even when the user may write there (root, or a prefix in the home folder): a
// configuration written beside it would point at a db/ that is not there.
bool UsesInstalledSamples(const ProgramFolderFacts &facts)
{
    return facts.samplesInstalled && !facts.samplesBeside;
}

bool ConfigBesideProgram(const ProgramFolderFacts &facts)
{
    return facts.configBeside || (facts.writable && !UsesInstalledSamples(facts));
}

QString InstalledSamplesFolder(const QString &programFolder)
{
    return QDir::cleanPath(JoinPath(programFolder, QStringLiteral(ZORVANE_INSTALLED_SAMPLES)));
}

ConfigPlace FindConfigPlace(const QString &name)
{
    const QString program = ProgramFolder();
    const QString beside = JoinPath(program, SamplesFolderName);
    const QString installed = InstalledSamplesFolder(program);
    ProgramFolderFacts facts;
    facts.configBeside = QFileInfo::exists(JoinPath(program, name));
    facts.writable = QFileInfo(program).isWritable();
    facts.samplesBeside = QFileInfo(beside).isDir();
    facts.samplesInstalled = QFileInfo(installed).isDir();

    ConfigPlace place;
    place.besideProgram = ConfigBesideProgram(facts);
    place.folder = place.besideProgram ? program : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    place.samples = UsesInstalledSamples(facts) ? installed : beside;
    return place;
}

} // namespace General
