/*
 * Builds a submenu of checkable languages and stores the one picked. add() makes the entries, each
 * carrying its language code as the action's data, and a single connection on their group passes
 * that code to choose(). An empty code stands for the desktop's language. The running windows are
 * not touched; at most a message is shown.
 */
#include "app/languagemenu.h"

#include "widgets/dialoghooks.h"
#include "widgets/language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace LanguageMenu {
namespace {

QAction *addChoice(QMenu *menu, QActionGroup *group, const QString &name, const QString &code)
{
    QAction *action = menu->addAction(name);
    action->setObjectName(code.isEmpty() ? QStringLiteral("actionLanguageDesktop")
                                         : QStringLiteral("actionLanguage_") + code);
    action->setData(code);
    action->setCheckable(true);
    action->setChecked(code == Language::remembered());
    group->addAction(action);
    return action;
}

void choose(QWidget *window, const QString &code)
{
    // Picking the entry that is already checked triggers the group too; there is nothing to store
    // then.
    if (code == Language::remembered())
        return;
    Language::remember(code);
    // No message when a restart would change nothing: with a German desktop and the program in
    // German, picking German by name is stored but alters no text.
    if (Language::chosen({}) == Language::current())
        return;
    DialogHooks::showMessage(window,
                             {QMessageBox::Information, QCoreApplication::translate("LanguageMenu", "Language"),
                              QCoreApplication::translate(
                                  "LanguageMenu", "Zorvane will speak the language you chose the next time it starts."),
                              QMessageBox::Ok});
}

} // namespace

QMenu *add(QMenu *menu, QWidget *window)
{
    QMenu *languages = menu->addMenu(QCoreApplication::translate("LanguageMenu", "&Language"));
    languages->setObjectName(QStringLiteral("menuLanguage"));
    // An action group is exclusive by default, so checking one language unchecks the one before.
    auto *group = new QActionGroup(languages);
    addChoice(languages, group, QCoreApplication::translate("LanguageMenu", "The Desktop's Language"), {});
    languages->addSeparator();
    // Each language by its own name, so that a user who cannot read the current one finds theirs.
    for (const Language::Choice &choice : Language::choices())
        addChoice(languages, group, choice.name, choice.code);
    QObject::connect(group, &QActionGroup::triggered, window,
                     [window](QAction *action) { choose(window, action->data().toString()); });
    return languages;
}

} // namespace LanguageMenu
