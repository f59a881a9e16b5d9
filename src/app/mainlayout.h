#pragma once

#include <QString>

class AnchorLayout;
class ListStore;
class ListView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QWidget;
class SearchBar;
class StatusLine;

// The main window's controls where its layout puts them, each named for the tests: the
// title, the mascot's picture, the search bar, the counters, the monster list with the
// boxes under it, the buttons, the menu bar and the status bar.
struct MainLayout {
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *iOutPut = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *lblSize = nullptr;
    QLabel *lblMCount = nullptr;
    QPushButton *btnModify = nullptr;
    ListView *lstMonster = nullptr;
    QLineEdit *txtMonsterID = nullptr;
    QLineEdit *txtMonsterName = nullptr;
    QLineEdit *txtMonsterJName = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnReload = nullptr;
    QPushButton *btnAbout = nullptr;
    QPushButton *btnQuit = nullptr;
    SearchBar *searchBar = nullptr;
    QMenuBar *menuBar = nullptr;
    StatusLine *status = nullptr;

    // Makes the controls on the window, the list showing the rows.
    static MainLayout build(QWidget *window, const QString &caption, ListStore &rows);
    // Lays them out: the window grows from its layout's size and the list takes the room.
    // Sets the tab order too.
    void arrange(QWidget *window) const;

private:
    void buildHeader(QWidget *window, const QString &caption);
    void buildList(QWidget *window, ListStore &rows);
    void setTabOrder() const;
};
