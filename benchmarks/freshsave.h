#pragma once

#include <QString>

// Load and save of a large monster database in a process of its own, as a user's editor
// does it once after starting: the pages of a fresh process cost what they cost there,
// which a process that ran the job before does not show.
namespace FreshSave {

// The hidden first argument that makes the benchmark program a child that loads the file
// named next and saves it over itself, as the window's Save does: the file checked
// unchanged on disk first.
inline constexpr char ChildArgument[] = "--load-and-save";
// The hidden first argument of the floor's child: the file named next copied over the one
// after with a synced copy (read, write into a new file, fdatasync, rename).
inline constexpr char CopyArgument[] = "--synced-copy";

// The child's work; the exit code of the child.
int loadAndSave(const QString &path);
int syncedCopy(const char *source, const char *target);

// Runs the program with the arguments as a child and waits for it; false, with the
// reason in *error, unless it ended normally with exit code 0.
bool runChild(const QString &program, const QStringList &arguments, QString *error);

} // namespace FreshSave
