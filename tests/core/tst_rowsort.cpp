#include "codepages/textcodec.h"
#include "rows/liststore.h"
#include "rows/rowblock.h"
#include "rows/rowsort.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <numeric>

namespace {

// One row a cell, as a loader makes them.
void fill(ListStore &list, const QByteArrayList &cells, const QString &codePage)
{
    const QByteArray bytes = cells.join('\n') + '\n';
    RowBlock block(bytes, 1);
    qsizetype begin = 0;
    for (const QByteArray &cell : cells) {
        block.addLine(begin, begin + cell.size(), true);
        begin += cell.size() + 1;
    }
    list.add(std::move(block));
    list.setCodec(TextCodec::forName(codePage));
}

// The order by the rule itself: whole numbers as numbers first, then the decoded texts,
// equal ones keeping their order.
std::vector<quint32> plainOrder(const ListStore &list, Qt::SortOrder order)
{
    std::vector<quint32> rows(size_t(list.count()));
    std::iota(rows.begin(), rows.end(), 0u);
    const auto less = [&list](quint32 a, quint32 b) {
        const std::optional<qint64> x = wholeNumber(list.cell(a + 1, 0)), y = wholeNumber(list.cell(b + 1, 0));
        if (x.has_value() != y.has_value())
            return x.has_value();
        if (x)
            return *x < *y;
        return list.cellText(a + 1, 0) < list.cellText(b + 1, 0);
    };
    if (order == Qt::AscendingOrder)
        std::stable_sort(rows.begin(), rows.end(), less);
    else
        std::stable_sort(rows.begin(), rows.end(), [&less](quint32 a, quint32 b) { return less(b, a); });
    return rows;
}

QByteArrayList cellsInOrder(const ListStore &list, const std::vector<quint32> &rows)
{
    QByteArrayList cells;
    for (const quint32 row : rows)
        cells << list.cell(row + 1, 0).toByteArray();
    return cells;
}

} // namespace

// The order a sort by a column gives: numbers, then texts by their characters.
class tst_RowSort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void order_data();
    void order();
    void manyCellsAsTheRuleSays_data();
    void manyCellsAsTheRuleSays();
    void longListInSteps();
    void cancelledSortGivesNothing();
};

void tst_RowSort::order_data()
{
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QByteArrayList>("cells");
    QTest::addColumn<QByteArrayList>("ascending");

    QTest::newRow("numbers first, by value")
        << QStringLiteral("UTF-8") << QByteArrayList{"b", "10", " 9 ", "-3", "+2", "a"}
        << QByteArrayList{"-3", "+2", " 9 ", "10", "a", "b"};
    QTest::newRow("a longer common start than the prefix")
        << QStringLiteral("UTF-8") << QByteArrayList{"GOBLIN_ARCHERY", "GOBLIN_ARCHER", "GOBLIN_ARCHERB", "GOBLIN_"}
        << QByteArrayList{"GOBLIN_", "GOBLIN_ARCHER", "GOBLIN_ARCHERB", "GOBLIN_ARCHERY"};
    QTest::newRow("a text before the longer ones it starts")
        << QStringLiteral("UTF-8") << QByteArrayList{"ab", "a", "", "abc"} << QByteArrayList{"", "a", "ab", "abc"};
    QTest::newRow("beyond ASCII after ASCII, by character")
        << QStringLiteral("UTF-8")
        << QByteArrayList{"\xc3\xa9t\xc3\xa9", "zoo", "\xc3\xa9t\xc3\xa0", "ABC\xe2\x82\xac", "ABCz"}
        << QByteArrayList{"ABCz", "ABC\xe2\x82\xac", "zoo", "\xc3\xa9t\xc3\xa0", "\xc3\xa9t\xc3\xa9"};
    QTest::newRow("control bytes decoded as the page says")
        << QStringLiteral("UTF-8") << QByteArrayList{"a\x01", "a", "a\x7f", "a b"}
        << QByteArrayList{"a", "a\x01", "a b", "a\x7f"};
    QTest::newRow("single-byte page") << QStringLiteral("windows-1252")
                                      << QByteArrayList{"\xe9t\xe9", "ete", "\x80", "Z"}
                                      << QByteArrayList{"Z", "ete", "\xe9t\xe9", "\x80"};
    QTest::newRow("Shift-JIS: kana after ASCII")
        << QStringLiteral("windows-31j") << QByteArrayList{"\x83\x53\x83\x75", "PORING", "\x83\x41", "PORIN"}
        << QByteArrayList{"PORIN", "PORING", "\x83\x41", "\x83\x53\x83\x75"};
}

