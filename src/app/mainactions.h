#pragma once

class EditHistory;
class ListView;
class QAction;
class QMenu;
class QMenuBar;
class QAbstractItemView;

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
    QAction *reopenInLayout = nullptr;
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
    QAction *problems = nullptr;
    QAction *sortAscending = nullptr;
    QAction *sortDescending = nullptr;
    QMenu *columns = nullptr;
    QAction *about = nullptr;

    // Fills the window's menu bar.
    static MainActions build(QMenuBar *bar);
    // Undo and Redo call the history, and show whether they can and what they would do.
    void follow(EditHistory &history) const;
    // Insert and Delete, which act only while the list has the focus: elsewhere they
    // belong to the box being typed in. The View menu sorts the list and shows its columns.
    void addListKeys(ListView *list) const;
    // The list's own menu: Modify, New, Duplicate, Delete, Undo and Redo.
    void addListMenu(QAbstractItemView *list) const;
};
