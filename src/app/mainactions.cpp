/*
 * Creates the menus and their actions and ties some of them to the edit history and the list.
 * build() comes first and returns the actions as plain pointers, most of which the caller connects
 * itself. follow() then keeps Undo and Redo in step with the history, while addListKeys() and
 * addListMenu() give the list its own keys and context menu. Keys and context menu lead to the
 * same actions as the menu bar, so a command has one handler however it is reached.
 */
#include "app/mainactions.h"

#include "app/languagemenu.h"

#include "document/edithistory.h"
#include "list_view/listview.h"

#include <QAbstractItemView>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction *addAction(QMenu *menu, const char *name, const QString &text, const QKeySequence &key = {})
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    return action;
}

// The platform's key for a standard action, or the usual one where it has none.
QKeySequence standardKey(QKeySequence::StandardKey key, QKeyCombination usual)
{
    // The platform's first binding is taken if there is one: where Refresh has none, Reload gets
    // F5.
    return QKeySequence::keyBindings(key).value(0, QKeySequence(usual));
}

// The usual keys and the platform's, each once: a key bound twice to one action is an
// ambiguous shortcut, which Qt then ignores.
QList<QKeySequence> keysOnce(QList<QKeySequence> keys, QKeySequence::StandardKey key)
{
    // The platform's keys go after the usual ones, so the first usual key stays first, the one a
    // menu shows. If the platform offers Ctrl+Y again for Redo, the list still holds it once.
    keys += QKeySequence::keyBindings(key);
    QList<QKeySequence> once;
    for (const QKeySequence &sequence : std::as_const(keys))
        if (!sequence.isEmpty() && !once.contains(sequence))
            once.append(sequence);
    return once;
}

} // namespace

