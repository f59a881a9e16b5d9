#pragma once

#include "app/mainactions.h"
#include "app/mainlayout.h"
#include "config/configfile.h"
#include "monster_db/monsterloader.h"
#include "item_db/frmitmbrowser.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class frmEditor;
class LongWork;
class MainFiles;
class MainRecordLayouts;
class MainRecovery;
class MainWholeDb;
class MonsterDocument;
class Mascot;
class ProblemsLink;

// The main window over the open monster database: the monster list with its counters, the search bar, the buttons that
// save, reload, edit, show the About window and quit, and the menus that hold every
// action. It grows from its layout's size, the list taking the room.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    // The window's caption, and the title of its messages.
    static inline const QString Caption = QStringLiteral("Zorvane for Athena Server");
    // A start-up file not read by then is waited for with the window shown.
    static constexpr int ShowWhileLoadingAfterMs = 100;

    // What the command line asked for; empty fields leave the configuration's choice.
    struct StartOptions {
        QString databaseFile;
        QString itemDatabaseFile;
        QString encodingName;
        QString layoutName; // the record layout to read the database in
    };

    // The document outlives the window.
    explicit frmMain(MonsterDocument &document, QWidget *parent = nullptr);
    ~frmMain() override;

    // Before Form_Load: the database, item database and code page to use instead of the
    // configuration's.
    void setStartOptions(const StartOptions &options);

    // The start-up sequence. False when the program must end: the database is missing
    // or cannot be read, and the user has been told.
    bool Form_Load();

    MonsterDocument &document() const { return m_document; }
    // True once the program has been ended by Quit or the close box.
    bool hasEnded() const { return m_ended; }
    // The one editor window, once Modify has made it.
    frmEditor *editor() const;

    // Opens the file in place of the list, after the unsaved-edits question. False when
    // the user cancels or the file cannot be read (the list then stays as it was).
    bool openFile(const QString &path, ConfigFile::FileOrigin origin = ConfigFile::FileOrigin::OpenDialog);

public Q_SLOTS:
    void btnSave_Click();
    void btnReload_Click();
    void btnAbout_Click();
    void btnQuit_Click();
    void btnModify_Click();

Q_SIGNALS:
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void connectButtons();
    void connectActions();
    void endFromOutside();
    void showLoaded();
    void showMonsterCount();
    void showCounters();
    void showFileState();

    void newMonster();
    void duplicateMonster();
    void deleteMonsters();

    void endProgram();

    ItemSource itemSource() const;

    MonsterDocument &m_document;
    MainLayout m_ui;
    Mascot *m_mascot;
    MainActions m_actions;
    MainWholeDb *m_wholeDb;
    LongWork *m_work;
    StartOptions m_startOptions;
    QPointer<frmEditor> m_editor;
    ItemSource m_editorItems; // the item database the editor's buttons read
    ProblemsLink *m_problems;
    MainRecordLayouts *m_layouts;
    MainRecovery *m_recovery;
    MainFiles *m_files;
    bool m_ended = false;
};
