#pragma once

#include <QString>

// Where "configration.cfg" lies and where its defaults point. A built or copied program
// keeps it beside itself with the samples in db/ there. An installed program, whose
// folder the user cannot write or whose samples lie in the installed data folder rather
// than beside it, keeps it in the user's configuration folder instead; a configuration
// beside the program still wins when it exists.
namespace ConfigPlace {

// The folder of the program's executable. Tests point it elsewhere.
QString programFolder();
void setProgramFolder(const QString &folder);
// folder + separator + name, with one separator even when the folder is the root.
QString joinPath(const QString &folder, const QString &name);

inline const QString SamplesFolderName = QStringLiteral("db");

// What the choice depends on, as found on disk.
struct ProgramFolderFacts {
    bool configBeside = false;     // the configuration exists in the program's folder
    bool writable = false;         // the user may create files in the program's folder
    bool samplesBeside = false;    // db/ lies in the program's folder
    bool samplesInstalled = false; // the installed sample folder exists
};

bool configBesideProgram(const ProgramFolderFacts &facts);
bool usesInstalledSamples(const ProgramFolderFacts &facts);

// The sample folder of an installed program in programFolder (../share/zorvane/db for
// the usual layout), found relative to it so that the installed tree can move.
QString installedSamplesFolder(const QString &programFolder);

struct Place {
    QString folder;            // the folder that holds the configuration, or will
    QString samples;           // the folder of the sample databases the defaults name
    bool besideProgram = true; // folder is programFolder()
};

// The place of the configuration file name for the program in programFolder().
Place find(const QString &name);

} // namespace ConfigPlace
