#pragma once

#include "app/frmmain.h"

#include <QString>
#include <QStringList>

// What the program was started with: "zorvane [FILE]", --item-db FILE, --encoding NAME,
// --layout NAME, --help, --help-all and --version. Qt's own options (-style Fusion) are let
// through for QApplication to act on.
struct CommandLine {
    frmMain::StartOptions options;
    // Set when the program is to print this and end with exitCode instead of starting.
    QString output;
    bool isError = false;
    int exitCode = 0;
    bool exits() const { return !output.isEmpty(); }

    static CommandLine parse(const QStringList &arguments);
};
