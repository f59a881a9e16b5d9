/*
 * Runs the problem checks over monster lists in the Athena layout and compares what they report as
 * text. The same fixture goes through ProblemFinder::find() in one call, through ProblemScan in
 * steps and through ProblemWatch on the event loop, and all three must give
 * ProblemFixture::expected(). The last tests check LineNumbers::ofRows(), which gives the file
 * line of each row, counting comments and blank lines too.
 */
#include "checks/linenumbers.h"
#include "checks/numberset.h"
#include "checks/problemfinder.h"
#include "checks/problemwatch.h"
#include "monster_db/monsterfields.h"
#include "rows/liststore.h"

#include "support/listfiles.h"
#include "support/problemfixture.h"

#include <QtTest>

namespace {

RecordRules athenaRules()
{
    return RecordRules::of(RecordLayout::athena());
}


// Joins line, field and message so that one compare covers all three; row and field number need
// checks of their own. The two strings go into one arg() call, which fills both in a single pass,
// so a %1 inside a message is not taken for a placeholder.
QStringList shown(const std::vector<Problem> &problems)
{
    QStringList lines;
    for (const Problem &problem : problems)
        lines.append(QStringLiteral("%1: %2: %3").arg(problem.line).arg(problem.fieldName, problem.message));
    return lines;
}

} // namespace

// The problems of a monster list: each rule once, with the file's line numbers.
class tst_ProblemFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneFaultOfEachKind();
    void cleanFileHasNone();
    void inStepsAsAtOnce_data();
    void inStepsAsAtOnce();
    void withoutItemDatabaseItemsAreNumbersOnly();
    void duplicatesNameTheFirst();
    void watchFollowsEdits();
    void watchChecksLargeListInSteps();
    void lineNumbers_data();
    void lineNumbers();
    void linesFollowEdits();
};

void tst_ProblemFinder::oneFaultOfEachKind()
{
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, ProblemFixture::monsters()).ok);
    const NumberSet items = ProblemFixture::itemIds();
    const std::vector<Problem> problems = ProblemFinder::find(list, athenaRules(), &items);
    QCOMPARE(shown(problems), ProblemFixture::expected());
    // The rows are the list's, for choosing one in a view.
    QCOMPARE(problems.front().row, 2);
    // Rows count from 1 and fields from 0: row 2 is the second record, field 4 is HP.
    QCOMPARE(problems.front().field, 4);
    QCOMPARE(problems.back().row, 8);
}

void tst_ProblemFinder::cleanFileHasNone()
{
    ListStore list(MonsterFields::Count);
    // The third record is an ID and 54 commas, so 55 fields with all but the first empty: empty
    // fields are no problem.
    const QByteArray clean = "// header\n" + ProblemFixture::record(1001) + "\r\n" + ProblemFixture::record(1002)
        + "\r\n1003" + QByteArray(54, ',') + "\r\n";
    QVERIFY(ListFiles::load(list, clean).ok);
    const NumberSet items = ProblemFixture::itemIds();
    const std::vector<Problem> problems = ProblemFinder::find(list, athenaRules(), &items);
    QVERIFY2(problems.empty(), qPrintable(shown(problems).join(QLatin1Char('\n'))));
}

void tst_ProblemFinder::inStepsAsAtOnce_data()
{
    QTest::addColumn<qsizetype>("rows");
    QTest::newRow("one at a time") << qsizetype(1);
    QTest::newRow("three at a time") << qsizetype(3);
    QTest::newRow("more than there are") << qsizetype(100);
}

// A window checks a large list in steps: the same problems, the lines counted on across them.
void tst_ProblemFinder::inStepsAsAtOnce()
{
    QFETCH(qsizetype, rows);
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, ProblemFixture::monsters()).ok);
    const NumberSet items = ProblemFixture::itemIds();
    const RecordRules rules = athenaRules();
    ProblemScan scan(list, rules, &items);
    int steps = 1;
    // step() gives true on the call that finishes, which the starting value of 1 accounts for. Ten
    // rows in steps of three would take (10 + 3 - 1) / 3 = 4 calls; nine would take 3, with no
    // empty step at the end.
    for (; !scan.step(rows); ++steps)
        QCOMPARE(scan.checkedRows(), qMin(list.count(), steps * rows));
    QCOMPARE(steps, int((list.count() + rows - 1) / rows));
    QCOMPARE(shown(scan.takeProblems()), ProblemFixture::expected());
}

void tst_ProblemFinder::withoutItemDatabaseItemsAreNumbersOnly()
{
    ListStore list(MonsterFields::Count);
    // Without an item set there is nothing to look 9999 up in, so it passes; "x" in field 31,
    // Drop2id, is still reported.
    QVERIFY(ListFiles::load(list, ProblemFixture::record(1001, {{29, "9999"}, {31, "x"}})).ok);
    QCOMPARE(shown(ProblemFinder::find(list, athenaRules(), nullptr)),
             QStringList{QStringLiteral("1: Drop2id: \"x\" is not a whole number")});
}

