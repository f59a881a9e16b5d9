#pragma once

class ListView;
class QAction;
class QMenu;
class QMenuBar;

// The main window's menus: every action of the window in its usual place, with its
// standard key. Each action is named for the tests ("actionOpen", ...). The menus' access
// keys are letters that no button of the window uses.
struct MainActions {
    QAction *open = nullptr;
    QMenu *recent = nullptr;
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QAction *reload = nullptr;
    QAction *reopenWithCodePage = nullptr;
    QAction *quit = nullptr;
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *newRow = nullptr;
    QAction *duplicateRow = nullptr;
    QAction *deleteRows = nullptr;
    QAction *modify = nullptr;
    QAction *find = nullptr;
    QAction *findNext = nullptr;
    QAction *findPrevious = nullptr;
    QAction *sortAscending = nullptr;
    QAction *sortDescending = nullptr;
    QMenu *columns = nullptr;
    QAction *about = nullptr;

    // Fills the window's menu bar. Undo and Redo are the given actions (a history's).
    static MainActions build(QMenuBar *bar, QAction *undo, QAction *redo);
    // Insert and Delete, which act only while the list has the focus: elsewhere they
    // belong to the box being typed in. The View menu sorts the list and shows its columns.
    void addListKeys(ListView *list) const;
};
