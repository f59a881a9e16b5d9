#pragma once

#include "list_view/liststore.h"
#include "monster_db/monsterfields.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class frmEditor;
class ListView;
class Mascot;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SearchBar;

// The main window: the monster list with its counters, the search bar, and the buttons
// that save, reload, edit, show the About window and quit.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The start-up sequence. False when the program must end: the database is missing
    // or cannot be read, and the user has been told.
    bool Form_Load();

    // The monster database path, taken from the configuration at start-up.
    QString mdbLoc;

    // The monster list: the database while the program runs.
    ListStore &monsters() { return m_monsters; }
    const ListStore &monsters() const { return m_monsters; }
    Mascot *mascot() const { return m_mascot; }

    // True after an edit that no save has written yet.
    bool isModified() const { return m_modified; }
    // True once the program has been ended (Quit, or a database gone on Reload).
    bool hasEnded() const { return m_ended; }
    // The one editor window, once Modify has made it.
    frmEditor *editor() const;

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

private:
    void buildLayout();
    void buildSearchBar();
    void setTabOrder();
    void addShortcuts();
    // Loads mdbLoc in place of the list. False, after a message that ends with
    // ifNotLoaded, when the file is missing or cannot be read: the list stays as it was.
    bool loadDatabase(const QString &ifNotLoaded = {});
    QString missingFileDetails(const QString &path) const;
    bool confirmDiscard();
    void endProgram();

    ListStore m_monsters{MonsterFields::Count};
    ListView *lstMonster;
    SearchBar *searchBar;
    Mascot *m_mascot;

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

    QString m_encodingName;
    QString m_saveFileName;
    QPointer<frmEditor> m_editor;
    bool m_modified = false;
    bool m_loading = false;
    bool m_ended = false;
};
