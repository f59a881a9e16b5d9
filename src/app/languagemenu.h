#pragma once

class QMenu;
class QWidget;

// Help > Language: the desktop's language or one the program speaks, kept in the user's
// settings. The windows are built in one language, so the choice takes effect at the next
// start; the user is told so.
namespace LanguageMenu {

// Adds the submenu ("menuLanguage", its actions "actionLanguageDesktop" and
// "actionLanguage_CODE") to menu; window is the parent of the message it shows.
QMenu *add(QMenu *menu, QWidget *window);

} // namespace LanguageMenu
