/*
 * Checks the keyword search over a ListStore: counting matches, finding the nth one, summing them
 * up in one walk, and stepping to the next or previous match by moving a selection. Most tests are
 * table-driven: a helper builds a list from a row of the table, and the engine's answers are
 * compared with the table, with one another, or with a plain search of the decoded or case-folded
 * text. Rows count from 1 in the engine's results, and 0 stands for no match. The hardest cases
 * concern cells kept as bytes in a multi-byte code page, where part of one character can look like
 * another.
 */
#include "list_view/listmodel.h"
#include "rows/liststore.h"
#include "search/searchengine.h"
#include "support/storeedits.h"

#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Cells = QList<QStringList>; // ID, Name, JName of each row
using Bytes = QList<QByteArray>;  // the JName cells of rows, as a file holds them

namespace {

using SearchEngine::ByIndex;
using SearchEngine::ByJName;
using SearchEngine::ByName;

// The match rows used in the tables must lie between 1 and this number, because listWithMatches
// writes no others.
constexpr int RowCount = 25;

// A list in the given code page, the cells encoded as a file in it would hold them.
std::unique_ptr<ListStore> makeList(const QString &codecName, const Cells &cells)
{
    // Three columns, so each row of cells given here holds an ID, a Name and a JName.
    auto list = std::make_unique<ListStore>(3);
    // An empty name selects the default codec, which the tables use for UTF-8.
    const TextCodec codec = codecName.isEmpty() ? TextCodec() : TextCodec::forName(codecName);
    if (!codec.isValid())
        qFatal("unknown code page %s", qPrintable(codecName));
    // The list gets the same codec that encodes the cells below, so that cellText gives back the
    // text the test wrote.
    list->setCodec(codec);
    for (const QStringList &row : cells) {
        QList<QByteArray> fields;
        for (const QString &cell : row) {
            const std::optional<QByteArray> bytes = codec.encode(cell);
            // A cell the page cannot hold ends the whole run: storing something else in its place
            // would make the expected counts meaningless.
            if (!bytes)
                qFatal("%s cannot hold %s", qPrintable(codecName), qPrintable(cell));
            fields.append(*bytes);
        }
        // The row is first added under its ID, then all its cells are set, the ID included. A row
        // therefore needs at least one cell, as fields.first() requires a non-empty list.
        StoreEdits::setFields(*list, StoreEdits::add(*list, fields.first()), fields);
    }
    return list;
}

// Rows of the given JName bytes in the code page, numbered from 1001, Name "N".
std::unique_ptr<ListStore> listOfBytes(const QString &codecName, const Bytes &jnames)
{
    // The bytes go in without passing through an encoder, so these lists can hold cut-off or
    // unassigned sequences that makeList could never produce.
    auto list = std::make_unique<ListStore>(3);
    list->setCodec(TextCodec::forName(codecName));
    for (qsizetype i = 0; i < jnames.size(); ++i) {
        // Index 0 becomes ID 1001, so row r of the list has ID 1000 + r.
        const QByteArray id = QByteArray::number(1001 + i);
        StoreEdits::setFields(*list, StoreEdits::add(*list, id), {id, "N", jnames[i]});
    }
    return list;
}

// What every search by name must find: the rows whose decoded cell holds the keyword.
struct Found {
    // All three stay 0 when nothing matches; since rows count from 1, a first or last of 0 cannot
    // be mistaken for a row.
    qsizetype count = 0;
    qsizetype first = 0;
    qsizetype last = 0;
};

// The slow reference for the search by bytes: it decodes each cell and looks for the keyword as
// text, case-sensitively. It takes a column, yet callers pass ByJName, which works because that
// value is also the index of the JName column in these lists.
Found decodedMatches(const ListStore &list, int column, const QString &keyword)
{
    Found found;
    for (qsizetype row = 1; row <= list.count(); ++row) {
        // QString::contains is true for an empty keyword even in an empty string, so empty cells
        // are ruled out first. An empty keyword then counts just the cells that have text, which
        // is also what the engine must do.
        if (list.cell(row, column).isEmpty() || !list.cellText(row, column).contains(keyword))
            continue;
        // The old count is compared, so only the first match sets first, while last moves on with
        // each one: matches on rows 4 and 9 end as count 2, first 4, last 9.
        if (found.count++ == 0)
            found.first = row;
        found.last = row;
    }
    return found;
}

// RowCount rows; the rows given carry the keyword: ID 1002, Name and JName holding KEY.
std::unique_ptr<ListStore> listWithMatches(const QList<int> &matchRows)
{
    // The same rows match whichever of the three methods is used, so one list serves them all. The
    // matching rows share the ID 1002, so a search by index meets duplicates.
    Cells cells;
    for (int row = 1; row <= RowCount; ++row) {
        const bool match = matchRows.contains(row);
        // The other rows get the IDs 2001 to 2025 and names in lower case, so neither 1002 nor KEY
        // can turn up in them by accident.
        cells.append({match ? QStringLiteral("1002") : QString::number(2000 + row),
                      match ? QStringLiteral("aKEYb") : QStringLiteral("name%1").arg(row),
                      match ? QStringLiteral("jKEY") : QStringLiteral("jname%1").arg(row)});
    }
    return makeList({}, cells);
}

// Row 2 is not among the matches 4, 9, 12 and 20 of the stepping tests, so a step that finds
// something must leave it and a step that finds nothing must stay on it.
constexpr qsizetype SelectedBefore = 2;

// What a step may change: the selection of a view over the list, row SelectedBefore at the
// start. The focus is the caller's to give (the search bar's tests).
struct Watch {
    // Sets up the model, a selection on it and a spy on that selection, then selects the starting
    // row as the user might have left it.
    explicit Watch(ListStore &list)
        : model(list, {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("JName")})
        , selection(&model)
        , changes(&selection, &QItemSelectionModel::currentRowChanged)
    {
        // The model counts rows from 0 and the search from 1, so row 2 is index 1 here.
        selection.setCurrentIndex(model.index(int(SelectedBefore - 1), 0), QItemSelectionModel::ClearAndSelect);
        // Selecting the starting row was itself a change of row; without this, verifyStep would
        // count it along with the step's own.
        changes.clear();
    }
    // Turns the model's row back into the search's numbering, with 0 when no row is current.
    qsizetype selectedRow() const
    {
        return selection.currentIndex().isValid() ? selection.currentIndex().row() + 1 : 0;
    }
    // The order of these three matters: members are built in the order they are declared, the
    // selection needs the model and the spy needs the selection. They are destroyed in reverse, so
    // neither outlives what it refers to.
    ListModel model;
    QItemSelectionModel selection;
    QSignalSpy changes;
};

// Compares a step's result with the expected row and with what the step did to the selection. A
// failing QCOMPARE returns from this helper alone, not from the test that called it, so the
// callers use it as their last statement.
void verifyStep(const Watch &watch, qsizetype result, qsizetype expected)
{
    QCOMPARE(result, expected);
    // A step that finds nothing must leave the user's selection where it was.
    QCOMPARE(watch.selectedRow(), expected == 0 ? SelectedBefore : expected);
    // The condition groups as (expected == 0 || expected == SelectedBefore) ? 0 : 1. A result of 9
    // from row 2 thus calls for exactly one change of row, so a step that passes through other
    // rows on its way fails.
    QCOMPARE(watch.changes.count(), expected == 0 || expected == SelectedBefore ? 0 : 1);
}

} // namespace

