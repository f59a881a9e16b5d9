/*
 * Runs the command-line check of a monster database and compares its exit code, its standard
 * output and its error output with what is expected. Most tests call CheckCommand::run() inside
 * the test process through check(), which catches both outputs as strings; the last two start the
 * built program instead, to cover its environment and the raw bytes of a file name. initTestCase()
 * writes the databases the tests share into one temporary folder, so it has to succeed before the
 * others can mean anything. The expected problems come from ProblemFixture, which also supplies
 * the records that cause them.
 */
#include "app/checkcommand.h"

#include "files/filename.h"
#include "support/files.h"
#include "support/problemfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

struct Outcome {
    // Stays -1 until run() has given its code.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the command in this process. The program's name goes in front, as in argv[0], so callers
// pass only what a user would type after it. Both streams write into the strings of the outcome
// and are flushed before it is returned.
Outcome check(const QStringList &arguments)
{
    Outcome outcome;
    QTextStream out(&outcome.out);
    QTextStream err(&outcome.err);
    outcome.exitCode = CheckCommand::run(QStringList{QStringLiteral("zorvane")} + arguments, out, err);
    out.flush();
    err.flush();
    return outcome;
}

} // namespace

// "zorvane --check": the problems of a database as compiler-style lines or JSON, and the
// exit code a server's CI reads.
class tst_CheckCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void problemsAsLines();
    void problemsAsJson();
    void cleanFileExitsZero();
    void withoutItemDatabase();
    void layoutFoundOrChosen();
    void unreadableFiles_data();
    void unreadableFiles();
    void wrongArguments_data();
    void wrongArguments();
    void recognisedAmongArguments_data();
    void recognisedAmongArguments();
    void runsWithoutDisplay();
    void readsNameAsBytes();

private:
    QString path(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    // Shared by all the tests and deleted with the test object; a test that adds a file picks a
    // name the others don't use.
    QTemporaryDir m_folder;
};

void tst_CheckCommand::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(TestFiles::write(path("mob_db.txt"), ProblemFixture::monsters()));
    QVERIFY(TestFiles::write(path("item_db.txt"), ProblemFixture::items()));
    QVERIFY(TestFiles::write(path("clean.txt"),
                             "//ID,Name\r\n" + ProblemFixture::record(1001) + "\r\n" + ProblemFixture::record(1002) + "\r\n"));
}

