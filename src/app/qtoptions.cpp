#include "app/qtoptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace QtOptions {

namespace {

struct QtOption {
    const char *name;
    const char *value; // nullptr: the option takes none
    const char *description;
};

const std::array<QtOption, 20> Options{{
    {"platform", "name", "The windowing system, such as xcb or wayland."},
    {"platformpluginpath", "path", "Where the windowing system plugins lie."},
    {"platformtheme", "theme", "The platform theme."},
    {"plugin", "plugin", "Another plugin to load; may come more than once."},
    {"style", "style", "The look of the controls, such as Fusion."},
    {"stylesheet", "file", "A style sheet for the controls, from the file."},
    {"qwindowgeometry", "geometry", "The main window's size and place: 800x600+50+50."},
    {"geometry", "geometry", "The same as -qwindowgeometry."},
    {"qwindowtitle", "title", "The main window's title."},
    {"title", "title", "The same as -qwindowtitle."},
    {"qwindowicon", "icon", "The windows' icon."},
    {"icon", "icon", "The same as -qwindowicon."},
    {"reverse", nullptr, "Lays the windows out from right to left."},
    {"session", "session", "Restores a session of the session manager."},
    {"display", "display", "The X11 display, in place of $DISPLAY."},
    {"name", "name", "The X11 instance name."},
    {"visual", "id", "The X11 visual to use."},
    {"nograb", nullptr, "Never grabs the mouse (for debuggers)."},
    {"dograb", nullptr, "Grabs the mouse even under a debugger."},
    {"widgetcount", nullptr, "Counts the widgets left at the end."},
}};

QString spelled(const QtOption &option)
{
    QString text = QStringLiteral("-") + QLatin1String(option.name);
    if (option.value)
        text += QStringLiteral(" <") + QLatin1String(option.value) + QLatin1Char('>');
    return text;
}

} // namespace

void addTo(QCommandLineParser &parser)
{
    for (const QtOption &option : Options) {
        QCommandLineOption qtOption(QLatin1String(option.name), QLatin1String(option.description));
        if (option.value)
            qtOption.setValueName(QLatin1String(option.value));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
}

QString helpText()
{
    qsizetype width = 0;
    for (const QtOption &option : Options)
        width = std::max(width, spelled(option).size());
    QString text = QCoreApplication::translate("CommandLine", "Qt's own options, for the windows:") + QLatin1Char('\n');
    for (const QtOption &option : Options)
        text += QStringLiteral("  ") + spelled(option).leftJustified(width + 2)
            + QCoreApplication::translate("QtOptions", option.description) + QLatin1Char('\n');
    return text;
}

} // namespace QtOptions
