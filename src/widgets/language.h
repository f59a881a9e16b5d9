#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// The language the program speaks: its own translations and Qt's, for its dialogs. The
// command line's --language wins, then the choice the user made in the menu, then the
// desktop's locale. English is the program's own text and needs no translation.
namespace Language {

inline const QString English = QStringLiteral("en");

struct Choice {
    QString code; // "en", "ja", "zh_CN", "pt_BR"
    QString name; // in its own language, as a menu shows it
};

// English first, then every language the program is translated into.
QList<Choice> choices();

// The code of the language a locale name stands for ("ja_JP", "ja-JP", "pt", "zh-Hans",
// "en_GB"), or an empty string when the program does not speak it.
QString codeFor(const QString &localeName);

// The language to speak: the one asked for on the command line, else the one remembered,
// else the first of the desktop's languages that the program speaks, else English.
QString choose(const QString &requested, const QString &remembered, const QLocale &desktop);

// choose() for this run: the remembered choice and the desktop's locale.
QString chosen(const QString &requested);

// Makes the running application speak the language, in place of the one it spoke. False
// when the program's translation for it cannot be loaded: it then speaks English.
bool install(const QString &code);
// The language the program speaks now.
QString current();

// The user's choice from the menu, kept in the user's settings; empty for the desktop's.
QString remembered();
void remember(const QString &code);

} // namespace Language