// The four search procedures over a list whose columns are ID, Name and JName.
class tst_SearchEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order declared, and pairs a test with its table by name:
    // countMatches runs once for each row that countMatches_data adds. Renaming one of a pair
    // without the other breaks the link.
    void countMatches_data();
    void countMatches();
    void countMatchesInBytes_data();
    void countMatchesInBytes();
    void sameAsDecodedText_data();
    void sameAsDecodedText();
    void summarizeMatches_data();
    void summarizeMatches();
    void findMatch_data();
    void findMatch();
    void eitherCase_data();
    void eitherCase();
    void eitherCaseSameAsFolded_data();
    void eitherCaseSameAsFolded();
    void eitherCaseAtEveryPlace();
    void searchNext_data();
    void searchNext();
    void searchPrevious_data();
    void searchPrevious();
    void searchesTheLayoutsColumns_data();
    void searchesTheLayoutsColumns();
};

void tst_SearchEngine::countMatches_data()
{
    QTest::addColumn<QString>("codec"); // empty: UTF-8
    QTest::addColumn<Cells>("cells");
    // An int and not the engine's own type, because the table also holds the values 3 and -1,
    // which are no search method.
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("keyword");
    // Column names and types must agree with the QFETCH calls of the test, and rows stream their
    // values in this order; this is why plain numbers are wrapped in qsizetype.
    QTest::addColumn<qsizetype>("count");

    const Cells names = {{QStringLiteral("1"), QStringLiteral("cab"), QStringLiteral("x")},
                         {QStringLiteral("2"), QStringLiteral("abc"), QStringLiteral("")},
                         {QStringLiteral("3"), QStringLiteral("AB"), QStringLiteral("y ab")},
                         {QStringLiteral("4"), QString(), QStringLiteral("ab")}};
    // Names 1 and 2 hold "ab"; "AB" differs in case and the fourth name is empty, which leaves 2.
    QTest::newRow("name: ab in cab, abc, AB, empty")
        << QString() << names << int(ByName) << QStringLiteral("ab") << qsizetype(2);
    QTest::newRow("name: case-sensitive") << QString() << names << int(ByName) << QStringLiteral("AB") << qsizetype(1);
    // Three of the four names have text; the empty one is not a match even for the empty keyword.
    QTest::newRow("name: empty keyword counts cells with text")
        << QString() << names << int(ByName) << QString() << qsizetype(3);
    QTest::newRow("name: blanks not trimmed")
        << QString() << names << int(ByName) << QStringLiteral(" ab") << qsizetype(0);
    QTest::newRow("name: whole cell") << QString() << names << int(ByName) << QStringLiteral("cab") << qsizetype(1);
    QTest::newRow("name: longer than the cell")
        << QString() << names << int(ByName) << QStringLiteral("cabs") << qsizetype(0);
    QTest::newRow("jname: own column") << QString() << names << int(ByJName) << QStringLiteral("ab") << qsizetype(2);
    // JName holds "y ab" and "ab". Just the first has a blank before the letters, so a search that
    // trimmed its keyword would give 2 here.
    QTest::newRow("jname: blank kept") << QString() << names << int(ByJName) << QStringLiteral(" ab") << qsizetype(1);
    QTest::newRow("jname: empty keyword") << QString() << names << int(ByJName) << QString() << qsizetype(3);

    // These cells tell a literal search from a pattern search: as a wildcard or a regular
    // expression, keywords such as "a*" or "a.c" would match more than the one cell that holds
    // them literally.
    const Cells special = {{QStringLiteral("1"), QStringLiteral("a*c"), QString()},
                           {QStringLiteral("2"), QStringLiteral("abc"), QString()},
                           {QStringLiteral("3"), QStringLiteral("a.c%"), QString()}};
    QTest::newRow("name: * is a character")
        << QString() << special << int(ByName) << QStringLiteral("a*") << qsizetype(1);
    QTest::newRow("name: . is a character")
        << QString() << special << int(ByName) << QStringLiteral("a.c") << qsizetype(1);
    QTest::newRow("name: % is a character")
        << QString() << special << int(ByName) << QStringLiteral("%") << qsizetype(1);

    // IDs compare as numbers. "1002", "01002" and " 1002 " all read as 1002, which gives the 3
    // expected below, while "1002x", "abc" and the empty cell are no numbers and match nothing.
    const Cells ids = {
        {QStringLiteral("1001"), QString(), QString()},  {QStringLiteral("1002"), QString(), QString()},
        {QStringLiteral("01002"), QString(), QString()}, {QStringLiteral(" 1002 "), QString(), QString()},
        {QStringLiteral("abc"), QString(), QString()},   {QString(), QString(), QString()},
        {QStringLiteral("40000"), QString(), QString()}, {QStringLiteral("1002x"), QString(), QString()}};
    QTest::newRow("index: 1002") << QString() << ids << int(ByIndex) << QStringLiteral("1002") << qsizetype(3);
    QTest::newRow("index: 01002") << QString() << ids << int(ByIndex) << QStringLiteral("01002") << qsizetype(3);
    QTest::newRow("index: blank before") << QString() << ids << int(ByIndex) << QStringLiteral(" 1002") << qsizetype(3);
    QTest::newRow("index: 1002.0") << QString() << ids << int(ByIndex) << QStringLiteral("1002.0") << qsizetype(3);
    // 1001.5 lies halfway between 1001 and 1002 and goes to the even one, so it finds the same
    // three cells as 1002.
    QTest::newRow("index: 1001.5 rounds to even")
        << QString() << ids << int(ByIndex) << QStringLiteral("1001.5") << qsizetype(3);
    // 40000 does not fit a signed 16-bit integer, so an ID kept in one would be missed or matched
    // wrongly.
    QTest::newRow("index: 40000 found") << QString() << ids << int(ByIndex) << QStringLiteral("40000") << qsizetype(1);
    // The list does have a cell "abc", so a count of 0 shows that a search by index does not fall
    // back to comparing text.
    QTest::newRow("index: letters match nothing")
        << QString() << ids << int(ByIndex) << QStringLiteral("abc") << qsizetype(0);
    QTest::newRow("index: empty keyword matches nothing")
        << QString() << ids << int(ByIndex) << QString() << qsizetype(0);
    // Guards against an empty or unreadable cell being taken for the number 0, as a conversion
    // that ignores failure would do.
    QTest::newRow("index: 0 does not match empty cells")
        << QString() << ids << int(ByIndex) << QStringLiteral("0") << qsizetype(0);
    QTest::newRow("index: full-width digits")
        << QString() << ids << int(ByIndex) << QStringLiteral("１００２") << qsizetype(0);
    // The number exceeds 32 bits; it must match nothing rather than wrap round to some other ID.
    QTest::newRow("index: out of every range")
        << QString() << ids << int(ByIndex) << QStringLiteral("99999999999") << qsizetype(0);

    // The names do hold "ab", so the 0 comes from the unknown method and not from a lack of
    // matches.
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
    QTest::newRow("sjis: \\ is not the half of ソ")
        << sjis << japanese << int(ByJName) << QStringLiteral("\\") << qsizetype(1);
    QTest::newRow("sjis: | is not the half of ポ")
        << sjis << japanese << int(ByJName) << QStringLiteral("|") << qsizetype(1);
    // No cell has a real [, but ー is 0x81 0x5B and 0x5B is [, so matching inside characters would
    // wrongly find rows 1001 and 1003.
    QTest::newRow("sjis: [ is not the half of ー")
        << sjis << japanese << int(ByJName) << QStringLiteral("[") << qsizetype(0);
    QTest::newRow("sjis: X is not the half of ス")
        << sjis << japanese << int(ByJName) << QStringLiteral("X") << qsizetype(0);
    QTest::newRow("sjis: Japanese keyword") << sjis << japanese << int(ByJName) << QStringLiteral("ポ") << qsizetype(2);
    QTest::newRow("sjis: Japanese word") << sjis << japanese << int(ByJName) << QStringLiteral("ルジャ")
                                         << qsizetype(1);
    // Half-width katakana take one byte each in this page, unlike the two-byte full-width ones, so
    // both widths of character are matched.
    QTest::newRow("sjis: half-width katakana")
        << sjis << japanese << int(ByJName) << QStringLiteral("ｿｰ") << qsizetype(1);
    QTest::newRow("sjis: full-width is not half-width")
        << sjis << japanese << int(ByJName) << QStringLiteral("ソー") << qsizetype(0);
    QTest::newRow("sjis: ASCII names") << sjis << japanese << int(ByName) << QStringLiteral("OR") << qsizetype(2);
    QTest::newRow("sjis: ID") << sjis << japanese << int(ByIndex) << QStringLiteral("1003") << qsizetype(1);
    // The keyword cannot be encoded at all. That must give no match; treating it as an empty
    // keyword would count all five cells.
    QTest::newRow("sjis: character the page lacks")
        << sjis << japanese << int(ByJName) << QStringLiteral("€") << qsizetype(0);
    // A keyword's bytes count only where they begin and end on characters of the cell.
    const Cells edges = {{QStringLiteral("1001"), QStringLiteral("A"), QStringLiteral("ソ")},
                         {QStringLiteral("1002"), QStringLiteral("B"), QStringLiteral("ソポ")},
                         {QStringLiteral("1003"), QStringLiteral("C"), QStringLiteral("\\ポ")},
                         {QStringLiteral("1004"), QStringLiteral("D"), QStringLiteral("こ")},
                         {QStringLiteral("1005"), QStringLiteral("E"), QStringLiteral("ｱｲ")},
                         {QStringLiteral("1006"), QStringLiteral("F"), QStringLiteral("ソルジャー")}};
    // The byte 0x5C occurs in the cells ソ, ソポ, \ポ and ソルジャー, but is a character of its own just in
    // \ポ.
    QTest::newRow("sjis: \\ never the second byte of ソ")
        << sjis << edges << int(ByJName) << QStringLiteral("\\") << qsizetype(1);
    // The keyword's bytes are 0x5C 0x83 0x7C, and ソポ is 0x83 0x5C 0x83 0x7C: they are there from
    // the second byte on, which is the middle of ソ. Only the cell \ポ counts.
    QTest::newRow("sjis: a keyword from the middle of ソポ")
        << sjis << edges << int(ByJName) << QStringLiteral("\\ポ") << qsizetype(1);
    QTest::newRow("sjis: ｱ is not the second half of こ")
        << sjis << edges << int(ByJName) << QStringLiteral("ｱ") << qsizetype(1);
    QTest::newRow("sjis: at the very start of cells")
        << sjis << edges << int(ByJName) << QStringLiteral("ソ") << qsizetype(3);
    QTest::newRow("sjis: at the very end of cells")
        << sjis << edges << int(ByJName) << QStringLiteral("ポ") << qsizetype(2);
    QTest::newRow("sjis: the whole cell, last character long")
        << sjis << edges << int(ByJName) << QStringLiteral("ソルジャー") << qsizetype(1);
    // The same cells and keywords as for Shift-JIS must give the same counts, since the stored
    // encoding may not show in the result. In UTF-8 no byte of a longer character is an ASCII
    // byte.
    QTest::newRow("utf-8: Japanese keyword")
        << QString() << japanese << int(ByJName) << QStringLiteral("ポ") << qsizetype(2);
    QTest::newRow("utf-8: ASCII keyword")
        << QString() << japanese << int(ByJName) << QStringLiteral("|") << qsizetype(1);
    const Cells latin = {{QStringLiteral("1"), QStringLiteral("Café"), QString()},
                         {QStringLiteral("2"), QStringLiteral("CAFÉ"), QString()}};
    // É and é are different bytes in this page, so a case-sensitive search finds Café and not
    // CAFÉ.
    QTest::newRow("windows-1252: accented")
        << QStringLiteral("windows-1252") << latin << int(ByName) << QStringLiteral("é") << qsizetype(1);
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
    // Asking for match number `count` must give a row whenever there is any match. With a count of
    // 0 this asks for match 0, which must give none.
    const qsizetype last = SearchEngine::FindMatch(method, keyword, count, firstRow, *list);
    QCOMPARE(last != 0, count > 0);
    // One past the last match gives 0 for the name searches. A search by index ignores the number
    // asked for and returns its first match, so there it still finds a row.
    QCOMPARE(SearchEngine::FindMatch(method, keyword, count + 1, firstRow, *list) != 0, method == ByIndex && count > 0);
    // FindMatch writes the first row only if something matched; -7 can be no row, so a stray write
    // would show.
    if (count == 0)
        QCOMPARE(firstRow, qsizetype(-7));
}

