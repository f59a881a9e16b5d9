/*
 * One table drives both the parser and the help: addTo registers its entries so that the parser
 * accepts them, and helpText prints the same entries in table order. The texts are only marked for
 * translation in the table and are looked up when the help is built, so a translator has to be
 * installed before helpText is called.
 */
#include "app/qtoptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace QtOptions {

namespace {

// The strings are plain literals in the source language; code that shows them to the user passes
// them through translate with the context QtOptions, the one they are marked with.
struct QtOption {
    const char *name;
    const char *value; // nullptr: the option takes none; else its name in the help
    const char *description;
};

// The count is part of the type and changes with the entries: one too many does not compile, but
// one too few leaves a zeroed entry with a null name.
const std::array<QtOption, 20> Options{{
    {"platform", QT_TRANSLATE_NOOP("QtOptions", "name"),
     QT_TRANSLATE_NOOP("QtOptions", "The windowing system, such as xcb or wayland.")},
    {"platformpluginpath", QT_TRANSLATE_NOOP("QtOptions", "path"),
     QT_TRANSLATE_NOOP("QtOptions", "Where the windowing system plugins lie.")},
    {"platformtheme", QT_TRANSLATE_NOOP("QtOptions", "theme"), QT_TRANSLATE_NOOP("QtOptions", "The platform theme.")},
    {"plugin", QT_TRANSLATE_NOOP("QtOptions", "plugin"),
     QT_TRANSLATE_NOOP("QtOptions", "Another plugin to load; may come more than once.")},
    {"style", QT_TRANSLATE_NOOP("QtOptions", "style"),
     QT_TRANSLATE_NOOP("QtOptions", "The look of the controls, such as Fusion.")},
    {"stylesheet", QT_TRANSLATE_NOOP("QtOptions", "file"),
     QT_TRANSLATE_NOOP("QtOptions", "A style sheet for the controls, from the file.")},
    {"qwindowgeometry", QT_TRANSLATE_NOOP("QtOptions", "geometry"),
     QT_TRANSLATE_NOOP("QtOptions", "The main window's size and place: 800x600+50+50.")},
    {"geometry", QT_TRANSLATE_NOOP("QtOptions", "geometry"),
     QT_TRANSLATE_NOOP("QtOptions", "The same as -qwindowgeometry.")},
    {"qwindowtitle", QT_TRANSLATE_NOOP("QtOptions", "title"),
     QT_TRANSLATE_NOOP("QtOptions", "The main window's title.")},
    {"title", QT_TRANSLATE_NOOP("QtOptions", "title"), QT_TRANSLATE_NOOP("QtOptions", "The same as -qwindowtitle.")},
    {"qwindowicon", QT_TRANSLATE_NOOP("QtOptions", "icon"), QT_TRANSLATE_NOOP("QtOptions", "The windows' icon.")},
    {"icon", QT_TRANSLATE_NOOP("QtOptions", "icon"), QT_TRANSLATE_NOOP("QtOptions", "The same as -qwindowicon.")},
    {"reverse", nullptr, QT_TRANSLATE_NOOP("QtOptions", "Lays the windows out from right to left.")},
    {"session", QT_TRANSLATE_NOOP("QtOptions", "session"),
     QT_TRANSLATE_NOOP("QtOptions", "Restores a session of the session manager.")},
    {"display", QT_TRANSLATE_NOOP("QtOptions", "display"),
     QT_TRANSLATE_NOOP("QtOptions", "The X11 display, in place of $DISPLAY.")},
    {"name", QT_TRANSLATE_NOOP("QtOptions", "name"), QT_TRANSLATE_NOOP("QtOptions", "The X11 instance name.")},
    {"visual", QT_TRANSLATE_NOOP("QtOptions", "id"), QT_TRANSLATE_NOOP("QtOptions", "The X11 visual to use.")},
    {"nograb", nullptr, QT_TRANSLATE_NOOP("QtOptions", "Never grabs the mouse (for debuggers).")},
    {"dograb", nullptr, QT_TRANSLATE_NOOP("QtOptions", "Grabs the mouse even under a debugger.")},
    {"widgetcount", nullptr, QT_TRANSLATE_NOOP("QtOptions", "Counts the widgets left at the end.")},
}};

// Gives an option as the help shows it: reverse becomes -reverse, while platform gets its
// translated value name in angle brackets after it. helpText both measures and prints this text,
// so the column fits what is printed.
QString spelled(const QtOption &option)
{
    QString text = QStringLiteral("-") + QLatin1String(option.name);
    if (option.value)
        text += QStringLiteral(" <") + QCoreApplication::translate("QtOptions", option.value) + QLatin1Char('>');
    return text;
}

} // namespace

void addTo(QCommandLineParser &parser)
{
    for (const QtOption &option : Options) {
        QCommandLineOption qtOption(QLatin1String(option.name), QLatin1String(option.description));
        // Without a value name the parser takes the option for a switch, and Fusion in -style
        // Fusion would be left over as a positional argument.
        if (option.value)
            qtOption.setValueName(QLatin1String(option.value));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
}

QString helpText()
{
    // Measured over the translated spellings, as value names differ in length between languages.
    qsizetype width = 0;
    for (const QtOption &option : Options)
        width = std::max(width, spelled(option).size());
    QString text = QCoreApplication::translate("CommandLine", "Qt's own options, for the windows:") + QLatin1Char('\n');
    // Padding to width + 2 leaves two spaces after the longest spelling. Untranslated, that is
    // qwindowgeometry with its value at 27 characters, so descriptions start after 2 + 29 = 31
    // characters.
    for (const QtOption &option : Options)
        text += QStringLiteral("  ") + spelled(option).leftJustified(width + 2)
            + QCoreApplication::translate("QtOptions", option.description) + QLatin1Char('\n');
    return text;
}

} // namespace QtOptions
