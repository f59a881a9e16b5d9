#pragma once

#include "files/recoverycopy.h"

#include <QObject>
#include <QTimer>

#include <functional>

// Keeps the recovery copy of the list's unsaved edits current: a few seconds after an
// edit, and at once when the program is told to end; discards it once nothing unsaved is
// left. What to write comes from the list's owner.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    struct Source {
        std::function<bool()> hasUnsavedEdits;
        std::function<QString()> fileName; // the file the edits belong to, empty if none yet
        std::function<QString()> codePage;
        SafeSave::WriteContent writeContent;
    };

    // How long after an edit the copy is written: what a crash can lose at most.
    static constexpr int Delay = 3000;

    explicit RecoveryKeeper(Source source, QObject *parent = nullptr, int delay = Delay);
    // An ordinary end (the user saved or discarded): the copy goes. Only a crash, or an
    // end asked for from outside, leaves it.
    ~RecoveryKeeper() override;

    // An edit was made: the copy is written within the delay, however many edits follow.
    void noteEdit();
    // Writes the copy now when anything is unsaved, and discards it when nothing is.
    SafeSave::SaveResult writeNow();
    // Nothing unsaved is left: a save, a discard, a new file read.
    void discard();
    // The program ends now without asking: the copy written last stays for the next start.
    void keepForNextStart() { m_keep = true; }

    QString copyPath() const { return m_copy.path(); }

private:
    Source m_source;
    RecoveryCopy m_copy;
    QTimer m_timer;
    bool m_keep = false;
};
