#pragma once

#include <QStringList>

class QTextStream;

// "zorvane --check FILE [--item-db FILE] [--layout NAME] [--encoding NAME] [--format json]
// [--language CODE]": the problems of a monster database, printed without any window for a
// server's CI.
namespace CheckCommand {

// Exit codes: no problem, some problems, the files could not be read (or the arguments
// were wrong).
constexpr int Clean = 0;
constexpr int Problems = 1;
constexpr int Unreadable = 2;

// Whether the program's arguments ask for a check rather than a window.
bool isRequested(int argc, char *argv[]);

// Runs the check with the program's arguments, the program's name first: the problems as
// "FILE:LINE: FIELD: message" lines, or as JSON, then a summary, to out; what went wrong
// with the arguments or the files to err. Returns the exit code.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

// As above in a process of its own, before any window could exist: makes the core
// application and prints to the standard output and error.
int runProgram(int argc, char *argv[]);

} // namespace CheckCommand
