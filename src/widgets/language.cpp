/*
 * Maps locale names to the codes the program can speak and swaps the QTranslators installed in the
 * application. choose() and chosen() only work out a code, remember() only stores one, and
 * install() is what puts one into effect. The translators and the current code share one static,
 * so current() reports what install() achieved, not what was asked for.
 */
#include "widgets/language.h"

#include "widgets/usersettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace Language {
namespace {

const QString Key = QStringLiteral("language");

// The program's translations are built into it; Qt's come with Qt.
const QString ProgramTranslations = QStringLiteral(":/i18n");

struct Translators {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    QString code = English;
};

Translators &installed()
{
    static Translators translators;
    return translators;
}

// Takes the translator out of the application before deleting it. A null pointer is fine, so
// install() need not check whether an earlier load() succeeded.
void uninstall(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// The application does not own an installed translator: the texts stay translated only as long as
// the caller keeps the result.
std::unique_ptr<QTranslator> load(const QString &fileName, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName, folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

QList<Choice> choices()
{
    return {
        {English, QStringLiteral("English")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
    };
}

QString codeFor(const QString &localeName)
{
    const QLocale locale(localeName);
    switch (locale.language()) {
    case QLocale::English:
        return English;
    case QLocale::Japanese:
        return QStringLiteral("ja");
    // Traditional Chinese readers are better served by English than by the other script.
    case QLocale::Chinese:
        // QLocale derives the script from the territory: "zh_CN" is simplified, while "zh_TW" is
        // traditional and gives an empty code.
        return locale.script() == QLocale::SimplifiedHanScript ? QStringLiteral("zh_CN") : QString();
    // The one Portuguese the program speaks reads well in Portugal too.
    case QLocale::Portuguese:
        return QStringLiteral("pt_BR");
    default:
        return {};
    }
}

QString choose(const QString &requested, const QString &remembered, const QLocale &desktop)
{
    // A language the program lacks is passed over: with "fr" requested and "pt" remembered, the
    // answer is "pt_BR".
    for (const QString &wanted : {requested, remembered})
        if (!wanted.isEmpty() && !codeFor(wanted).isEmpty())
            return codeFor(wanted);
    for (const QString &name : desktop.uiLanguages()) {
        const QString code = codeFor(name);
        if (!code.isEmpty())
            return code;
    }
    return English;
}

QString chosen(const QString &requested)
{
    return choose(requested, remembered(), QLocale::system());
}

bool install(const QString &code)
{
    Translators &translators = installed();
    uninstall(translators.program);
    uninstall(translators.qt);
    // Set before anything is loaded, so that the failing return below leaves English as the
    // current code.
    translators.code = English;
    if (code == English)
        return true;
    // Qt's own dialogs and buttons; where Qt's translations are not installed they stay
    // English. The translator installed last is asked first: the program's.
    translators.qt = load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    translators.program = load(QStringLiteral("zorvane_") + code, ProgramTranslations);
    // Qt's translation goes too, or its buttons would speak another language than the program.
    if (!translators.program) {
        uninstall(translators.qt);
        return false;
    }
    translators.code = code;
    return true;
}

QString current()
{
    return installed().code;
}

QString remembered()
{
    return userSettings()->value(Key).toString();
}

void remember(const QString &code)
{
    userSettings()->setValue(Key, code);
}

} // namespace Language