void tst_CheckCommand::problemsAsLines()
{
    const QString file = path("mob_db.txt");
    const Outcome outcome = check({QStringLiteral("--check"), file, QStringLiteral("--item-db"), path("item_db.txt")});
    QCOMPARE(outcome.exitCode, CheckCommand::Problems);
    // Each expected entry already starts with its line number, so the file's path and a colon
    // complete the form "path:line: field: message".
    QStringList expected;
    for (const QString &line : ProblemFixture::expected())
        expected.append(file + QLatin1Char(':') + line);
    // Problems and records are counted apart: 9 problems fall in 7 records, so at least one record
    // has more than one. The eighth record has none.
    expected.append(file + QStringLiteral(": 9 problems in 7 of 8 records, Athena layout"));
    QCOMPARE(outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    QCOMPARE(outcome.err, QString());
}

// Gives the file in the form "--check=path", where problemsAsLines() passes it as an argument of
// its own. The problems are turned back into lines, so that both formats are held to the same
// expected list, in the same order.
void tst_CheckCommand::problemsAsJson()
{
    const Outcome outcome = check({QStringLiteral("--check=") + path("mob_db.txt"), QStringLiteral("--item-db"),
                                   path("item_db.txt"), QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(outcome.exitCode, CheckCommand::Problems);
    QJsonParseError error;
    const QJsonObject report = QJsonDocument::fromJson(outcome.out.toUtf8(), &error).object();
    // A text that fails to parse gives an empty object, so this check comes before the values are
    // read and names the real cause.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(report.value(QLatin1String("layout")).toString(), QStringLiteral("Athena"));
    QCOMPARE(report.value(QLatin1String("records")).toInt(), 8);
    const QJsonArray problems = report.value(QLatin1String("problems")).toArray();
    QStringList lines;
    for (const QJsonValue &value : problems) {
        const QJsonObject problem = value.toObject();
        lines.append(QStringLiteral("%1: %2: %3")
                         .arg(problem.value(QLatin1String("line")).toInt())
                         .arg(problem.value(QLatin1String("field")).toString(),
                              problem.value(QLatin1String("message")).toString()));
    }
    QCOMPARE(lines, ProblemFixture::expected());
    // The record number and the field index don't appear in the rebuilt lines, so they are checked
    // here, on the first problem.
    QCOMPARE(problems.first().toObject().value(QLatin1String("record")).toInt(), 2);
    QCOMPARE(problems.first().toObject().value(QLatin1String("fieldIndex")).toInt(), 4);
}

void tst_CheckCommand::cleanFileExitsZero()
{
    const QString file = path("clean.txt");
    const Outcome outcome = check({QStringLiteral("--check"), file, QStringLiteral("--item-db"), path("item_db.txt")});
    QCOMPARE(outcome.exitCode, CheckCommand::Clean);
    // With an item database given, the summary ends at the layout, without the remark that
    // withoutItemDatabase() looks for.
    QCOMPARE(outcome.out, file + QStringLiteral(": no problems in 2 records, Athena layout\n"));
}

// Without an item database the unknown item 9999 goes unreported, while the other problems still
// decide the exit code. The summary has to say that the lookup was left out, so that a shorter
// list isn't taken for a better file.
void tst_CheckCommand::withoutItemDatabase()
{
    const Outcome outcome = check({QStringLiteral("--check"), path("mob_db.txt")});
    QCOMPARE(outcome.exitCode, CheckCommand::Problems);
    QVERIFY(!outcome.out.contains(QLatin1String("item 9999")));
    QVERIFY(outcome.out.endsWith(QStringLiteral("; item IDs not looked up (no --item-db)\n")));
}

// An eAthena file is read by its own fields (its mode in hex); named as Athena, each record
// has three fields too many.
void tst_CheckCommand::layoutFoundOrChosen()
{
    const QByteArray eathena = "1002,PORING,Poring,Poring,1,50,0,2,1,1,7,10,0,5,1,1,1,0,6,30,10,12,1,3,21,0x0083,400,"
                               "1872,672,480,0,0,0,0,0,0,0,0,909,7000,1202,100,938,400,512,1000,713,1500,741,5,619,20,"
                               "0,0,0,0,4001,20\n";
    const QString file = path("eathena.txt");
    QVERIFY(TestFiles::write(file, eathena));
    // No layout is named here, so the command has to find eAthena from the record itself.
    Outcome outcome = check({QStringLiteral("--check"), file, QStringLiteral("--item-db"), path("item_db.txt")});
    QCOMPARE(outcome.out, file + QStringLiteral(": no problems in 1 records, eAthena layout\n"));
    QCOMPARE(outcome.exitCode, CheckCommand::Clean);

    // The layout is typed in small letters, yet reported as "Athena" below: its name is matched
    // without regard to case.
    outcome = check({QStringLiteral("--check"), file, QStringLiteral("--layout"), QStringLiteral("athena")});
    QCOMPARE(outcome.exitCode, CheckCommand::Problems);
    const QStringList lines = outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The same positions mean other fields in the Athena layout: a name lands in LV, and the hex
    // mode, the 26th value, lands in Speed.
    QCOMPARE(lines.first(), file + QStringLiteral(":1: LV: \"Poring\" is not a whole number"));
    QVERIFY(lines.contains(file + QStringLiteral(":1: Speed: \"0x0083\" is not a whole number")));
    // The last line is the summary, so the last problem is the one before it. Of the three extra
    // fields, 56 to 58, the first is the one named, and no line for 57 or 58 follows it.
    QCOMPARE(lines.at(lines.size() - 2),
             file + QStringLiteral(":1: field 56: is beyond the layout: the record has 58 fields, the Athena layout 55"));
}

// The third column is the path the error message must mention. In the last row the monster file is
// readable and full of problems, but the item file is missing.
void tst_CheckCommand::unreadableFiles_data()
{
    QTest::addColumn<QString>("monsters");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("named");

    QTest::newRow("no monster file") << path("missing.txt") << QString() << path("missing.txt");
    QTest::newRow("monster file a folder") << m_folder.path() << QString() << m_folder.path();
    QTest::newRow("no item file") << path("mob_db.txt") << path("no_items.txt") << path("no_items.txt");
}

void tst_CheckCommand::unreadableFiles()
{
    QFETCH(QString, monsters);
    QFETCH(QString, items);
    QFETCH(QString, named);
    QStringList arguments{QStringLiteral("--check"), monsters};
    // An empty cell means that the option is left out altogether, not passed with an empty value.
    if (!items.isEmpty())
        arguments << QStringLiteral("--item-db") << items;
    const Outcome outcome = check(arguments);
    QCOMPARE(outcome.exitCode, CheckCommand::Unreadable);
    // Nothing may be printed before both files have been read: even the row with a good monster
    // file expects no output. An empty string and a null one compare equal.
    QCOMPARE(outcome.out, QString());
    QVERIFY2(outcome.err.contains(named), qPrintable(outcome.err));
}

void tst_CheckCommand::wrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");

    QTest::newRow("no file") << QStringList{QStringLiteral("--check")} << QStringLiteral("Missing value");
    QTest::newRow("two files") << QStringList{QStringLiteral("--check"), path("mob_db.txt"), path("clean.txt")}
                               << QStringLiteral("one too many");
    QTest::newRow("unknown format") << QStringList{QStringLiteral("--check"), path("mob_db.txt"),
                                                   QStringLiteral("--format"), QStringLiteral("xml")}
                                    << QStringLiteral("not xml");
    QTest::newRow("unknown layout") << QStringList{QStringLiteral("--check"), path("mob_db.txt"),
                                                   QStringLiteral("--layout"), QStringLiteral("Nowhere")}
                                    << QStringLiteral("Nowhere");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--check"), path("mob_db.txt"),
                                                   QStringLiteral("--fast")}
                                    << QStringLiteral("fast");
}

// Bad arguments share their exit code with unreadable files, so a caller can tell them from
// problems found in a database. The reason goes to the error output and the normal output stays
// empty.
void tst_CheckCommand::wrongArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const Outcome outcome = check(arguments);
    QCOMPARE(outcome.exitCode, CheckCommand::Unreadable);
    QCOMPARE(outcome.out, QString());
    QVERIFY2(outcome.err.contains(said), qPrintable(outcome.err));
}

