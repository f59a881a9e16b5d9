#include "list_view/liststore.h"
#include "search/searchengine.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Cells = QList<QStringList>; // ID, Name, JName of each row

namespace {

using SearchEngine::ByIndex;
using SearchEngine::ByJName;
using SearchEngine::ByName;

constexpr int RowCount = 25;

// A list in the given code page, the cells encoded as a file in it would hold them.
std::unique_ptr<ListStore> makeList(const QString &codecName, const Cells &cells)
{
    auto list = std::make_unique<ListStore>(3);
    const TextCodec codec = codecName.isEmpty() ? TextCodec() : TextCodec::forName(codecName);
    if (!codec.isValid())
        qFatal("unknown code page %s", qPrintable(codecName));
    list->setCodec(codec);
    for (const QStringList &row : cells) {
        QList<QByteArray> fields;
        for (const QString &cell : row) {
            const std::optional<QByteArray> bytes = codec.encode(cell);
            if (!bytes)
                qFatal("%s cannot hold %s", qPrintable(codecName), qPrintable(cell));
            fields.append(*bytes);
        }
        list->setFields(list->add(fields.first()), fields);
    }
    return list;
}

// RowCount rows; the rows given carry the keyword: ID 1002, Name and JName holding KEY.
std::unique_ptr<ListStore> listWithMatches(const QList<int> &matchRows)
{
    Cells cells;
    for (int row = 1; row <= RowCount; ++row) {
        const bool match = matchRows.contains(row);
        cells.append({match ? QStringLiteral("1002") : QString::number(2000 + row),
                      match ? QStringLiteral("aKEYb") : QStringLiteral("name%1").arg(row),
                      match ? QStringLiteral("jKEY") : QStringLiteral("jname%1").arg(row)});
    }
    return makeList({}, cells);
}

// What a step may change: selection and focus.
struct Watch {
    explicit Watch(ListStore &list)
        : focus(&list, &ListStore::focusRequested)
        , selection(&list, &ListStore::selectionChanged)
    {
    }
    QSignalSpy focus;
    QSignalSpy selection;
};

constexpr qsizetype SelectedBefore = 2;

void verifyStep(const ListStore &list, const Watch &watch, qsizetype result, qsizetype expected)
{
    QCOMPARE(result, expected);
    if (expected == 0) {
        QCOMPARE(list.selectedRow(), SelectedBefore);
        QCOMPARE(watch.focus.count(), 0);
        QCOMPARE(watch.selection.count(), 0);
    } else {
        QCOMPARE(list.selectedRow(), expected);
        QCOMPARE(watch.focus.count(), 1);
        QCOMPARE(watch.selection.count(), 1);
    }
}

} // namespace

// The four search procedures over a list whose columns are ID, Name and JName.
class tst_SearchEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countMatches_data();
    void countMatches();
    void findMatch_data();
    void findMatch();
    void searchNext_data();
    void searchNext();
    void searchPrevious_data();
    void searchPrevious();
};

