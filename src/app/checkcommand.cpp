/*
 * Checks a monster database from the command line, with no window. isRequested scans the raw
 * arguments before any application object is needed; runProgram then makes a core application,
 * installs the language and calls run. There parse turns the arguments into options or into a
 * message with an exit code, and check loads the files, has the records examined and prints a
 * CheckReport. Wrong arguments and files that fail to load end the run early with Unreadable and a
 * message on the error stream.
 */
#include "app/checkcommand.h"

#include "app/checkreport.h"
#include "app/commandline.h"
#include "checks/numberset.h"
#include "files/filename.h"
#include "item_db/itemloader.h"
#include "monster_db/monsterloader.h"
#include "rows/liststore.h"
#include "widgets/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <optional>

namespace CheckCommand {
namespace {

// An option that was not given is an empty string here, which check takes as no item database and
// no named layout.
struct Options {
    QString file;
    QString itemDatabase;
    QString layout;
    QString encoding;
    bool json = false;
};

// The options, or the text to print and the exit code when the arguments say something else.
struct Parsed {
    // Set only when every argument was accepted; run prints the message and returns the exit code
    // when it is empty.
    std::optional<Options> options;
    QString message;
    // Starts as Unreadable, so a refusal only has to fill in the message; the help text is the one
    // case that changes it to Clean.
    int exitCode = Unreadable;
};

// The tests run in a fixed order and the first that applies decides the answer. Help comes right
// after the syntax, so "--check a.txt --format xml --help" prints the help and says nothing of the
// format.
Parsed parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CheckCommand",
                                    "Checks a monster database (mob_db.txt) without opening a window: prints "
                                    "each problem as FILE:LINE: FIELD: message, then a summary. Exits with 0 "
                                    "when there is none, 1 when there are some, 2 when a file cannot be read."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption check(QStringLiteral("check"),
                                   QCoreApplication::translate("CheckCommand", "The monster database to check."),
                                   QCoreApplication::translate("CheckCommand", "FILE"));
    const QCommandLineOption items(
        QStringLiteral("item-db"),
        QCoreApplication::translate("CheckCommand",
                                    "The item database whose IDs the drops may name; without it item IDs are "
                                    "only read as numbers."),
        QCoreApplication::translate("CheckCommand", "FILE"));
    const QCommandLineOption layout(
        QStringLiteral("layout"),
        QCoreApplication::translate("CheckCommand", "The record layout, in place of the one the file shows."),
        QCoreApplication::translate("CheckCommand", "NAME"));
    const QCommandLineOption encoding(
        QStringLiteral("encoding"),
        QCoreApplication::translate("CheckCommand", "The code page of both databases, such as windows-31j."),
        QCoreApplication::translate("CheckCommand", "NAME"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QCoreApplication::translate("CheckCommand", "text (the default) or json."),
                                    QCoreApplication::translate("CheckCommand", "FORMAT"));
    const QCommandLineOption language = CommandLine::languageOption();
    parser.addOptions({check, items, layout, encoding, format, language});

    Parsed parsed;
    // parse only reports what it found, whereas the parser's process would print and end the
    // program itself, leaving run's streams and exit code unused.
    if (!parser.parse(arguments)) {
        parsed.message = parser.errorText();
        return parsed;
    }
    if (parser.isSet(help)) {
        parsed.message = parser.helpText();
        parsed.exitCode = Clean;
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty()) {
        parsed.message = QCoreApplication::translate("CheckCommand", "--check takes one file: %1 is one too many.")
                             .arg(parser.positionalArguments().first());
        return parsed;
    }
    // The value is only judged here; runProgram has installed a language before this point.
    if (parser.isSet(language) && Language::codeFor(parser.value(language)).isEmpty()) {
        parsed.message = CommandLine::unspokenLanguage(parser.value(language));
        return parsed;
    }
    // No --format and an empty one both give an empty name, which counts as text.
    const QString formatName = parser.value(format);
    if (!formatName.isEmpty() && formatName != QLatin1String("text") && formatName != QLatin1String("json")) {
        parsed.message =
            QCoreApplication::translate("CheckCommand", "--format is text or json, not %1.").arg(formatName);
        return parsed;
    }
    parsed.options = Options{parser.value(check), parser.value(items), parser.value(layout), parser.value(encoding),
                             formatName == QLatin1String("json")};
    return parsed;
}

// The layout the user named among the known ones; an empty name is none.
bool isKnownLayout(const QString &name, QString *error)
{
    const QList<RecordLayout> &known = RecordLayout::builtIn();
    if (name.isEmpty() || RecordLayout::find(name, known))
        return true;
    // Name and list are filled in by a single arg call, so a "%2" inside the name the user typed
    // stays as typed.
    QStringList names;
    for (const RecordLayout &layout : known)
        names.append(layout.name);
    *error = QCoreApplication::translate("CheckCommand", "There is no record layout named %1; there are %2.")
                 .arg(name, names.join(QStringLiteral(", ")));
    return false;
}

// The IDs of the item database's lines, as the servers read them.
struct ItemIds : FileResult {
    NumberSet ids;
};

// The whole item database is loaded into a local store, and only the set of its IDs outlives the
// call. A failed load is handed on as a failed result, whose error check prints.
ItemIds loadItemIds(const QString &path, const QString &encoding)
{
    ListStore items(ItemLoader::ColumnCount);
    const DatabaseReader::LoadResult result = General::LoadItemDatabase(path, items, encoding);
    if (!result.ok)
        return failed<ItemIds>(result);
    return {result, NumberSet::ofIds(items)};
}

int check(const Options &options, QTextStream &out, QTextStream &err)
{
    QString error;
    // Tested before any file is read, so a mistyped layout name is answered at once with the names
    // that exist.
    if (!isKnownLayout(options.layout, &error)) {
        err << error << '\n';
        return Unreadable;
    }
    // The store has to exist before the layout is known, so it starts with the column count of the
    // athena layout. The rules and the report further down use the layout that the load puts in
    // detected.
    ListStore monsters(RecordLayout::athena().count());
    LayoutDetection::Detected detected;
    const DatabaseReader::LoadResult loaded =
        General::LoadMonsterDatabase(options.file, monsters, options.encoding,
                                     General::LayoutChoice{RecordLayout::builtIn(), options.layout}, &detected);
    if (!loaded.ok) {
        err << loaded.error << '\n';
        return Unreadable;
    }
    const RecordLayout &layout = detected.layout;
    // No value means that no item database was named, which differs from a named one without any
    // IDs: the finder gets a null pointer in the first case and an empty set in the second. The
    // pointer leads into this variable, which outlives the call.
    std::optional<NumberSet> itemIds;
    if (!options.itemDatabase.isEmpty()) {
        const ItemIds loadedIds = loadItemIds(options.itemDatabase, options.encoding);
        if (!loadedIds.ok) {
            err << loadedIds.error << '\n';
            return Unreadable;
        }
        itemIds = loadedIds.ids;
    }
    CheckReport report{options.file, layout.name, monsters.count(), itemIds.has_value(),
                       ProblemFinder::find(monsters, RecordRules::of(layout), itemIds ? &*itemIds : nullptr)};
    if (options.json)
        report.writeJson(out);
    else
        report.writeText(out);
    // The exit code depends on the problems alone; item IDs that were not looked up do not change
    // it.
    return report.problems.empty() ? Clean : Problems;
}

} // namespace

// Works on argv as it stands and skips the program name. A "--" ends the options, so in "--
// --check" the second word is a file name and no check is asked for. The comparison over 8
// characters takes in the equals sign: "--check=mob_db.txt" matches, "--checker" does not.
bool isRequested(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--check") == 0 || std::strncmp(argv[i], "--check=", 8) == 0)
            return true;
    }
    return false;
}

// Help that was asked for goes to out and complaints go to err, so redirected output holds only
// what was wanted.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Parsed parsed = parse(arguments);
    if (!parsed.options) {
        (parsed.exitCode == Clean ? out : err) << parsed.message;
        // Some messages end in a line break already, such as the one for an unknown language, and
        // others do not; one is added only where it is missing.
        if (!parsed.message.endsWith(QLatin1Char('\n')))
            (parsed.exitCode == Clean ? out : err) << '\n';
        return parsed.exitCode;
    }
    return check(*parsed.options, out, err);
}

int runProgram(int argc, char *argv[])
{
    // The order matters: the application exists before the translation is installed, and the
    // translation before run, which translates the option descriptions and messages as it goes.
    // The two streams write out what they still hold when they are destroyed on return.
    QCoreApplication app(argc, argv);
    // From argv itself: Qt's arguments() has lost the bytes of a name that is not UTF-8.
    const QStringList arguments = FileName::arguments(argc, argv);
    // The check speaks the language the window would.
    Language::install(Language::chosen(CommandLine::languageAsked(arguments)));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return run(arguments, out, err);
}

} // namespace CheckCommand