// Ascending as given; descending the other way round, except that equal cells keep their
// order both ways.
void tst_RowSort::order()
{
    QFETCH(QString, codePage);
    QFETCH(QByteArrayList, cells);
    QFETCH(QByteArrayList, ascending);
    QByteArrayList withTwins = cells;
    withTwins << cells.first(); // an equal cell after the first
    ListStore list(1);
    fill(list, withTwins, codePage);
    QVERIFY(list.codec().isValid());
    const std::vector<quint32> up = sortedOrder(list, 0, Qt::AscendingOrder);
    const std::vector<quint32> down = sortedOrder(list, 0, Qt::DescendingOrder);
    QByteArrayList expected = ascending;
    expected.insert(expected.indexOf(cells.first()) + 1, cells.first());
    QCOMPARE(cellsInOrder(list, up), expected);
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(cellsInOrder(list, down), expected);
    // The twins by their rows: first the one above, whichever the direction.
    const auto firstTwin = [&](const std::vector<quint32> &rows) {
        return *std::find_if(rows.begin(), rows.end(),
                             [&](quint32 row) { return row == 0 || row == quint32(cells.size()); });
    };
    QCOMPARE(firstTwin(up), 0u);
    QCOMPARE(firstTwin(down), 0u);
}

void tst_RowSort::manyCellsAsTheRuleSays_data()
{
    QTest::addColumn<QString>("codePage");
    QTest::newRow("UTF-8") << QStringLiteral("UTF-8");
    QTest::newRow("windows-1252") << QStringLiteral("windows-1252");
    QTest::newRow("windows-31j") << QStringLiteral("windows-31j");
}

// Random cells of few distinct bytes, so that long common starts, ties and every kind of
// byte meet: the same order as the rule's own comparison, both ways.
void tst_RowSort::manyCellsAsTheRuleSays()
{
    QFETCH(QString, codePage);
    const QByteArray alphabet("aAb1 -\x01\x80\xe9\x83\x41\xc3\xa9");
    QRandomGenerator random(27);
    QByteArrayList cells;
    for (int i = 0; i < 3000; ++i) {
        QByteArray cell;
        const int length = random.bounded(14);
        for (int k = 0; k < length; ++k)
            cell += alphabet[random.bounded(int(alphabet.size()))];
        cells << cell;
    }
    ListStore list(1);
    fill(list, cells, codePage);
    QVERIFY(list.codec().isValid());
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
        QVERIFY(sortedOrder(list, 0, order) == plainOrder(list, order));
}

// More rows than one step of the worker's sort: its blocks and merges give the same order,
// and its progress ends at its total.
void tst_RowSort::longListInSteps()
{
    QRandomGenerator random(2027);
    QByteArrayList cells;
    for (int i = 0; i < 150000; ++i)
        cells << (i % 7 == 0 ? QByteArray::number(random.bounded(1000))
                             : "N" + QByteArray::number(random.bounded(5000)) + (i % 5 ? "" : "\xc3\xa9"));
    ListStore list(1);
    fill(list, cells, QStringLiteral("UTF-8"));
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        Progress progress;
        const std::optional<std::vector<quint32>> sorted = sortedOrder(list, 0, order, progress);
        QVERIFY(sorted);
        QVERIFY(*sorted == plainOrder(list, order));
        QVERIFY(sortedOrder(list, 0, order) == *sorted);
        QVERIFY(progress.total() > list.count());
        QCOMPARE(progress.done(), progress.total());
    }
}

void tst_RowSort::cancelledSortGivesNothing()
{
    ListStore list(1);
    fill(list, QByteArrayList(100000, "x"), QStringLiteral("UTF-8"));
    Progress progress;
    progress.cancel();
    QVERIFY(!sortedOrder(list, 0, Qt::AscendingOrder, progress));
    QVERIFY(progress.done() < list.count()); // it stopped at its first look
}

QTEST_GUILESS_MAIN(tst_RowSort)
#include "tst_rowsort.moc"