void tst_SearchEngine::countMatches_data()
{
    QTest::addColumn<QString>("codec"); // empty: UTF-8
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<qsizetype>("count");

    const Cells names = {{QStringLiteral("1"), QStringLiteral("cab"), QStringLiteral("x")},
                         {QStringLiteral("2"), QStringLiteral("abc"), QStringLiteral("")},
                         {QStringLiteral("3"), QStringLiteral("AB"), QStringLiteral("y ab")},
                         {QStringLiteral("4"), QString(), QStringLiteral("ab")}};
    QTest::newRow("name: ab in cab, abc, AB, empty") << QString() << names << int(ByName) << QStringLiteral("ab")
                                                     << qsizetype(2);
    QTest::newRow("name: case-sensitive") << QString() << names << int(ByName) << QStringLiteral("AB") << qsizetype(1);
    QTest::newRow("name: empty keyword counts cells with text")
        << QString() << names << int(ByName) << QString() << qsizetype(3);
    QTest::newRow("name: blanks not trimmed") << QString() << names << int(ByName) << QStringLiteral(" ab")
                                              << qsizetype(0);
    QTest::newRow("name: whole cell") << QString() << names << int(ByName) << QStringLiteral("cab") << qsizetype(1);
    QTest::newRow("name: longer than the cell") << QString() << names << int(ByName) << QStringLiteral("cabs")
                                                << qsizetype(0);
    QTest::newRow("jname: own column") << QString() << names << int(ByJName) << QStringLiteral("ab") << qsizetype(2);
    QTest::newRow("jname: blank kept") << QString() << names << int(ByJName) << QStringLiteral(" ab")
                                       << qsizetype(1);
    QTest::newRow("jname: empty keyword") << QString() << names << int(ByJName) << QString() << qsizetype(3);

    const Cells special = {{QStringLiteral("1"), QStringLiteral("a*c"), QString()},
                           {QStringLiteral("2"), QStringLiteral("abc"), QString()},
                           {QStringLiteral("3"), QStringLiteral("a.c%"), QString()}};
    QTest::newRow("name: * is a character") << QString() << special << int(ByName) << QStringLiteral("a*")
                                            << qsizetype(1);
    QTest::newRow("name: . is a character") << QString() << special << int(ByName) << QStringLiteral("a.c")
                                            << qsizetype(1);
    QTest::newRow("name: % is a character") << QString() << special << int(ByName) << QStringLiteral("%")
                                            << qsizetype(1);

    const Cells ids = {{QStringLiteral("1001"), QString(), QString()},
                       {QStringLiteral("1002"), QString(), QString()},
                       {QStringLiteral("01002"), QString(), QString()},
                       {QStringLiteral(" 1002 "), QString(), QString()},
                       {QStringLiteral("abc"), QString(), QString()},
                       {QString(), QString(), QString()},
                       {QStringLiteral("40000"), QString(), QString()},
                       {QStringLiteral("1002x"), QString(), QString()}};
    QTest::newRow("index: 1002") << QString() << ids << int(ByIndex) << QStringLiteral("1002") << qsizetype(3);
    QTest::newRow("index: 01002") << QString() << ids << int(ByIndex) << QStringLiteral("01002") << qsizetype(3);
    QTest::newRow("index: blank before") << QString() << ids << int(ByIndex) << QStringLiteral(" 1002")
                                         << qsizetype(3);
    QTest::newRow("index: 1002.0") << QString() << ids << int(ByIndex) << QStringLiteral("1002.0") << qsizetype(3);
    QTest::newRow("index: 1001.5 rounds to even") << QString() << ids << int(ByIndex) << QStringLiteral("1001.5")
                                                  << qsizetype(3);
    QTest::newRow("index: 40000 found") << QString() << ids << int(ByIndex) << QStringLiteral("40000")
                                        << qsizetype(1);
    QTest::newRow("index: letters match nothing") << QString() << ids << int(ByIndex) << QStringLiteral("abc")
                                                  << qsizetype(0);
    QTest::newRow("index: empty keyword matches nothing") << QString() << ids << int(ByIndex) << QString()
                                                          << qsizetype(0);
    QTest::newRow("index: 0 does not match empty cells") << QString() << ids << int(ByIndex) << QStringLiteral("0")
                                                         << qsizetype(0);
    QTest::newRow("index: full-width digits") << QString() << ids << int(ByIndex) << QStringLiteral("１００２")
                                              << qsizetype(0);
    QTest::newRow("index: out of every range") << QString() << ids << int(ByIndex)
                                               << QStringLiteral("99999999999") << qsizetype(0);

    QTest::newRow("method 3") << QString() << names << 3 << QStringLiteral("ab") << qsizetype(0);
    QTest::newRow("method -1") << QString() << names << -1 << QString() << qsizetype(0);
    QTest::newRow("empty list") << QString() << Cells() << int(ByName) << QString() << qsizetype(0);

    // Shift-JIS: the second byte of many characters is an ASCII byte.
    const QString sjis = QStringLiteral("windows-31j");
    const Cells japanese = {{QStringLiteral("1001"), QStringLiteral("SCORPION"), QStringLiteral("スコーピオン")},
                            {QStringLiteral("1002"), QStringLiteral("PORING"), QStringLiteral("ポリン")},
                            {QStringLiteral("1003"), QStringLiteral("SOLDIER"), QStringLiteral("ソルジャー")},
                            {QStringLiteral("1004"), QStringLiteral("BAR"), QStringLiteral("ポ|ソ\\")},
                            {QStringLiteral("1005"), QStringLiteral("TEXT"), QStringLiteral("ｿｰﾄﾞ")}};
    QTest::newRow("sjis: \\ is not the half of ソ") << sjis << japanese << int(ByJName) << QStringLiteral("\\")
                                                    << qsizetype(1);
    QTest::newRow("sjis: | is not the half of ポ") << sjis << japanese << int(ByJName) << QStringLiteral("|")
                                                   << qsizetype(1);
    QTest::newRow("sjis: [ is not the half of ー") << sjis << japanese << int(ByJName) << QStringLiteral("[")
                                                   << qsizetype(0);
    QTest::newRow("sjis: X is not the half of ス") << sjis << japanese << int(ByJName) << QStringLiteral("X")
                                                   << qsizetype(0);
    QTest::newRow("sjis: Japanese keyword") << sjis << japanese << int(ByJName) << QStringLiteral("ポ")
                                            << qsizetype(2);
    QTest::newRow("sjis: Japanese word") << sjis << japanese << int(ByJName) << QStringLiteral("ルジャ")
                                         << qsizetype(1);
    QTest::newRow("sjis: half-width katakana") << sjis << japanese << int(ByJName) << QStringLiteral("ｿｰ")
                                               << qsizetype(1);
    QTest::newRow("sjis: full-width is not half-width") << sjis << japanese << int(ByJName) << QStringLiteral("ソー")
                                                        << qsizetype(0);
    QTest::newRow("sjis: ASCII names") << sjis << japanese << int(ByName) << QStringLiteral("OR") << qsizetype(2);
    QTest::newRow("sjis: ID") << sjis << japanese << int(ByIndex) << QStringLiteral("1003") << qsizetype(1);
    QTest::newRow("sjis: character the page lacks") << sjis << japanese << int(ByJName) << QStringLiteral("€")
                                                    << qsizetype(0);
    QTest::newRow("utf-8: Japanese keyword") << QString() << japanese << int(ByJName) << QStringLiteral("ポ")
                                             << qsizetype(2);
    QTest::newRow("utf-8: ASCII keyword") << QString() << japanese << int(ByJName) << QStringLiteral("|")
                                          << qsizetype(1);
    const Cells latin = {{QStringLiteral("1"), QStringLiteral("Café"), QString()},
                         {QStringLiteral("2"), QStringLiteral("CAFÉ"), QString()}};
    QTest::newRow("windows-1252: accented") << QStringLiteral("windows-1252") << latin << int(ByName)
                                            << QStringLiteral("é") << qsizetype(1);
}

