#include "app/checkcommand.h"

#include "app/checkreport.h"
#include "checks/numberset.h"
#include "checks/numbertext.h"
#include "item_db/itemloader.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "rows/liststore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <optional>

namespace CheckCommand {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CheckCommand", text);
}

struct Options {
    QString file;
    QString itemDatabase;
    QString layout;
    QString encoding;
    bool json = false;
};

// The options, or the text to print and the exit code when the arguments say something else.
struct Parsed {
    std::optional<Options> options;
    QString message;
    int exitCode = Unreadable;
};

Parsed parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Checks a monster database (mob_db.txt) without opening a window: prints "
                                        "each problem as FILE:LINE: FIELD: message, then a summary. Exits with 0 "
                                        "when there is none, 1 when there are some, 2 when a file cannot be read."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption check(QStringLiteral("check"), tr("The monster database to check."), tr("FILE"));
    const QCommandLineOption items(QStringLiteral("item-db"),
                                   tr("The item database whose IDs the drops may name; without it item IDs are "
                                      "only read as numbers."),
                                   tr("FILE"));
    const QCommandLineOption layout(QStringLiteral("layout"), tr("The record layout, in place of the one the file shows."),
                                    tr("NAME"));
    const QCommandLineOption encoding(QStringLiteral("encoding"),
                                      tr("The code page of both databases, such as windows-31j."), tr("NAME"));
    const QCommandLineOption format(QStringLiteral("format"), tr("text (the default) or json."), tr("FORMAT"));
    parser.addOptions({check, items, layout, encoding, format});

    Parsed parsed;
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
        parsed.message = tr("--check takes one file: %1 is one too many.").arg(parser.positionalArguments().first());
        return parsed;
    }
    const QString formatName = parser.value(format);
    if (!formatName.isEmpty() && formatName != QLatin1String("text") && formatName != QLatin1String("json")) {
        parsed.message = tr("--format is text or json, not %1.").arg(formatName);
        return parsed;
    }
    parsed.options = Options{parser.value(check), parser.value(items), parser.value(layout), parser.value(encoding),
                             formatName == QLatin1String("json")};
    return parsed;
}

// The kinds of the Athena layout's fields, by their names.
FieldKind athenaKind(const QString &name)
{
    if (name == QLatin1String("ID"))
        return FieldKind::Id;
    if (name == QLatin1String("Name") || name == QLatin1String("JName"))
        return FieldKind::Name;
    if (name == QLatin1String("Scale"))
        return FieldKind::Size;
    if (name == QLatin1String("Race"))
        return FieldKind::Race;
    if (name == QLatin1String("Element"))
        return FieldKind::Element;
    if (name == QLatin1String("Mode"))
        return FieldKind::Mode;
    if (name.endsWith(QLatin1String("id")) || name.startsWith(QLatin1String("Item")))
        return FieldKind::ItemId;
    if (name.endsWith(QLatin1String("per")))
        return FieldKind::Chance;
    return FieldKind::Number;
}

std::optional<RecordRules> rulesFor(const QString &layoutName, QString *error)
{
    if (!layoutName.isEmpty() && layoutName.compare(QLatin1String("Athena"), Qt::CaseInsensitive) != 0) {
        *error = tr("There is no record layout named %1.").arg(layoutName);
        return std::nullopt;
    }
    const QStringList names = MonsterFields::headers();
    QList<FieldKind> kinds;
    for (const QString &name : names)
        kinds.append(athenaKind(name));
    return RecordRules::of(QStringLiteral("Athena"), names, kinds);
}

// The IDs of the item database's lines, as the servers read them.
std::optional<NumberSet> loadItemIds(const QString &path, const QString &encoding, QString *error)
{
    ListStore items(General::ItemColumnCount);
    const General::LoadResult result = General::LoadItemDatabase(path, items, encoding);
    if (!result.ok) {
        *error = result.error;
        return std::nullopt;
    }
    std::vector<qint64> ids;
    ids.reserve(size_t(items.count()));
    for (qsizetype row = 1; row <= items.count(); ++row) {
        const NumberText::Reading id = NumberText::read(items.text(row), NumberText::Base::Decimal);
        if (id.status == NumberText::Status::Number)
            ids.push_back(id.value);
    }
    return NumberSet(std::move(ids));
}

int check(const Options &options, QTextStream &out, QTextStream &err)
{
    QString error;
    const std::optional<RecordRules> rules = rulesFor(options.layout, &error);
    if (!rules) {
        err << error << '\n';
        return Unreadable;
    }
    ListStore monsters(MonsterFields::Count);
    const General::LoadResult loaded = General::LoadMonsterDatabase(options.file, monsters, options.encoding);
    if (!loaded.ok) {
        err << loaded.error << '\n';
        return Unreadable;
    }
    std::optional<NumberSet> itemIds;
    if (!options.itemDatabase.isEmpty()) {
        itemIds = loadItemIds(options.itemDatabase, options.encoding, &error);
        if (!itemIds) {
            err << error << '\n';
            return Unreadable;
        }
    }
    CheckReport report{options.file, rules->layoutName, monsters.count(), itemIds.has_value(),
                       ProblemFinder::find(monsters, *rules, itemIds ? &*itemIds : nullptr)};
    if (options.json)
        report.writeJson(out);
    else
        report.writeText(out);
    return report.problems.empty() ? Clean : Problems;
}

} // namespace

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

int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Parsed parsed = parse(arguments);
    if (!parsed.options) {
        (parsed.exitCode == Clean ? out : err) << parsed.message;
        if (!parsed.message.endsWith(QLatin1Char('\n')))
            (parsed.exitCode == Clean ? out : err) << '\n';
        return parsed.exitCode;
    }
    return check(*parsed.options, out, err);
}

int runProgram(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return run(QCoreApplication::arguments(), out, err);
}

} // namespace CheckCommand
