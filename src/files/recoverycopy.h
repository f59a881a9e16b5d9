#pragma once

#include "files/safesave.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// A copy of unsaved edits, written a few seconds after each edit and when the program is
// told to end (SIGTERM, logging out), so that a crash or a kill loses at most those
// seconds: the next start finds it and offers to restore it.
//
// Each running program is one session with a copy of its own in the user's data folder
// (QStandardPaths::AppLocalDataLocation, "recovery"), written through SafeSave::write so
// that a copy is never torn, and a lock file it holds locked while it runs. A copy whose
// lock no one holds was left by a program that ended without saving or discarding it.
class RecoveryCopy
{
public:
    RecoveryCopy();
    ~RecoveryCopy(); // releases the lock; the copy stays unless discarded
    RecoveryCopy(const RecoveryCopy &) = delete;
    RecoveryCopy &operator=(const RecoveryCopy &) = delete;

    // Writes the copy anew: the unsaved content, the file it belongs to and its code page.
    SafeSave::SaveResult write(const QString &originalPath, const QString &codePage,
                              const SafeSave::WriteContent &writeContent);
    // Nothing unsaved is left (a save, a discard, an end with nothing to keep): the copy goes.
    void discard();
    // Where this session's copy is written.
    QString path() const;

    // A copy left by a session that has ended.
    struct Found {
        QString copyPath;
        QString originalPath; // the file the edits belong to; empty for a list never saved
        QString codePage;
        QDateTime written;
    };
    static QList<Found> leftBehind();
    // The content of a copy left behind, as a database file; !ok with a message when it
    // cannot be read.
    struct Content : FileResult {
        QByteArray bytes;
    };
    static Content read(const Found &found);
    // Removes a copy left behind, once it was restored or the user declined it.
    static bool remove(const Found &found);

    // The folder the copies are kept in.
    static QString folder();

private:
    QString m_id;
    int m_lock = -1;
    bool m_written = false;

    bool holdLock();
};