void tst_SearchEngine::countMatches()
{
    QFETCH(QString, codec);
    QFETCH(Cells, cells);
    QFETCH(int, method);
    QFETCH(QString, keyword);
    QFETCH(qsizetype, count);
    const auto list = makeList(codec, cells);
    QCOMPARE(SearchEngine::CountMatches(method, keyword, *list), count);
    // FindMatch agrees: match `count` exists and no further one does.
    qsizetype firstRow = -7;
    const qsizetype last = SearchEngine::FindMatch(method, keyword, count, firstRow, *list);
    QCOMPARE(last != 0, count > 0);
    QCOMPARE(SearchEngine::FindMatch(method, keyword, count + 1, firstRow, *list) != 0,
             method == ByIndex && count > 0);
    if (count == 0)
        QCOMPARE(firstRow, qsizetype(-7));
}

void tst_SearchEngine::findMatch_data()
{
    QTest::addColumn<QList<int>>("matchRows");
    QTest::addColumn<int>("method");
    QTest::addColumn<qsizetype>("nth");
    QTest::addColumn<qsizetype>("result");
    QTest::addColumn<qsizetype>("firstRow"); // 77 when it must keep its value

    const QList<int> four = {4, 9, 12, 20};
    QTest::newRow("name, 3rd of four") << four << int(ByName) << qsizetype(3) << qsizetype(12) << qsizetype(4);
    QTest::newRow("name, 1st") << QList<int>{4, 9} << int(ByName) << qsizetype(1) << qsizetype(4) << qsizetype(4);
    QTest::newRow("name, last") << four << int(ByName) << qsizetype(4) << qsizetype(20) << qsizetype(4);
    QTest::newRow("jname, 2nd") << four << int(ByJName) << qsizetype(2) << qsizetype(9) << qsizetype(4);
    QTest::newRow("name, more than there are") << four << int(ByName) << qsizetype(5) << qsizetype(0)
                                               << qsizetype(4);
    QTest::newRow("name, nth 0") << four << int(ByName) << qsizetype(0) << qsizetype(0) << qsizetype(4);
    QTest::newRow("name, nth -1") << four << int(ByName) << qsizetype(-1) << qsizetype(0) << qsizetype(4);
    QTest::newRow("name, no match") << QList<int>() << int(ByName) << qsizetype(1) << qsizetype(0) << qsizetype(77);
    QTest::newRow("index, rows 3 and 8, nth 2") << QList<int>{3, 8} << int(ByIndex) << qsizetype(2) << qsizetype(3)
                                                << qsizetype(3);
    QTest::newRow("index, nth ignored") << QList<int>{3, 8} << int(ByIndex) << qsizetype(-4) << qsizetype(3)
                                        << qsizetype(3);
    QTest::newRow("index, no match") << QList<int>() << int(ByIndex) << qsizetype(1) << qsizetype(0) << qsizetype(77);
    QTest::newRow("method 3") << four << 3 << qsizetype(1) << qsizetype(0) << qsizetype(77);
    QTest::newRow("method -1") << four << -1 << qsizetype(1) << qsizetype(0) << qsizetype(77);
}

