#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The main window's menus: every action of the window in its usual place, with its
// standard key. Each action is named for the tests ("actionOpen", ...).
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
    QAction *about = nullptr;

    // Fills the window's menu bar. Undo and Redo are the given actions (a history's).
    static MainActions build(QMenuBar *bar, QAction *undo, QAction *redo);
    // Insert and Delete, which act only while the list has the focus: elsewhere they
    // belong to the box being typed in.
    void addListKeys(QWidget *list) const;
};
