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
class MainWholeDb;
class MonsterDocument;
class Mascot;
class ProblemsLink;
class RecoveryKeeper;

// The main window over the open monster database: the monster list with its counters, the search bar, the buttons that
// save, reload, edit, show the About window and quit, and the menus that hold every
// action. It grows from its layout's size, the list taking the room.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    // The window's caption, and the title of its messages.
    static inline const QString Caption = QStringLiteral("Zorvane for Athena Server");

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
    // Loads the file in place of the list. False, after a message that ends with
    // ifNotLoaded, when the file is missing or cannot be read: the list stays as it was.
    bool loadDatabase(const QString &path, const QString &encodingName, ConfigFile::FileOrigin origin,
                      const QString &ifNotLoaded = {});
    QString missingFileDetails(const QString &path, ConfigFile::FileOrigin origin) const;
    // The recovery copy of unsaved edits (mainrecovery.cpp).
    void keepRecoveryCopies();
    void putRightSavesCutShort();
    void offerRecoveredEdits();
    void endFromOutside();
    void showMonsterCount();
    void showCounters();
    void showFileState();

    // Record layouts: the ones known, the one to read a file in, showing the one in use.
    void readKnownLayouts();
    void takeStartLayout(const QString &path);
    General::LayoutChoice layoutChoice(const QString &path) const;
    void showLayout();
    void reopenInLayout();

    void newMonster();
    void duplicateMonster();
    void deleteMonsters();

    void open();
    void reopenWithCodePage();
    // Writes the list to the open file; Save As when it has none. False when nothing was
    // written: the user cancelled, or the save failed and said why.
    bool save();
    bool saveAs();
    // Save writes the open file, Save As makes the file it writes the open one, the Save
    // button writes a copy wherever the user chooses.
    enum class SaveKind { Open, Copy };
    bool saveTo(const QString &fileName, SaveKind kind = SaveKind::Open);
    // Asks what becomes of unsaved edits: true when they were saved or may go.
    bool confirmDiscard();
    void endProgram();

    ItemSource itemSource() const;

    MonsterDocument &m_document;
    MainLayout m_ui;
    Mascot *m_mascot;
    MainActions m_actions;
    MainWholeDb *m_wholeDb;
    LongWork *m_work;
    StartOptions m_startOptions;
    QList<RecordLayout> m_knownLayouts = RecordLayout::builtIn();
    // The code page the configuration or the command line names, for every file opened; a
    // page chosen with Reopen holds for its own file only.
    QString m_startEncoding;
    std::unique_ptr<RecoveryKeeper> m_recovery;
    QPointer<frmEditor> m_editor;
    ItemSource m_editorItems; // the item database the editor's buttons read
    ProblemsLink *m_problems;
    // The name the Save button's dialog offers: the one chosen last.
    QString m_copyName;
    bool m_ended = false;
};