void tst_SearchEngine::findMatch()
{
    QFETCH(QList<int>, matchRows);
    QFETCH(int, method);
    QFETCH(qsizetype, nth);
    QFETCH(qsizetype, result);
    QFETCH(qsizetype, firstRow);
    const auto list = listWithMatches(matchRows);
    const QString keyword = method == ByIndex ? QStringLiteral("1002") : QStringLiteral("KEY");
    list->setSelected(SelectedBefore);
    Watch watch(*list);
    qsizetype first = 77;
    QCOMPARE(SearchEngine::FindMatch(method, keyword, nth, first, *list), result);
    QCOMPARE(first, firstRow);
    // Finding selects nothing and asks for no focus.
    QCOMPARE(list->selectedRow(), SelectedBefore);
    QCOMPARE(watch.focus.count(), 0);
}

void tst_SearchEngine::searchNext_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<qsizetype>("current");
    QTest::addColumn<qsizetype>("lastRow");
    QTest::addColumn<qsizetype>("result");

    // Matches on rows 4, 9, 12 and 20 of 25.
    QTest::newRow("4 to 9 within 12") << int(ByName) << qsizetype(4) << qsizetype(12) << qsizetype(9);
    QTest::newRow("9 to 12, the last row itself") << int(ByName) << qsizetype(9) << qsizetype(12) << qsizetype(12);
    QTest::newRow("current is the last row") << int(ByName) << qsizetype(12) << qsizetype(12) << qsizetype(0);
    QTest::newRow("current past the last row") << int(ByName) << qsizetype(14) << qsizetype(12) << qsizetype(0);
    QTest::newRow("next match beyond the last row") << int(ByName) << qsizetype(4) << qsizetype(8) << qsizetype(0);
    QTest::newRow("from row 0") << int(ByName) << qsizetype(0) << qsizetype(12) << qsizetype(4);
    QTest::newRow("from below row 0") << int(ByName) << qsizetype(-3) << qsizetype(12) << qsizetype(4);
    QTest::newRow("last row past the end") << int(ByName) << qsizetype(12) << qsizetype(400) << qsizetype(20);
    QTest::newRow("last row past the end, no more") << int(ByName) << qsizetype(20) << qsizetype(400)
                                                    << qsizetype(0);
    QTest::newRow("current past the end") << int(ByName) << qsizetype(30) << qsizetype(400) << qsizetype(0);
    QTest::newRow("no wrap-around") << int(ByJName) << qsizetype(20) << qsizetype(25) << qsizetype(0);
    QTest::newRow("by index") << int(ByIndex) << qsizetype(4) << qsizetype(25) << qsizetype(9);
    QTest::newRow("method 3") << 3 << qsizetype(4) << qsizetype(12) << qsizetype(0);
    QTest::newRow("method -1") << -1 << qsizetype(0) << qsizetype(25) << qsizetype(0);
}