MainActions MainActions::build(QMenuBar *bar)
{
    MainActions a;
    QMenu *file = bar->addMenu(QObject::tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    a.open = addAction(file, "actionOpen", QObject::tr("&Open..."), QKeySequence::Open);
    // Left empty here; the main window fills it when it is about to open.
    a.recent = file->addMenu(QObject::tr("Open &Recent"));
    a.recent->setObjectName(QStringLiteral("menuRecent"));
    a.save = addAction(file, "actionSave", QObject::tr("&Save"), QKeySequence::Save);
    a.saveAs = addAction(file, "actionSaveAs", QObject::tr("Save &As..."),
                         standardKey(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    a.reload = addAction(file, "actionReload", QObject::tr("R&eload"), standardKey(QKeySequence::Refresh, Qt::Key_F5));
    a.reopenWithCodePage = addAction(file, "actionReopenWithCodePage", QObject::tr("Reopen with &Code Page..."));
    a.reopenInLayout = addAction(file, "actionReopenInLayout", QObject::tr("Reopen in Record &Layout..."));
    file->addSeparator();
    a.quit = addAction(file, "actionQuit", QObject::tr("&Quit"), standardKey(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));

    // Alt+E and Alt+S are the Reload and Save buttons'.
    QMenu *edit = bar->addMenu(QObject::tr("E&dit"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    a.undo = addAction(edit, "actionUndo", QObject::tr("&Undo"), QKeySequence::Undo);
    a.redo = addAction(edit, "actionRedo", QObject::tr("&Redo"));
    a.redo->setShortcuts(keysOnce({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                                  QKeySequence::Redo));
    edit->addSeparator();
    a.newRow = addAction(edit, "actionNew", QObject::tr("&New Monster"), QKeySequence::New);
    // Insert and Delete act on the list only (see listKeys): in the menu they are shown.
    a.duplicateRow = addAction(edit, "actionDuplicate", QObject::tr("D&uplicate Monster") + QStringLiteral("\tIns"));
    // Text after a tab is drawn in the shortcut column but binds no key. A real Delete shortcut
    // here would act in the whole window, also while the user edits text in the search bar.
    a.deleteRows = addAction(edit, "actionDelete", QObject::tr("&Delete Monsters") + QStringLiteral("\tDel"));
    a.modify = addAction(edit, "actionModify", QObject::tr("M&odify..."));

    QMenu *search = bar->addMenu(QObject::tr("Sea&rch"));
    search->setObjectName(QStringLiteral("menuSearch"));
    a.find = addAction(search, "actionFind", QObject::tr("&Find"), QKeySequence::Find);
    a.findNext = addAction(search, "actionFindNext", QObject::tr("Find &Next"), QKeySequence::FindNext);
    a.findPrevious = addAction(search, "actionFindPrevious", QObject::tr("Find &Previous"), QKeySequence::FindPrevious);

    QMenu *view = bar->addMenu(QObject::tr("&View"));
    view->setObjectName(QStringLiteral("menuView"));
    a.problems = addAction(view, "actionProblems", QObject::tr("&Problems"));
    a.sortAscending = addAction(view, "actionSortByAscending", QObject::tr("Sort &Ascending..."));
    a.sortDescending = addAction(view, "actionSortByDescending", QObject::tr("Sort &Descending..."));
    view->addSeparator();
    // Also empty for now: addListKeys() has the list fill it on opening.
    a.columns = view->addMenu(QObject::tr("&Columns"));
    a.columns->setObjectName(QStringLiteral("menuViewColumns"));

    QMenu *help = bar->addMenu(QObject::tr("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    a.about = addAction(help, "actionAbout", QObject::tr("&About Zorvane"));
    // bar->window() is the top-level window at this moment, so the bar must already have been
    // placed in the main window when build() runs.
    LanguageMenu::add(help, bar->window());
    return a;
}

void MainActions::follow(EditHistory &history) const
{
    // The lambda keeps this and the history by address for as long as the connection lasts. Call
    // follow() on the MainActions that stays, such as the window's member, never on a temporary
    // copy.
    const auto show = [this, &history] {
        // "&Undo Modify": the command's name goes where each language puts it.
        const auto name = [](const QString &alone, const QString &withWhat, const QString &what) {
            return what.isEmpty() ? alone : withWhat.arg(what);
        };
        undo->setEnabled(history.canUndo());
        undo->setText(name(QObject::tr("&Undo"), QObject::tr("&Undo %1"), history.undoText()));
        redo->setEnabled(history.canRedo());
        redo->setText(name(QObject::tr("&Redo"), QObject::tr("&Redo %1"), history.redoText()));
    };
    QObject::connect(undo, &QAction::triggered, &history, &EditHistory::undo);
    QObject::connect(redo, &QAction::triggered, &history, &EditHistory::redo);
    QObject::connect(&history, &EditHistory::changed, undo, show);
    // Called once by hand, as changed comes only with the next change and the actions would show a
    // wrong state until then.
    show();
}

void MainActions::addListKeys(ListView *list) const
{
    // Makes a second action, owned by the list, whose key works only while the list or a child of
    // it has the focus. It triggers the menu's action instead of doing the work, so both ways run
    // the same code.
    const auto add = [list](QAction *action, const char *name, const QKeySequence &key) {
        auto *onList = new QAction(list);
        onList->setObjectName(QLatin1String(name));
        onList->setShortcut(key);
        onList->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(onList, &QAction::triggered, action, &QAction::trigger);
        list->addAction(onList);
    };
    add(duplicateRow, "keyDuplicate", QKeySequence(Qt::Key_Insert));
    add(deleteRows, "keyDelete", QKeySequence::Delete);

    QObject::connect(sortAscending, &QAction::triggered, list, [list] { list->askForSort(Qt::AscendingOrder); });
    QObject::connect(sortDescending, &QAction::triggered, list, [list] { list->askForSort(Qt::DescendingOrder); });
    // A copy of the pointer, so that the lambda need not capture this.
    QMenu *shown = columns;
    QObject::connect(shown, &QMenu::aboutToShow, list, [list, shown] { list->fillColumnsMenu(*shown); });
}

void MainActions::addListMenu(QAbstractItemView *list) const
{
    // The actions are shared with the menu bar, not copied, so Undo's text and enabled state are
    // right here too. The menu belongs to the list and is reused at every request.
    auto *menu = new QMenu(list);
    menu->setObjectName(QStringLiteral("listMenu"));
    menu->addActions({modify, newRow, duplicateRow, deleteRows});
    menu->addSeparator();
    menu->addActions({undo, redo});
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // An item view reports the position relative to its viewport. Mapping it from the list itself
    // would shift the menu by the height of the header.
    QObject::connect(list, &QWidget::customContextMenuRequested, menu,
                     [list, menu](const QPoint &at) { menu->popup(list->viewport()->mapToGlobal(at)); });
}
