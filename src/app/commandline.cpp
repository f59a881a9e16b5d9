/*
 * Turns the program's arguments into a CommandLine that holds either the options to start with or
 * a text to print and an exit code. languageAsked is a separate, lenient pass that picks out only
 * the language, so that it can be installed before parse produces translated messages. Both passes
 * build the language option with languageOption and read single-dash words the same way, so they
 * agree on what was asked.
 */
#include "app/commandline.h"

#include "app/qtoptions.h"
#include "widgets/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// A command line the program cannot start with: it prints the text and ends with 2.
CommandLine refused(const QString &text)
{
    CommandLine line;
    // The text must not be empty: exits() looks only at output, and an empty one would let the
    // program start despite the error.
    line.output = text;
    line.isError = true;
    line.exitCode = 2;
    return line;
}

} // namespace

QCommandLineOption CommandLine::languageOption()
{
    return QCommandLineOption(
        QStringLiteral("language"),
        QCoreApplication::translate("CommandLine",
                                    "The language to speak in place of the desktop's: en, ja, zh_CN or pt_BR."),
        QCoreApplication::translate("CommandLine", "CODE"));
}

QString CommandLine::languageAsked(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Must match the mode set in parse. Without it "-language ja" would be read as a cluster of
    // one-letter options and the language missed here.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption language = languageOption();
    parser.addOption(language);
    // The other options are unknown here; the full parse judges them.
    parser.parse(arguments);
    return parser.value(language);
}

QString CommandLine::unspokenLanguage(const QString &asked)
{
    return QCoreApplication::translate("CommandLine",
                                       "Zorvane does not speak \"%1\"; it speaks en, ja, zh_CN and pt_BR.\n")
        .arg(asked);
}

// Tests in order and returns at the first that applies: syntax, language, help, version, number of
// files. The names of files, code page and layout are passed on unjudged.
CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Edits the monster database (mob_db.txt) of an Athena server."));
    // Qt's own options are single words after one dash: -style Fusion.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption itemDatabase(
        QStringLiteral("item-db"),
        QCoreApplication::translate("CommandLine",
                                    "The item database to pick items from, in place of the one the "
                                    "configuration names."),
        QCoreApplication::translate("CommandLine", "FILE"));
    const QCommandLineOption encoding(
        QStringLiteral("encoding"),
        QCoreApplication::translate("CommandLine", "The code page of both databases, such as windows-31j."),
        QCoreApplication::translate("CommandLine", "NAME"));
    const QCommandLineOption layout(
        QStringLiteral("layout"),
        QCoreApplication::translate("CommandLine",
                                    "The record layout to read the monster database in, such as eAthena; remembered "
                                    "for that file."),
        QCoreApplication::translate("CommandLine", "NAME"));
    const QCommandLineOption language = languageOption();
    parser.addOption(itemDatabase);
    parser.addOption(encoding);
    parser.addOption(layout);
    parser.addOption(language);
    // The parser reports options it was not told of as errors, so Qt's own are declared here as
    // well.
    QtOptions::addTo(parser);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("CommandLine",
                                                             "The monster database to open, in place of the one the "
                                                             "configuration names."),
                                 QStringLiteral("[FILE]"));

    CommandLine line;
    if (!parser.parse(arguments)) {
        return refused(parser.errorText() + QLatin1Char('\n'));
    }
    // Judged before help and version, so an unknown language is refused even next to --help. An
    // empty code from codeFor means that the language is not spoken.
    if (parser.isSet(language)) {
        line.language = Language::codeFor(parser.value(language));
        if (line.language.isEmpty())
            return refused(unspokenLanguage(parser.value(language)));
    }
    // Only output is set for help and version; isError stays false and exitCode 0, so the program
    // prints the text and ends as a success.
    if (parser.isSet(help)) {
        line.output = parser.helpText();
        return line;
    }
    // Asked for by name because addHelpOption defines --help-all too but returns only the option
    // for --help.
    if (parser.isSet(QStringLiteral("help-all"))) {
        line.output = parser.helpText() + QLatin1Char('\n') + QtOptions::helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.output = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
            + QLatin1Char('\n');
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refused(QCoreApplication::translate("CommandLine", "Only one database can be opened at a time.\n"));
    // value(0) gives an empty string when no file was named, and the options below are likewise
    // empty when not given.
    line.options.databaseFile = files.value(0);
    line.options.itemDatabaseFile = parser.value(itemDatabase);
    line.options.encodingName = parser.value(encoding);
    line.options.layoutName = parser.value(layout);
    return line;
}