void tst_SearchEngine::searchNext()
{
    QFETCH(int, method);
    QFETCH(qsizetype, current);
    QFETCH(qsizetype, lastRow);
    QFETCH(qsizetype, result);
    const auto list = listWithMatches({4, 9, 12, 20});
    list->setSelected(SelectedBefore);
    Watch watch(*list);
    const QString keyword = method == ByIndex ? QStringLiteral("1002") : QStringLiteral("KEY");
    verifyStep(*list, watch, SearchEngine::SearchNext(method, keyword, current, lastRow, *list), result);
}

void tst_SearchEngine::searchPrevious_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<qsizetype>("current");
    QTest::addColumn<qsizetype>("result");

    // Matches on rows 4, 9, 12 and 20 of 25.
    QTest::newRow("12 to 9") << int(ByName) << qsizetype(12) << qsizetype(9);
    QTest::newRow("nearest above") << int(ByName) << qsizetype(11) << qsizetype(9);
    QTest::newRow("up to the first match") << int(ByName) << qsizetype(5) << qsizetype(4);
    QTest::newRow("none above the first match") << int(ByName) << qsizetype(4) << qsizetype(0);
    QTest::newRow("current 1") << int(ByName) << qsizetype(1) << qsizetype(0);
    QTest::newRow("current 0") << int(ByName) << qsizetype(0) << qsizetype(0);
    QTest::newRow("current just past the end") << int(ByName) << qsizetype(26) << qsizetype(20);
    QTest::newRow("current far past the end") << int(ByName) << qsizetype(300) << qsizetype(20);
    QTest::newRow("by jname") << int(ByJName) << qsizetype(20) << qsizetype(12);
    QTest::newRow("by index") << int(ByIndex) << qsizetype(10) << qsizetype(9);
    QTest::newRow("method 3") << 3 << qsizetype(12) << qsizetype(0);
    QTest::newRow("method -1") << -1 << qsizetype(12) << qsizetype(0);
}

void tst_SearchEngine::searchPrevious()
{
    QFETCH(int, method);
    QFETCH(qsizetype, current);
    QFETCH(qsizetype, result);
    const auto list = listWithMatches({4, 9, 12, 20});
    list->setSelected(SelectedBefore);
    Watch watch(*list);
    const QString keyword = method == ByIndex ? QStringLiteral("1002") : QStringLiteral("KEY");
    verifyStep(*list, watch, SearchEngine::SearchPrevious(method, keyword, current, *list), result);
}

QTEST_GUILESS_MAIN(tst_SearchEngine)
#include "tst_searchengine.moc"
