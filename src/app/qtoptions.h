#pragma once

#include <QString>

class QCommandLineParser;

// The options that Qt itself reads from the command line of a program with windows
// (-style Fusion, -platform offscreen, ...). QApplication acts on them; the program's own
// command line accepts them and lists them under --help-all.
namespace QtOptions {

// Adds them to the parser, hidden from its --help.
void addTo(QCommandLineParser &parser);
// Their list as --help-all shows it after the program's own options.
QString helpText();

} // namespace QtOptions
