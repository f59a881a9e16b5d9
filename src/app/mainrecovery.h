#pragma once

#include "monster_db/monsterloader.h"

#include <QObject>

#include <functional>
#include <memory>

class MonsterDocument;
class QWidget;
class RecoveryKeeper;

// The main window's part in surviving a crash: saves cut short put right at start, a copy
// of unsaved edits kept a moment after each edit and when the program is told to end, and
// the copy a program that ended left offered at the next start. Its questions and messages
// stand over the window.
class MainRecovery : public QObject
{
    Q_OBJECT

public:
    MainRecovery(QWidget *window, MonsterDocument &document);
    ~MainRecovery() override;

    // Saves of the file cut short by a kill or a crash, undone; the user is told.
    void putRightSavesCutShort();
    // Offers the edits a program that ended without saving left behind; true when the
    // document took some (as unsaved edits of their file).
    using LayoutChoice = std::function<General::LayoutChoice(const QString &path)>;
    bool offerRecoveredEdits(const LayoutChoice &layoutChoice);
    // The user gave the unsaved edits up: the copy goes.
    void discard();
    // The program ends without asking: the unsaved edits are written now and kept for the
    // next start.
    void keepForNextStart();

Q_SIGNALS:
    // Told to end from outside (SIGTERM, logging out).
    void endRequested();

private:
    QWidget *m_window;
    MonsterDocument &m_document;
    std::unique_ptr<RecoveryKeeper> m_keeper;
};
