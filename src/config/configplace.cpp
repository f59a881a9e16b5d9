#include "config/configplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The build sets it from the install layout; this is the usual one.
#ifndef ZORVANE_INSTALLED_SAMPLES
#define ZORVANE_INSTALLED_SAMPLES "../share/zorvane/db"
#endif

namespace ConfigPlace {

namespace {

QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString programFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString &folder)
{
    programFolderOverride() = folder;
}

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

// A program folder without samples beside it but with installed ones is an installed
// program even when the user may write there (root, or a prefix in the home folder): a
// configuration written beside it would point at a db/ that is not there.
bool usesInstalledSamples(const ProgramFolderFacts &facts)
{
    return facts.samplesInstalled && !facts.samplesBeside;
}

bool configBesideProgram(const ProgramFolderFacts &facts)
{
    return facts.configBeside || (facts.writable && !usesInstalledSamples(facts));
}

QString installedSamplesFolder(const QString &programFolder)
{
    return QDir::cleanPath(joinPath(programFolder, QStringLiteral(ZORVANE_INSTALLED_SAMPLES)));
}

Place find(const QString &name)
{
    const QString program = programFolder();
    const QString beside = joinPath(program, SamplesFolderName);
    const QString installed = installedSamplesFolder(program);
    ProgramFolderFacts facts;
    facts.configBeside = QFileInfo::exists(joinPath(program, name));
    facts.writable = QFileInfo(program).isWritable();
    facts.samplesBeside = QFileInfo(beside).isDir();
    facts.samplesInstalled = QFileInfo(installed).isDir();

    Place place;
    place.besideProgram = configBesideProgram(facts);
    place.folder = place.besideProgram ? program : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    place.samples = usesInstalledSamples(facts) ? installed : beside;
    return place;
}

} // namespace ConfigPlace
