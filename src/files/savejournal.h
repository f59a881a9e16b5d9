#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#ifdef Q_OS_UNIX
#include "files/fileresult.h"
#include "files/savesupport.h"

#include <sys/stat.h>
#endif

// A save in place overwrites the file's own bytes, so a program killed in the middle of
// one (or a machine that stops) leaves a file that is neither the old content nor the
// new. Before the first byte is written, such a save therefore puts a journal beside the
// complete copy of the old content it keeps in the cache folder: which file is being
// written, which copy holds its old content. The journal goes once the file is whole
// again. One still there says the save was cut short: the next open of that file, or
// the next start, writes the old content back from the copy.
namespace SaveJournal {

// What was done about one save that had been cut short.
struct Recovery {
    QString fileName; // the file that save wrote
    bool restored = false;
    QString message; // for the user: what was done, and where the old content is if it is kept
};

// Every save cut short whose journal this user's cache folder holds. A journal that a
// running save holds is left alone.
QList<Recovery> recoverAll();
// Those of the file the path names (links followed), if any.
QList<Recovery> recover(const QString &fileName);

#ifdef Q_OS_UNIX
// The journal of one save in place, held locked while the save runs.
class Journal
{
public:
    Journal() = default;
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;
    ~Journal() { finish(); }

    // Written and on the disk before the copy is made, so that no copy is ever left that
    // no journal names; fails with the journal's name and the reason when it cannot be.
    FileResult begin(const QByteArray &copyPath, const QByteArray &target, const struct stat &info);
    // The copy is complete and on the disk: from now on a journal left says the file may
    // be torn. Before the first byte of the file is written.
    FileResult ready();
    // The file is whole again: the journal goes.
    void finish();

private:
    SafeSave::Support::Descriptor m_fd;
    QByteArray m_path;
};

// The journal's path for a kept copy's.
QByteArray journalPathFor(const QByteArray &copyPath);
#endif

} // namespace SaveJournal