void tst_CheckCommand::recognisedAmongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("requested");

    QTest::newRow("first") << QStringList{QStringLiteral("--check"), QStringLiteral("a")} << true;
    QTest::newRow("with equals") << QStringList{QStringLiteral("--check=a")} << true;
    QTest::newRow("after others") << QStringList{QStringLiteral("--encoding"), QStringLiteral("x"),
                                                 QStringLiteral("--check"), QStringLiteral("a")}
                                  << true;
    QTest::newRow("a file to open") << QStringList{QStringLiteral("mob_db.txt")} << false;
    // After "--" the arguments are file names, even one that looks like the option.
    QTest::newRow("a file named so") << QStringList{QStringLiteral("--"), QStringLiteral("--check")} << false;
    // The whole name has to match: "--checked" only begins with it.
    QTest::newRow("another option") << QStringList{QStringLiteral("--checked")} << false;
}

void tst_CheckCommand::recognisedAmongArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, requested);
    // Holds the characters that argv points to, so it is filled completely before the first
    // pointer is taken and isn't changed afterwards.
    std::vector<QByteArray> bytes{"zorvane"};
    for (const QString &argument : arguments)
        bytes.push_back(argument.toUtf8());
    // Unlike the array main() receives, this one has no null pointer at its end, so isRequested()
    // has to go by the count.
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    QCOMPARE(CheckCommand::isRequested(int(argv.size()), argv.data()), requested);
}

// The program itself, with no display and no platform named: a window or a GUI application
// made before the check would end it with an error.
void tst_CheckCommand::runsWithoutDisplay()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes as well: a test run that sets it to "offscreen" would let a GUI
    // application start without a display and hide the mistake.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZORVANE_PROGRAM),
                  {QStringLiteral("--check"), path("mob_db.txt"), QStringLiteral("--item-db"), path("item_db.txt")});
    QVERIFY(program.waitForFinished(60000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), CheckCommand::Problems);
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line for each problem and one for the summary.
    QCOMPARE(lines.size(), ProblemFixture::expected().size() + 1);
    QCOMPARE(lines.first(), path("mob_db.txt") + QLatin1Char(':') + ProblemFixture::expected().first());

    // The same QProcess is used again, so this run also goes without the removed variables.
    program.start(QStringLiteral(ZORVANE_PROGRAM), {QStringLiteral("--check"), path("clean.txt")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), CheckCommand::Clean);
}

// A name that is not UTF-8 is checked under its own bytes, as the window opens it.
void tst_CheckCommand::readsNameAsBytes()
{
    // The byte 0xff never occurs in UTF-8, so this name can't pass through a decoded string
    // unharmed. The dot after it ends the hex escape.
    const QByteArray name = FileName::toNative(m_folder.path()) + "/clean\xff.txt";
    QVERIFY(TestFiles::writeAtBytes(name, "//ID,Name\r\n" + ProblemFixture::record(1001) + "\r\n"));
    const TestFiles::RemovedAtEnd removed{name};
    // The shell hands the program the byte, which QProcess would pass on as text.
    QProcess program;
    // In the script $0 is the program and $1 the folder. C++ turns the doubled backslash into one,
    // and printf reads \377 as octal for 255, the 0xff of the name above. With exec the program
    // takes the shell's place, so its exit code and outputs reach QProcess directly.
    program.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --check \"$1$(printf '/clean\\377.txt')\""),
                   QStringLiteral(ZORVANE_PROGRAM), m_folder.path()});
    QVERIFY(program.waitForFinished(60000));
    // Compared before the exit code, so that a failure shows the program's own message.
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QString());
    QCOMPARE(program.exitCode(), CheckCommand::Clean);
}

// Creates a QCoreApplication and no GUI application, so the tests that call run() directly need no
// display either.
QTEST_GUILESS_MAIN(tst_CheckCommand)
#include "tst_checkcommand.moc"