void tst_ProblemFinder::duplicatesNameTheFirst()
{
    ListStore list(MonsterFields::Count);
    const QByteArray bytes = ProblemFixture::record(7) + "\n" + ProblemFixture::record(5) + "\n"
        + ProblemFixture::record(7, {{0, " 7 "}}) + "\n" + ProblemFixture::record(7) + "\n";
    QVERIFY(ListFiles::load(list, bytes).ok);
    QCOMPARE(shown(ProblemFinder::find(list, athenaRules(), nullptr)),
             (QStringList{QStringLiteral("3: ID: ID 7 is also on line 1"),
                          QStringLiteral("4: ID: ID 7 is also on line 1")}));
}

void tst_ProblemFinder::watchFollowsEdits()
{
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, ProblemFixture::monsters()).ok);
    ProblemWatch watch(list);
    watch.setRules(athenaRules());
    watch.setItemIds(ProblemFixture::itemIds());
    QSignalSpy checked(&watch, &ProblemWatch::checked);
    watch.start();
    // A short list may be finished inside start(). wait() sees only signals that come after it is
    // called, so waiting then would run into its timeout.
    QVERIFY(checked.count() == 1 || checked.wait());
    QCOMPARE(shown(watch.problems()), ProblemFixture::expected());

    // Taking out the record with the bad HP (row 2, line 5): its problem goes, and the
    // lines after it move up by one.
    RowEdit removal = list.removal({2});
    // The same edit object is applied twice, first to take the row out, then to put it back. Each
    // new check has to end after apply() returns, or the wait() that follows would miss its
    // signal.
    list.apply(removal);
    QVERIFY(checked.wait());
    QStringList expected = ProblemFixture::expected();
    expected.removeFirst();
    QCOMPARE(shown(watch.problems()).first(), QStringLiteral("5: ID: ID 1001 is also on line 2"));
    QCOMPARE(shown(watch.problems()).size(), expected.size());

    // Undone, it is back.
    list.apply(removal);
    QVERIFY(checked.wait());
    QCOMPARE(shown(watch.problems()), ProblemFixture::expected());
}

void tst_ProblemFinder::watchChecksLargeListInSteps()
{
    QByteArray bytes;
    // Two full steps and five more rows make three steps, hence three progress signals. Only the
    // last record is bad, so its problem comes from the third step; with one record to a line, its
    // line number equals the record count.
    const qsizetype records = 2 * ProblemWatch::RowsPerStep + 5;
    for (qsizetype id = 1; id <= records; ++id)
        bytes += ProblemFixture::record(int(id), {{4, id == records ? "x" : "50"}}) + '\n';
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, bytes).ok);
    ProblemWatch watch(list);
    watch.setRules(athenaRules());
    QSignalSpy progress(&watch, &ProblemWatch::progress);
    QSignalSpy checked(&watch, &ProblemWatch::checked);
    watch.start();
    // The first part is checked at once, the rest between turns of the event loop.
    QVERIFY(watch.isChecking());
    QCOMPARE(progress.first().at(0).value<qsizetype>(), ProblemWatch::RowsPerStep);
    QVERIFY(checked.wait());
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.last().at(0).value<qsizetype>(), records);
    QCOMPARE(shown(watch.problems()),
             QStringList{QStringLiteral("%1: HP: \"x\" is not a whole number").arg(records)});
}

void tst_ProblemFinder::lineNumbers_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<qint64>>("lines");

    QTest::newRow("LF") << QByteArray("1\n//c\n\n2\n3") << QList<qint64>{1, 4, 5};
    QTest::newRow("CR LF") << QByteArray("//a\r\n//b\r\n1\r\n\r\n2\r\n") << QList<qint64>{3, 5};
    QTest::newRow("CR alone") << QByteArray("//a\r\r1\r2\r") << QList<qint64>{3, 4};
    QTest::newRow("mixed") << QByteArray("//a\r\n\r\n\n1\n//b\r2") << QList<qint64>{4, 6};
    QTest::newRow("comments after the last") << QByteArray("1\n2\n//end\n") << QList<qint64>{1, 2};
}

void tst_ProblemFinder::lineNumbers()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<qint64>, lines);
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, file).ok);
    const std::vector<qint64> numbers = LineNumbers::ofRows(list);
    QCOMPARE(QList<qint64>(numbers.begin(), numbers.end()), lines);
}

// After a row is taken out its lead goes to the next row: the lines are those of the file
// as it would be saved.
void tst_ProblemFinder::linesFollowEdits()
{
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, "//a\n1\n//b\n2\n3\n").ok);
    RowEdit removal = list.removal({1});
    list.apply(removal);
    const std::vector<qint64> numbers = LineNumbers::ofRows(list);
    QCOMPARE(QList<qint64>(numbers.begin(), numbers.end()), (QList<qint64>{3, 4}));
    const QByteArray saved = ListFiles::save(list);
    QCOMPARE(saved.split('\n').at(2), QByteArray("2"));
}

QTEST_GUILESS_MAIN(tst_ProblemFinder)
#include "tst_problemfinder.moc"