// Cells as a file may hold them, bytes the page cannot decode included: the search finds
// what their decoded text holds, and nothing else.
void tst_SearchEngine::countMatchesInBytes_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<Bytes>("jnames");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<qsizetype>("count");

    const QString sjis = QStringLiteral("windows-31j");
    // A blank cannot be the second byte of a pair, so 0x81 alone is undecodable and the blank
    // stays a character. The first cell thus holds " A", and the second has no blank.
    QTest::newRow("a lead byte before a blank leaves the blank")
        << sjis << Bytes{"\x81 AB", "AB"} << QStringLiteral(" A") << qsizetype(1);
    // The lead byte at the end has no partner; it may neither hide the B before it nor make the
    // search read past the cell.
    QTest::newRow("a lead byte cut off at the end")
        << sjis << Bytes{"AB\x83", "B"} << QStringLiteral("B") << qsizetype(2);
    // Here 0x41 could be a second byte, so the pair is consumed whole although it stands for
    // nothing, and no A is left to find. It is written \x41 because A is a hex digit and "\x85A"
    // would be read as one longer escape.
    QTest::newRow("an unassigned pair takes its second byte")
        << sjis << Bytes{"\x85\x41\x83\x7c"} << QStringLiteral("A") << qsizetype(0);
    // After the unassigned pair the reading must still be in step: skipping one byte instead of
    // two would take 0x41 for a character of its own.
    QTest::newRow("a match after an unassigned pair")
        << sjis << Bytes{"\x85\x41\x83\x7c"} << QStringLiteral("ポ") << qsizetype(1);
    QTest::newRow("a match before bytes the page cannot decode")
        << sjis << Bytes{"\x83\x7c\x85"} << QStringLiteral("ポ") << qsizetype(1);
    // Both byte pairs decode to the same character. An encoder yields just one of them, so looking
    // for the encoded keyword alone would miss a cell.
    QTest::newRow("a character with two encodings is found in either")
        << sjis << Bytes{"\xed\x40", "\xfa\x5c", "x"} << QStringLiteral("纊") << qsizetype(2);
    // Undecodable bytes appear in decoded text as the replacement character, so searching for that
    // character finds the first and third cells; the second is a plain ポ.
    QTest::newRow("the mark of undecodable bytes")
        << sjis << Bytes{"A\x81", "\x83\x7c", "\x85\x41"} << QString(QChar::ReplacementCharacter) << qsizetype(2);
    // In GBK 0x81 0x40 is one character, though 0x40 by itself is @. Just the second cell holds a
    // real @.
    QTest::newRow("gbk: the second byte of a character")
        << QStringLiteral("GBK") << Bytes{"\x81\x40", "@"} << QStringLiteral("@") << qsizetype(1);
    QTest::newRow("big5: the second byte of a character")
        << QStringLiteral("Big5") << Bytes{"\xa4\x5c", "\\"} << QStringLiteral("\\") << qsizetype(1);
    // In EUC-JP 0x8F opens a three-byte character, so a walk that knew just pairs would fall out
    // of step inside the first cell.
    QTest::newRow("euc-jp: three-byte characters")
        << QStringLiteral("EUC-JP") << Bytes{"\x8f\xb0\xa1", "\xa4\xa2"} << QStringLiteral("あ") << qsizetype(1);
}

