#pragma once

#include "app/frmmain.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

// What the program was started with: "zorvane [FILE]", --item-db FILE, --encoding NAME,
// --layout NAME, --language CODE, --help, --help-all and --version. Qt's own options (-style
// Fusion) are let through for QApplication to act on.
struct CommandLine {
    frmMain::StartOptions options;
    // The language asked for, as Language::codeFor gives it; empty when none was.
    QString language;
    // Set when the program is to print this and end with exitCode instead of starting.
    QString output;
    bool isError = false;
    int exitCode = 0;
    bool exits() const { return !output.isEmpty(); }

    static CommandLine parse(const QStringList &arguments);

    // --language CODE, which the window and the check take alike.
    static QCommandLineOption languageOption();
    // The code the arguments ask for with --language, read before the other options are
    // judged so that what is said of them is said in that language; empty when none.
    static QString languageAsked(const QStringList &arguments);
    // What the program says to a --language it does not speak, ending in a line break.
    static QString unspokenLanguage(const QString &asked);
};
