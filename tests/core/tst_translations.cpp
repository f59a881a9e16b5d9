#include "support/tsfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// The translation sources against the program's sources as they are now: every text the
// program shows must be translated, and every translation must keep what the program
// fills in and the access key.
class tst_Translations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noMessageUnfinished_data();
    void noMessageUnfinished();
    void placeholdersAndAccessKeysKept_data();
    void placeholdersAndAccessKeysKept();

private:
    QTemporaryDir m_updated;
};

namespace {

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TsFiles::Languages)
        QTest::newRow(qPrintable(language)) << language;
}

// %1 to %9, and %n, the count of a message that counts.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9n]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// "&&" stands for "&"; any other "&" marks the access key.
int accessKeyMarks(const QString &text)
{
    int marks = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            ++marks;
        ++i;
    }
    return marks;
}

} // namespace

// The committed files brought up to date with the sources, as "update_translations" would:
// a text added to the program and not yet translated comes in unfinished.
void tst_Translations::initTestCase()
{
    QVERIFY(m_updated.isValid());
    QStringList tsFiles;
    for (const QString &language : TsFiles::Languages) {
        const QString copy = TsFiles::path(m_updated.path(), language);
        QVERIFY(QFile::copy(TsFiles::path(QStringLiteral(ZORVANE_TRANSLATIONS), language), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        tsFiles.append(copy);
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ZORVANE_LUPDATE),
                  QStringList{QStringLiteral(ZORVANE_SOURCES), QStringLiteral("-no-obsolete"),
                              QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-ts")}
                      + tsFiles);
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    const QByteArray output = lupdate.readAll();
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, output.constData());
    // A tr() that lupdate cannot place would be looked up in a context no translation has.
    QVERIFY2(!output.contains("lacks Q_OBJECT") && !output.contains("Cannot invoke tr()"), output.constData());
}

void tst_Translations::noMessageUnfinished_data()
{
    addLanguageRows();
}

void tst_Translations::noMessageUnfinished()
{
    QFETCH(QString, language);
    QString error;
    const QList<TsFiles::Message> messages = TsFiles::read(TsFiles::path(m_updated.path(), language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList unfinished;
    for (const TsFiles::Message &message : messages)
        if (!message.type.isEmpty() || message.forms.contains(QString()))
            unfinished.append(message.context + QStringLiteral(": ") + message.source);
    QVERIFY2(
        unfinished.isEmpty(),
        qPrintable(QStringLiteral("not translated into %1:\n").arg(language) + unfinished.join(QLatin1Char('\n'))));
}

void tst_Translations::placeholdersAndAccessKeysKept_data()
{
    addLanguageRows();
}

void tst_Translations::placeholdersAndAccessKeysKept()
{
    QFETCH(QString, language);
    QString error;
    const QList<TsFiles::Message> messages =
        TsFiles::read(TsFiles::path(QStringLiteral(ZORVANE_TRANSLATIONS), language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const TsFiles::Message &message : messages) {
        for (const QString &translation : message.forms) {
            if (translation.isEmpty())
                continue;
            if (placeholders(message.source) != placeholders(translation))
                faults.append(QStringLiteral("placeholders differ: ") + message.source);
            if (accessKeyMarks(message.source) != accessKeyMarks(translation))
                faults.append(QStringLiteral("access key differs: ") + message.source);
            if (message.source.endsWith(QLatin1Char('\n')) != translation.endsWith(QLatin1Char('\n')))
                faults.append(QStringLiteral("line end differs: ") + message.source);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
