#pragma once

#include "app/mainactions.h"
#include "rows/liststore.h"
#include "files/filestamp.h"
#include "monster_db/monsterfields.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class AnchorLayout;
class frmEditor;
class ListView;
class Mascot;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QUndoStack;
class SearchBar;
class LongWork;
class StatusLine;

// The main window: the monster list with its counters, the search bar, the buttons that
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
    };

    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Before Form_Load: the database, item database and code page to use instead of the
    // configuration's.
    void setStartOptions(const StartOptions &options);

    // The start-up sequence. False when the program must end: the database is missing
    // or cannot be read, and the user has been told.
    bool Form_Load();

    // The monster database path: the open file, which Save writes and Reload reads.
    QString mdbLoc;

    // The monster list: the database while the program runs.
    ListStore &monsters() { return m_monsters; }
    const ListStore &monsters() const { return m_monsters; }
    Mascot *mascot() const { return m_mascot; }

    // True after an edit that no save has written yet, and that undoing has not taken back.
    bool isModified() const;
    // True once the program has been ended by Quit or the close box.
    bool hasEnded() const { return m_ended; }
    // The one editor window, once Modify has made it.
    frmEditor *editor() const;

    // Opens the file in place of the list, after the unsaved-edits question. False when
    // the user cancels or the file cannot be read (the list then stays as it was).
    bool openFile(const QString &path);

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
    void buildLayout();
    void buildSearchBar();
    void anchorControls(AnchorLayout *layout);
    void setTabOrder();
    void connectActions();
    // Loads mdbLoc in place of the list. False, after a message that ends with
    // ifNotLoaded, when the file is missing or cannot be read: the list stays as it was.
    bool loadDatabase(const QString &ifNotLoaded = {});
    QString missingFileDetails(const QString &path) const;
    void showMonsterCount();
    void showCounters();
    void showFileState();
    void fillRecentMenu();

    // Edits of the list go through the history, so that they can be undone.
    void pushEdit(RowEdit &&edit, const QString &what);
    void newMonster();
    void duplicateMonster();
    void deleteMonsters();
    void sortMonsters(int column, Qt::SortOrder order);

    void open();
    void reopenWithCodePage();
    // Writes the list to the open file; Save As when it has none. False when nothing was
    // written: the user cancelled, or the save failed and said why.
    bool save();
    bool saveAs();
    bool saveTo(const QString &fileName);
    QString askSaveFileName();
    bool confirmOverwriteOfChangedFile(const QString &fileName);
    // Asks what becomes of unsaved edits: true when they were saved or may go.
    bool confirmDiscard();
    void endProgram();
    void restoreWindowState();
    void saveWindowState();

    ListStore m_monsters{MonsterFields::Count};
    ListView *lstMonster;
    SearchBar *searchBar;
    Mascot *m_mascot;
    QUndoStack *m_history;
    MainActions m_actions;
    StatusLine *m_status;
    LongWork *m_work;

    QLabel *Label8;
    QLabel *Label9;
    QLabel *iOutPut;
    QGroupBox *Frame1;
    QLabel *lblSize;
    QLabel *lblMCount;
    QPushButton *btnModify;
    QLineEdit *txtMonsterID;
    QLineEdit *txtMonsterName;
    QLineEdit *txtMonsterJName;
    QPushButton *btnSave;
    QPushButton *btnReload;
    QPushButton *btnAbout;
    QPushButton *btnQuit;

    StartOptions m_startOptions;
    qint64 m_fileSize = 0;
    // The file as it was when it was loaded or last saved here.
    struct OnDisk {
        QString path;
        FileStamp stamp;
    } m_onDisk;
    QString m_encodingName;
    QPointer<frmEditor> m_editor;
    // An edit made straight in the list rather than through the history.
    bool m_modifiedOutsideHistory = false;
    bool m_loading = false;
    bool m_ended = false;
};