void tst_SearchEngine::countMatchesInBytes()
{
    QFETCH(QString, codec);
    QFETCH(Bytes, jnames);
    QFETCH(QString, keyword);
    QFETCH(qsizetype, count);
    const auto list = listOfBytes(codec, jnames);
    // The reference is checked against the table first: a failure here points to the table or the
    // decoding, one on the next line to the search by bytes.
    QCOMPARE(decodedMatches(*list, ByJName, keyword).count, count);
    QCOMPARE(SearchEngine::CountMatches(ByJName, keyword, *list), count);
}

void tst_SearchEngine::sameAsDecodedText_data()
{
    QTest::addColumn<QString>("codec");
    // The names serve both as row names and as the codecs to look up. The last is a single-byte
    // page, where every byte stands alone.
    for (const char *name :
         {"windows-31j", "GBK", "Big5", "EUC-KR", "windows-949", "EUC-JP", "GB18030", "windows-1252"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Random cells of ASCII, pairs of bytes and stray bytes, many of whose second bytes are
// the ASCII of the keywords, searched for pieces of their own decoded text: the search by
// bytes must find exactly the rows that the decoded text does.
void tst_SearchEngine::sameAsDecodedText()
{
    QFETCH(QString, codec);
    // A fixed seed gives the same cells and keywords on each run, so a failure can be repeated.
    QRandomGenerator random(0x5EA4C4);
    // The backslash, |, @, [, ~ and the letters can also be second bytes of a pair in some of
    // these pages; the blank cannot, and so leaves a lead byte without a partner.
    const QByteArray ascii = "ab\\|@[~ A";
    // The upper end of bounded is exclusive, hence the + 1: byteOf(0x81, 0xFE) can return 0xFE
    // itself.
    const auto byteOf = [&random](int low, int high) { return char(random.bounded(low, high + 1)); };
    Bytes cells;
    for (int row = 0; row < 400; ++row) {
        QByteArray cell;
        // Up to eight pieces; none at all leaves an empty cell, which must never match.
        for (int piece = random.bounded(9); piece > 0; --piece) {
            // Out of ten, four pieces are ASCII, five are pairs of bytes and one is a stray byte.
            const int kind = random.bounded(10);
            if (kind < 4) {
                cell += ascii[random.bounded(int(ascii.size()))];
            } else if (kind < 9) {
                cell += byteOf(0x81, 0xFE);
                // About half the pairs end in a byte from the keywords' own ASCII, which makes
                // matches inside a character frequent instead of rare.
                cell += random.bounded(2) ? ascii[random.bounded(int(ascii.size()))] : byteOf(0x40, 0xFE);
            } else {
                // The stray byte may join with the first byte of the next piece, which shifts
                // where the characters after it begin.
                cell += byteOf(0x80, 0xFF);
            }
        }
        cells.append(cell);
    }
    const auto list = listOfBytes(codec, cells);
    QStringList keywords;
    for (int k = 0; k < 150; ++k) {
        // bounded gives 0 to 399 and rows count from 1, hence the + 1.
        const QString text = list->cellText(random.bounded(int(cells.size())) + 1, ByJName);
        if (text.isEmpty())
            continue;
        const int from = random.bounded(int(text.size()));
        // One to three UTF-16 units; mid stops at the end of the text, and as from lies inside it
        // the keyword is not empty.
        keywords.append(text.mid(from, random.bounded(1, 4)));
    }
    // Added by hand so that keywords of a single byte that also serves as a second byte are tried
    // whatever the random choice gave.
    keywords.append({QStringLiteral("\\"), QStringLiteral("@"), QStringLiteral("|"), QStringLiteral("a")});
    for (const QString &keyword : std::as_const(keywords)) {
        const Found expected = decodedMatches(*list, ByJName, keyword);
        const SearchEngine::MatchSummary found = SearchEngine::summarizeMatches(ByJName, keyword, *list);
        // The first and last rows are compared as well as the count: one false match and one
        // missed match would leave the count right.
        QVERIFY2(found.count == expected.count && found.firstRow == expected.first && found.lastRow == expected.last,
                 qPrintable(QStringLiteral("%1: %2 matches from row %3 to %4, the decoded text %5 from %6 to %7")
                                .arg(keyword)
                                .arg(found.count)
                                .arg(found.firstRow)
                                .arg(found.lastRow)
                                .arg(expected.count)
                                .arg(expected.first)
                                .arg(expected.last)));
    }
}

void tst_SearchEngine::summarizeMatches_data()
{
    QTest::addColumn<QList<int>>("matchRows");
    QTest::addColumn<int>("method");

    QTest::newRow("name, four") << QList<int>{4, 9, 12, 20} << int(ByName);
    QTest::newRow("name, one") << QList<int>{7} << int(ByName);
    // The two ends of the list, where a walk that starts or stops one row off would show.
    QTest::newRow("name, first and last row") << QList<int>{1, RowCount} << int(ByName);
    QTest::newRow("jname, two") << QList<int>{3, 8} << int(ByJName);
    QTest::newRow("name, none") << QList<int>() << int(ByName);
    QTest::newRow("index, three") << QList<int>{5, 6, 18} << int(ByIndex);
    QTest::newRow("index, none") << QList<int>() << int(ByIndex);
    QTest::newRow("method 3") << QList<int>{4, 9} << 3;
    QTest::newRow("method -1") << QList<int>{4, 9} << -1;
}

// The one walk of "Search!" gives what counting and then finding the last match gave.
void tst_SearchEngine::summarizeMatches()
{
    QFETCH(QList<int>, matchRows);
    QFETCH(int, method);
    const auto list = listWithMatches(matchRows);
    const QString keyword = method == ByIndex ? QStringLiteral("1002") : QStringLiteral("KEY");
    // The order below matters: the summary is compared with CountMatches and FindMatch first, then
    // all are held against the rows the list was built with, in case they agree on a wrong answer.
    const SearchEngine::MatchSummary found = SearchEngine::summarizeMatches(method, keyword, *list);
    const qsizetype count = SearchEngine::CountMatches(method, keyword, *list);
    qsizetype first = 0;
    const qsizetype last = SearchEngine::FindMatch(method, keyword, count, first, *list);
    QCOMPARE(found.count, count);
    QCOMPARE(found.firstRow, count > 0 ? first : 0);
    QCOMPARE(found.lastRow, last);
    // For any other method the summary must be all zeros, although the list itself does hold
    // matches.
    const bool searched = method == ByIndex || method == ByName || method == ByJName;
    QCOMPARE(found.count, searched ? qsizetype(matchRows.size()) : 0);
    QCOMPARE(found.firstRow, searched && !matchRows.isEmpty() ? qsizetype(matchRows.first()) : 0);
    // By index the last row is the same as the first: for rows 5, 6 and 18 the summary is count 3,
    // first 5, last 5. This follows FindMatch, which returns the first match for any number asked.
    // The name searches give the true last row, so matchRows must be in ascending order.
    if (searched && !matchRows.isEmpty())
        QCOMPARE(found.lastRow, qsizetype(method == ByIndex ? matchRows.first() : matchRows.last()));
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
    // There is no fifth match, so the result is 0, yet firstRow is 4: it is set as soon as any row
    // matches, whether or not the match asked for exists.
    QTest::newRow("name, more than there are") << four << int(ByName) << qsizetype(5) << qsizetype(0) << qsizetype(4);
    // The numbers 0 and -1 name no match, but the walk still reports the first matching row.
    QTest::newRow("name, nth 0") << four << int(ByName) << qsizetype(0) << qsizetype(0) << qsizetype(4);
    QTest::newRow("name, nth -1") << four << int(ByName) << qsizetype(-1) << qsizetype(0) << qsizetype(4);
    QTest::newRow("name, no match") << QList<int>() << int(ByName) << qsizetype(1) << qsizetype(0) << qsizetype(77);
    // The second match is row 8, but a search by index does not count along and returns row 3.
    QTest::newRow("index, rows 3 and 8, nth 2")
        << QList<int>{3, 8} << int(ByIndex) << qsizetype(2) << qsizetype(3) << qsizetype(3);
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
    // 77 lies beyond the 25 rows, so finding it afterwards proves that FindMatch left the variable
    // alone.
    qsizetype first = 77;
    QCOMPARE(SearchEngine::FindMatch(method, keyword, nth, first, *list), result);
    QCOMPARE(first, firstRow);
}

void tst_SearchEngine::eitherCase_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<qsizetype>("sensitive"); // matches with Match case on
    QTest::addColumn<qsizetype>("either");    // and off
    // The JName column has the same word in full-width kana, full-width letters and half-width
    // kana; row 5 has neither name, for the empty keyword.
    const Cells names = {{QStringLiteral("1001"), QStringLiteral("PORING"), QStringLiteral("ポリン")},
                         {QStringLiteral("1002"), QStringLiteral("Poring_Jr"), QStringLiteral("ＰＯＲＩＮＧ")},
                         {QStringLiteral("1003"), QStringLiteral("DROPS"), QStringLiteral("ﾎﾟﾘﾝ")},
                         {QStringLiteral("1004"), QStringLiteral("poporing"), QStringLiteral("Ｐｏｒｉ")},
                         {QStringLiteral("1005"), QString(), QString()}};
    // The expected numbers do not depend on the page, though the bytes of the Japanese cells
    // differ in all three.
    for (const char *page : {"UTF-8", "windows-31j", "EUC-JP"}) {
        const QString codec = QString::fromLatin1(page);
        // With case, "por" is just in poporing; without it, PORING and Poring_Jr match as well.
        // Keywords given as plain literals become QString values of the column, read as UTF-8.
        QTest::addRow("%s: por by name", page)
            << codec << names << int(ByName) << "por" << qsizetype(1) << qsizetype(3);
        QTest::addRow("%s: PORING by name", page)
            << codec << names << int(ByName) << "PORING" << qsizetype(1) << qsizetype(3);
        QTest::addRow("%s: full-width letters fold too", page)
            << codec << names << int(ByJName) << "ｐｏｒｉ" << qsizetype(0) << qsizetype(2);
        // Folding case does not fold width: the half-width ﾎﾟﾘﾝ is not found by the full-width
        // keyword, so both counts are 1.
        QTest::addRow("%s: kana have no case", page)
            << codec << names << int(ByJName) << "ポリ" << qsizetype(1) << qsizetype(1);
        QTest::addRow("%s: the empty keyword", page)
            << codec << names << int(ByName) << "" << qsizetype(4) << qsizetype(4);
        // Match case has no meaning for numbers, so a search by index must give the same count
        // either way.
        QTest::addRow("%s: IDs are numbers", page)
            << codec << names << int(ByIndex) << "1003" << qsizetype(1) << qsizetype(1);
    }
    const Cells latin = {{QStringLiteral("1"), QStringLiteral("Café"), QString()},
                         {QStringLiteral("2"), QStringLiteral("CAFÉ"), QString()},
                         {QStringLiteral("3"), QStringLiteral("cafe"), QString()}};
    // é and É match each other, but cafe does not: case is folded and accents are not.
    QTest::newRow("windows-1252: accented letters fold")
        << QStringLiteral("windows-1252") << latin << int(ByName) << "café" << qsizetype(0) << qsizetype(2);
    QTest::newRow("windows-1252: an ASCII keyword in accented cells")
        << QStringLiteral("windows-1252") << latin << int(ByName) << "CAF" << qsizetype(1) << qsizetype(3);
    const Cells cyrillic = {{QStringLiteral("1"), QStringLiteral("ПОРИНГ"), QString()},
                            {QStringLiteral("2"), QStringLiteral("поринг"), QString()}};
    QTest::newRow("windows-1251") << QStringLiteral("windows-1251") << cyrillic << int(ByName) << "Поринг"
                                  << qsizetype(0) << qsizetype(2);
    // The Kelvin sign folds to k and the long s to s: cells beyond ASCII that match only by them.
    const Cells folding = {{QStringLiteral("1"), QStringLiteral("KING"), QString()},
                           {QStringLiteral("2"), QStringLiteral("\u212Aing ポ"), QString()},
                           {QStringLiteral("3"), QStringLiteral("キング"), QString()},
                           {QStringLiteral("4"), QStringLiteral("\u017Flime"), QString()},
                           {QStringLiteral("5"), QStringLiteral("SLIME"), QString()}};
    // With case nothing matches. Without it KING matches, and so does the cell that starts with
    // the Kelvin sign, whose first character is three bytes in UTF-8 where the keyword has a
    // single k; comparing ASCII bytes alone would miss it.
    QTest::newRow("UTF-8: the Kelvin sign is a k")
        << QStringLiteral("UTF-8") << folding << int(ByName) << "king" << qsizetype(0) << qsizetype(2);
    QTest::newRow("UTF-8: the long s is an s")
        << QStringLiteral("UTF-8") << folding << int(ByName) << "Slime" << qsizetype(0) << qsizetype(2);
    // KING needs folding and the Kelvin cell holds "ing" as it is, which makes 1 with case and 2
    // without.
    QTest::newRow("UTF-8: a keyword without k or s")
        << QStringLiteral("UTF-8") << folding << int(ByName) << "ing" << qsizetype(1) << qsizetype(2);
}

// Match case off: name and JName searches fold the case of both sides, for the count, the
// first and last match and the steps alike.
void tst_SearchEngine::eitherCase()
{
    QFETCH(QString, codec);
    QFETCH(Cells, cells);
    QFETCH(int, method);
    QFETCH(QString, keyword);
    QFETCH(qsizetype, sensitive);
    QFETCH(qsizetype, either);
    const auto list = makeList(codec, cells);
    // Without the last argument the search is case-sensitive.
    QCOMPARE(SearchEngine::CountMatches(method, keyword, *list), sensitive);
    QCOMPARE(SearchEngine::CountMatches(method, keyword, *list, Qt::CaseInsensitive), either);
    const SearchEngine::MatchSummary summary =
        SearchEngine::summarizeMatches(method, keyword, *list, Qt::CaseInsensitive);
    QCOMPARE(summary.count, either);
    // Stepping from before the first row down to the last finds the same matches.
    Watch watch(*list);
    // The selection is not checked here; the Watch just supplies the one SearchNext needs.
    qsizetype steps = 0;
    // Each row found becomes the starting point of the next search, which looks strictly below it,
    // so no match is counted twice. For "por" by name the steps go from 0 to 1, 2 and 4, and the
    // next gives 0, which ends the loop.
    for (qsizetype row = 0; (row = SearchEngine::SearchNext(method, keyword, row, list->count(), *list, watch.selection,
                                                            Qt::CaseInsensitive))
         > 0;)
        ++steps;
    QCOMPARE(steps, either);
    // Without matches there is no last row to ask for.
    if (either > 0) {
        qsizetype first = 0;
        // The match numbered `either` is the last one. By index FindMatch gives the first row
        // instead, and so does the summary's lastRow, so the comparison holds for all three
        // methods.
        QCOMPARE(SearchEngine::FindMatch(method, keyword, either, first, *list, Qt::CaseInsensitive), summary.lastRow);
        QCOMPARE(first, summary.firstRow);
        // SearchPrevious looks strictly above its starting row, so it has to start one below the
        // last match to land on it.
        QCOMPARE(SearchEngine::SearchPrevious(method, keyword, summary.lastRow + 1, *list, watch.selection,
                                              Qt::CaseInsensitive),
                 summary.lastRow);
    }
}

void tst_SearchEngine::eitherCaseSameAsFolded_data()
{
    QTest::addColumn<QString>("codec");
    // The pages can hold different pieces of those listed in the test, so each is tried with its
    // own mixture of cells.
    for (const char *name : {"windows-31j", "UTF-8", "windows-1252", "EUC-KR"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Random cells of both cases, ASCII and not, searched for pieces of their own text in
// another case: exactly the rows whose folded text holds the folded keyword.
void tst_SearchEngine::eitherCaseSameAsFolded()
{
    QFETCH(QString, codec);
    QRandomGenerator random(0xCA5E);
    // Pairs of one letter in both cases, in ASCII, accented and full-width form, next to kana and
    // hangul, which have no case.
    const QStringList pieces = {QStringLiteral("a"),  QStringLiteral("B"),  QStringLiteral("ab"), QStringLiteral("Ab"),
                                QStringLiteral("_"),  QStringLiteral("é"),  QStringLiteral("É"),  QStringLiteral("ポ"),
                                QStringLiteral("ｂ"), QStringLiteral("Ｂ"), QStringLiteral("한")};
    const TextCodec page = TextCodec::forName(codec);
    Cells cells;
    for (int row = 0; row < 300; ++row) {
        QString name;
        for (int n = random.bounded(6); n > 0; --n) {
            const QString piece = pieces[random.bounded(int(pieces.size()))];
            // A piece the page cannot encode is left out, since makeList ends the run on such a
            // cell; 한, for example, does not exist in the Japanese page.
            if (page.encode(piece))
                name += piece;
        }
        cells.append({QString::number(1000 + row), name, QString()});
    }
    const auto list = makeList(codec, cells);
    for (int k = 0; k < 100; ++k) {
        const QString text = cells[random.bounded(int(cells.size()))][1];
        if (text.isEmpty())
            continue;
        const int from = random.bounded(int(text.size()));
        QString keyword = text.mid(from, random.bounded(1, 4));
        // The whole keyword is turned to one case, so it often differs from the cell it was cut
        // from.
        keyword = random.bounded(2) ? keyword.toUpper() : keyword.toLower();
        qsizetype expected = 0;
        // The rule itself, written out on the original text: fold both sides, then look for one in
        // the other.
        for (const QStringList &row : std::as_const(cells))
            expected += !row[1].isEmpty() && row[1].toCaseFolded().contains(keyword.toCaseFolded()) ? 1 : 0;
        QCOMPARE(SearchEngine::CountMatches(ByName, keyword, *list, Qt::CaseInsensitive), expected);
    }
}

// ASCII cells of every length up to past three words of eight bytes, the keyword at
// every place, whole or cut by the cell's end, among bytes that differ from letters by the
// case bit alone ('@' and '`', '[' and '{').
void tst_SearchEngine::eitherCaseAtEveryPlace()
{
    // These sit beside the letters' codes: @ is 0x40 and ` is 0x60, [ is 0x5B and { is 0x7B. A
    // comparison that just ignores the bit 0x20 would take each pair for the same letter.
    const QString filler = QStringLiteral("xY@`[{z_");
    // Lengths from 1 to 13, so that keywords shorter and longer than eight bytes are tried. In
    // "a@b" the @ is part of the keyword and must not match a `.
    const QStringList keywords = {QStringLiteral("g"),      QStringLiteral("oB"),  QStringLiteral("Gob"),
                                  QStringLiteral("gObLiN"), QStringLiteral("a@b"), QStringLiteral("goblin_poring")};
    for (const QString &keyword : keywords) {
        Cells cells;
        // Lengths 1 to 30 with the keyword at each place make 465 cells for one keyword.
        for (int length = 1; length <= 30; ++length) {
            for (int at = 0; at < length; ++at) {
                QString name;
                // The step 5 shares no factor with the filler's eight characters, so any eight
                // places in a row hold all of them; adding the length shifts the pattern from one
                // length to the next.
                for (int i = 0; i < length; ++i)
                    name += filler[(i * 5 + length) % filler.size()];
                // Odd places get the keyword in upper case, even ones in lower case. left cuts it
                // at the cell's end: in a cell of length 5 at place 3, "goblin_poring" becomes
                // "GO", a beginning that must not count as a match.
                const QString placed = (at % 2 ? keyword.toUpper() : keyword.toLower()).left(length - at);
                name.replace(at, placed.size(), placed);
                cells.append({QString::number(cells.size() + 1), name, QString()});
            }
        }
        const auto list = makeList(QStringLiteral("UTF-8"), cells);
        qsizetype expected = 0;
        for (const QStringList &row : std::as_const(cells))
            expected += row[1].contains(keyword, Qt::CaseInsensitive) ? 1 : 0;
        // If no cell matched, both sides would be 0 and the comparison below would pass without
        // testing anything.
        QVERIFY(expected > 0);
        QCOMPARE(SearchEngine::CountMatches(ByName, keyword, *list, Qt::CaseInsensitive), expected);
    }
}

void tst_SearchEngine::searchNext_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<qsizetype>("current");
    QTest::addColumn<qsizetype>("lastRow");
    QTest::addColumn<qsizetype>("result");

    // Matches on rows 4, 9, 12 and 20 of 25.
    QTest::newRow("4 to 9 within 12") << int(ByName) << qsizetype(4) << qsizetype(12) << qsizetype(9);
    // The last row belongs to the range, while the current row does not: from 9 with an end of 12
    // the step lands on 12, from 12 it finds nothing.
    QTest::newRow("9 to 12, the last row itself") << int(ByName) << qsizetype(9) << qsizetype(12) << qsizetype(12);
    QTest::newRow("current is the last row") << int(ByName) << qsizetype(12) << qsizetype(12) << qsizetype(0);
    QTest::newRow("current past the last row") << int(ByName) << qsizetype(14) << qsizetype(12) << qsizetype(0);
    QTest::newRow("next match beyond the last row") << int(ByName) << qsizetype(4) << qsizetype(8) << qsizetype(0);
    QTest::newRow("from row 0") << int(ByName) << qsizetype(0) << qsizetype(12) << qsizetype(4);
    // A current row below 0 acts like 0, so the search begins at the first row.
    QTest::newRow("from below row 0") << int(ByName) << qsizetype(-3) << qsizetype(12) << qsizetype(4);
    // An end beyond the 25 rows is cut to the list, so 400 finds row 20 and reads nothing past the
    // end.
    QTest::newRow("last row past the end") << int(ByName) << qsizetype(12) << qsizetype(400) << qsizetype(20);
    QTest::newRow("last row past the end, no more") << int(ByName) << qsizetype(20) << qsizetype(400) << qsizetype(0);
    QTest::newRow("current past the end") << int(ByName) << qsizetype(30) << qsizetype(400) << qsizetype(0);
    // Row 20 is the last match; the search must not start again at row 4.
    QTest::newRow("no wrap-around") << int(ByJName) << qsizetype(20) << qsizetype(25) << qsizetype(0);
    // Unlike FindMatch, stepping by index does go on to the further rows with the same ID.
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
    Watch watch(*list);
    const QString keyword = method == ByIndex ? QStringLiteral("1002") : QStringLiteral("KEY");
    // The step runs while the arguments are evaluated, and watch is passed by reference, so
    // verifyStep sees the selection as the step left it.
    verifyStep(watch, SearchEngine::SearchNext(method, keyword, current, lastRow, *list, watch.selection), result);
}

void tst_SearchEngine::searchPrevious_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<qsizetype>("current");
    QTest::addColumn<qsizetype>("result");

    // Matches on rows 4, 9, 12 and 20 of 25.
    QTest::newRow("12 to 9") << int(ByName) << qsizetype(12) << qsizetype(9);
    // Row 11 is no match itself; the answer is the nearest match above it, not the first of the
    // list.
    QTest::newRow("nearest above") << int(ByName) << qsizetype(11) << qsizetype(9);
    QTest::newRow("up to the first match") << int(ByName) << qsizetype(5) << qsizetype(4);
    QTest::newRow("none above the first match") << int(ByName) << qsizetype(4) << qsizetype(0);
    QTest::newRow("current 1") << int(ByName) << qsizetype(1) << qsizetype(0);
    QTest::newRow("current 0") << int(ByName) << qsizetype(0) << qsizetype(0);
    // 26 is one below the last row, the place to start from if the last row itself is to be
    // searched.
    QTest::newRow("current just past the end") << int(ByName) << qsizetype(26) << qsizetype(20);
    // A start far outside the list acts like one just past the end.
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
    Watch watch(*list);
    const QString keyword = method == ByIndex ? QStringLiteral("1002") : QStringLiteral("KEY");
    verifyStep(watch, SearchEngine::SearchPrevious(method, keyword, current, *list, watch.selection), result);
}

void tst_SearchEngine::searchesTheLayoutsColumns_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("column"); // where the layout keeps what the method searches
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<qsizetype>("first");

    // Columns: 0 a number that is no ID, 1 a sprite, 2 text, 3 the ID, 4 the name, 5 the second name.
    QTest::newRow("by index, ID in column 3") << int(ByIndex) << "7" << 3 << qsizetype(1) << qsizetype(3);
    // Columns 1 and 5 also hold forms of the word. In column 4 rows 1 and 4 match; Poporing has a
    // small p inside and does not.
    QTest::newRow("by name, name in column 4") << int(ByName) << "Poring" << 4 << qsizetype(2) << qsizetype(1);
    QTest::newRow("by jname, second name in column 5") << int(ByJName) << "Ring" << 5 << qsizetype(2) << qsizetype(2);
    // Column 1 holds the names in capitals, so the case-sensitive keyword finds nothing; a result
    // of 2 would mean that column 4 was still being searched.
    QTest::newRow("by name, name in column 1") << int(ByName) << "Poring" << 1 << qsizetype(0) << qsizetype(0);
}

// The columns a layout names are searched, and no others: the walk takes a column beyond
// the first three as well.
void tst_SearchEngine::searchesTheLayoutsColumns()
{
    QFETCH(int, method);
    QFETCH(QString, keyword);
    QFETCH(int, column);
    // The columns are filled to mislead: 7 is in column 0 of row 1 but is the ID of row 3, so
    // searching the first column for IDs would give row 1 instead of 3.
    const Cells cells = {{QStringLiteral("7"), QStringLiteral("PORINGX"), QStringLiteral("t"), QStringLiteral("5"),
                          QStringLiteral("Poring"), QStringLiteral("Drops")},
                         {QStringLiteral("1"), QStringLiteral("LUNATIC"), QStringLiteral("t"), QStringLiteral("6"),
                          QStringLiteral("Lunatic"), QStringLiteral("Ring")},
                         {QStringLiteral("2"), QStringLiteral("POPORING"), QStringLiteral("t"), QStringLiteral("7"),
                          QStringLiteral("Poporing"), QStringLiteral("Poring")},
                         {QStringLiteral("3"), QStringLiteral("RING"), QStringLiteral("t"), QStringLiteral("8"),
                          QStringLiteral("Poring"), QStringLiteral("Ring")}};
    // Six columns, so the layout can name some beyond those of the other tests' lists.
    auto list = std::make_unique<ListStore>(6);
    for (const QStringList &row : cells) {
        QList<QByteArray> fields;
        for (const QString &cell : row)
            fields.append(cell.toUtf8());
        StoreEdits::setFields(*list, StoreEdits::add(*list, fields.first()), fields);
    }
    // The columns of the ID, the name and the second name, in this order.
    SearchEngine::SearchColumns columns{3, 4, 5};
    // Just the name column is moved for the last table row; the others search the layout as it
    // stands, and their column value repeats what it says.
    if (column == 1)
        columns.name = 1;
    const SearchEngine::MatchSummary found =
        SearchEngine::summarizeMatches(method, keyword, *list, Qt::CaseSensitive, columns);
    // QTEST compares with the table's column of that name, so count and first need no QFETCH.
    QTEST(found.count, "count");
    QTEST(found.firstRow, "first");
    QCOMPARE(SearchEngine::CountMatches(method, keyword, *list, Qt::CaseSensitive, columns), found.count);
    Watch watch(*list);
    // A step from row 0 over the whole list must land on the summary's first row, or give 0 as it
    // does, which shows that the layout reaches the stepping too.
    QCOMPARE(
        SearchEngine::SearchNext(method, keyword, 0, list->count(), *list, watch.selection, Qt::CaseSensitive, columns),
        found.firstRow);
}

// Runs the tests without a GUI application, which the list model and its selection do not need.
// The moc file is included below because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_GUILESS_MAIN(tst_SearchEngine)
#include "tst_searchengine.moc"
