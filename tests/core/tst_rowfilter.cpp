/*
 * Checks which rows a filter keeps, on a list of five rows with numbers in several spellings,
 * empty cells and missing fields. A condition is made either from columns, a comparison and a
 * value, or from a search method and its keyword. matchingRows() answers it for the whole list,
 * while a RowFilter answers for a range or a single row, and both have to agree. Reading a cell as
 * a number and finding the drop columns of a layout are tested on their own.
 */
#include "rows/liststore.h"
#include "search/searchmethod.h"
#include "support/listfiles.h"
#include "support/records.h"
#include "whole_db/rowfilter.h"

#include <QtTest>

// Which rows a filter keeps: a search's method and keyword, or a comparison of a field.
class tst_RowFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldNumbers_data();
    void fieldNumbers();
    void byField_data();
    void byField();
    void bySearch_data();
    void bySearch();
    void rowByRowAsInOneWalk();
    void shiftJisContains();
    void dropFieldsOfEachLayout_data();
    void dropFieldsOfEachLayout();
};

namespace {

using Comparison = FilterCondition::Comparison;

// Columns count from 0, after the ID in 0, the name in 1 and the JName in 2. The fixture and the
// conditions share these constants, so both move together.
constexpr int Hp = 4;
constexpr int Mode = 24;
constexpr int Drop1 = 29;
constexpr int Drop2 = 31;
constexpr int Mvp1 = 49;

// Row 1 PORING, 2 Poporing, 3 DROPS, 4 a short row, 5 an empty HP.
QByteArray fixture()
{
    using TestRecords::line;
    // The comment line is no row, so PORING is row 1. Modes 0x81 and 129 are one number written in
    // two ways, and rows 1 to 3 each hold 909 in a different column.
    return "//monsters\n" + line("1002", "PORING", {{2, "Poring"}, {Hp, "50"}, {Mode, "0x81"}, {Drop1, "909"}}) + "\n"
        + line("1031", "POPORING", {{2, "Poporing"}, {Hp, " 300 "}, {Mode, "129"}, {Drop2, "909"}}) + "\n"
        + line("1113", "DROPS", {{2, "Drops"}, {Hp, "55"}, {Mode, "131"}, {Mvp1, "909"}}) + "\n1200,SHORT\n"
        + line("1300", "BLANK", {{2, "blank poring"}}) + "\n";
}

// The order is kept, so comparing the lists also checks that rows come in ascending order.
QList<qsizetype> rowsOf(const std::vector<qsizetype> &rows)
{
    return QList<qsizetype>(rows.begin(), rows.end());
}

} // namespace

// A cell is a number only as a whole: blanks around it are passed over, but any other leftover
// makes it text.
void tst_RowFilter::fieldNumbers_data()
{
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<qint64>("number");
    QTest::newRow("digits") << QByteArray("909") << true << qint64(909);
    QTest::newRow("blanks and a sign") << QByteArray(" \t-12 ") << true << qint64(-12);
    // 8 * 16 + 1 = 129.
    QTest::newRow("hex as the mode") << QByteArray("0x81") << true << qint64(129);
    QTest::newRow("hex in capitals") << QByteArray(" 0X1F") << true << qint64(31);
    QTest::newRow("empty") << QByteArray() << false << qint64(0);
    QTest::newRow("a fraction") << QByteArray("1.5") << false << qint64(0);
    QTest::newRow("text") << QByteArray("PORING") << false << qint64(0);
    QTest::newRow("bare 0x") << QByteArray("0x") << false << qint64(0);
    // A number too large gives none, rather than the largest that fits.
    QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999") << false << qint64(0);
}

void tst_RowFilter::fieldNumbers()
{
    QFETCH(QByteArray, cell);
    QFETCH(bool, isNumber);
    QFETCH(qint64, number);
    const std::optional<qint64> read = fieldNumber(cell);
    QCOMPARE(read.has_value(), isNumber);
    // For cells that are no number, the 0 in the data only fills the column and is not compared.
    if (isNumber)
        QCOMPARE(*read, number);
}

void tst_RowFilter::byField_data()
{
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<int>("comparison");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QList<qsizetype>>("rows");
    const QList<int> hp{Hp};
    QTest::newRow("HP = 50") << hp << int(Comparison::Equal) << u"50"_qs << false << QList<qsizetype>{1};
    // The cell is " 300 ": compared as text with its blanks, it would not be equal.
    QTest::newRow("HP = 300 with blanks around the cell")
        << hp << int(Comparison::Equal) << u"300"_qs << false << QList<qsizetype>{2};
    // 300 and 55 are above 50. As text, "300" comes before "50", and row 2 would be missing.
    QTest::newRow("HP > 50: numbers, not text")
        << hp << int(Comparison::Greater) << u"50"_qs << false << QList<qsizetype>{2, 3};
    // Rows 4 and 5 have no HP. Were that read as 0, both would be kept here.
    QTest::newRow("HP < 100: empty cells are no number")
        << hp << int(Comparison::Less) << u"100"_qs << false << QList<qsizetype>{1, 3};
    // NotEqual keeps what Equal leaves out, so cells without a number belong to it.
    QTest::newRow("HP ≠ 50: every other row, empty ones too")
        << hp << int(Comparison::NotEqual) << u"50"_qs << false << QList<qsizetype>{2, 3, 4, 5};
    // Contains looks at the cell's text: 50 and 55 hold a 5, while 300 does not.
    QTest::newRow("HP contains 5") << hp << int(Comparison::Contains) << u"5"_qs << false << QList<qsizetype>{1, 3};
    QTest::newRow("mode = 129 finds 0x81 too")
        << QList<int>{Mode} << int(Comparison::Equal) << u"129"_qs << false << QList<qsizetype>{1, 2};
    QTest::newRow("mode = 0x83") << QList<int>{Mode} << int(Comparison::Equal) << u"0x83"_qs << false
                                 << QList<qsizetype>{3};
    QTest::newRow("name = text, case counts")
        << QList<int>{1} << int(Comparison::Equal) << u"drops"_qs << false << QList<qsizetype>{};
    QTest::newRow("name = text, either case")
        << QList<int>{1} << int(Comparison::Equal) << u"drops"_qs << true << QList<qsizetype>{3};
    // The keyword is found in "Poring", "Poporing" and "blank poring".
    QTest::newRow("JName contains, either case")
        << QList<int>{2} << int(Comparison::Contains) << u"PORING"_qs << true << QList<qsizetype>{1, 2, 5};
    // As text, DROPS comes before Z, but Less keeps a row only where there are numbers to compare.
    QTest::newRow("text is never less") << QList<int>{1} << int(Comparison::Less) << u"Z"_qs << false
                                        << QList<qsizetype>{};
    // One matching column is enough. Rows 1, 2 and 3 match by Drop1, Drop2 and Mvp1 in turn.
    QTest::newRow("any drop = 909: every column, a row once")
        << QList<int>{Drop1, Drop2, Mvp1} << int(Comparison::Equal) << u"909"_qs << false << QList<qsizetype>{1, 2, 3};
    // Row 4 has only two fields, so its Drop1 counts as empty and differs from 909. Row 2 is kept
    // too, as its 909 is in Drop2.
    QTest::newRow("a field beyond a short row is empty")
        << QList<int>{Drop1} << int(Comparison::NotEqual) << u"909"_qs << false << QList<qsizetype>{2, 3, 4, 5};
}

void tst_RowFilter::byField()
{
    QFETCH(QList<int>, columns);
    QFETCH(int, comparison);
    QFETCH(QString, value);
    QFETCH(bool, ignoreCase);
    QFETCH(QList<qsizetype>, rows);
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, fixture()).ok);
    const FilterCondition condition =
        FilterCondition::byField(std::vector<int>(columns.begin(), columns.end()), Comparison(comparison), value,
                                 ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    QCOMPARE(rowsOf(matchingRows(condition, list)), rows);
}

void tst_RowFilter::bySearch_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QList<qsizetype>>("rows");
    QTest::newRow("by ID") << int(SearchEngine::ByIndex) << u"1113"_qs << false << QList<qsizetype>{3};
    // The keyword may stand anywhere in the name: POPORING ends in PORING.
    QTest::newRow("by name") << int(SearchEngine::ByName) << u"PORING"_qs << false << QList<qsizetype>{1, 2};
    QTest::newRow("by JName, either case")
        << int(SearchEngine::ByJName) << u"poring"_qs << true << QList<qsizetype>{1, 2, 5};
    // Without a method the condition keeps nothing, rather than letting each row through.
    QTest::newRow("no method: no row") << int(SearchEngine::NoMethod) << u"PORING"_qs << false << QList<qsizetype>{};
}

void tst_RowFilter::bySearch()
{
    QFETCH(int, method);
    QFETCH(QString, keyword);
    QFETCH(bool, ignoreCase);
    QFETCH(QList<qsizetype>, rows);
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, fixture()).ok);
    const FilterCondition condition =
        FilterCondition::bySearch(method, keyword, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    QCOMPARE(rowsOf(matchingRows(condition, list)), rows);
}

// The filter of a long list runs in pieces; each row's answer is the walk's.
void tst_RowFilter::rowByRowAsInOneWalk()
{
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, fixture()).ok);
    // HP above 50 keeps row 2 from the first piece and row 3 from the second, so both calls have
    // to add to one result.
    for (const FilterCondition &condition :
         {FilterCondition::byField({Hp}, Comparison::Greater, u"50"_qs),
          FilterCondition::byField({Drop1, Drop2}, Comparison::Equal, u"909"_qs),
          FilterCondition::bySearch(SearchEngine::ByName, u"POR"_qs, Qt::CaseSensitive)}) {
        const RowFilter filter(condition, list);
        std::vector<qsizetype> inPieces;
        // Both ends of a range are included, and matches are appended to what the vector already
        // holds. The pieces 1 to 2 and 3 to 5 must not overlap, or a row would be in it twice.
        filter.appendMatches(1, 2, inPieces);
        filter.appendMatches(3, list.count(), inPieces);
        QCOMPARE(rowsOf(inPieces), rowsOf(matchingRows(condition, list)));
        // Comparing the count with 1 also catches a row that was appended twice.
        for (qsizetype row = 1; row <= list.count(); ++row)
            QCOMPARE(filter.matches(row), std::count(inPieces.begin(), inPieces.end(), row) == 1);
    }
}

// In Shift-JIS the second byte of a character can look like ASCII: "contains" compares
// characters, never a half of one.
void tst_RowFilter::shiftJisContains()
{
    const TextCodec sjis = TextCodec::forName(u"windows-31j"_qs);
    QVERIFY(sjis.isValid());
    const QByteArray jname = *sjis.encode(u"ポリン"_qs); // ポ is 0x83 0x7C: a "|" as its second byte
    ListStore list(MonsterFields::Count);
    // The page is named on loading. The filter is given only the condition and the list, so it
    // learns from the list how to decode the cell.
    QVERIFY(ListFiles::load(list, TestRecords::line("1002", "PORING", {{2, jname}}) + "\n", u"windows-31j"_qs).ok);
    const auto rows = [&](const QString &value) {
        return rowsOf(matchingRows(FilterCondition::byField({2}, Comparison::Contains, value), list));
    };
    QCOMPARE(rows(u"リン"_qs), QList<qsizetype>{1});
    // Compared byte by byte, the 0x7C inside the first character would match and row 1 would be
    // kept.
    QCOMPARE(rows(u"|"_qs), QList<qsizetype>{});
}

// The names are expected in the order of the columns, with the extra items after the numbered
// drops.
void tst_RowFilter::dropFieldsOfEachLayout_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("drops");
    QTest::newRow("Athena: eight drops and the two boss items")
        << u"Athena"_qs << QStringList{u"Drop1id"_qs, u"Drop2id"_qs, u"Drop3id"_qs, u"Drop4id"_qs, u"Drop5id"_qs,
                                       u"Drop6id"_qs, u"Drop7id"_qs, u"Drop8id"_qs, u"Item1"_qs,   u"Item2"_qs};
    QTest::newRow("eAthena: nine drops and the card")
        << u"eAthena"_qs << QStringList{u"Drop1id"_qs, u"Drop2id"_qs, u"Drop3id"_qs, u"Drop4id"_qs, u"Drop5id"_qs,
                                        u"Drop6id"_qs, u"Drop7id"_qs, u"Drop8id"_qs, u"Drop9id"_qs, u"DropCardid"_qs};
}

void tst_RowFilter::dropFieldsOfEachLayout()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, drops);
    const std::optional<RecordLayout> found = RecordLayout::find(layout, RecordLayout::builtIn());
    // An unknown layout ends the test here, before the optional is dereferenced.
    QVERIFY(found);
    QStringList names;
    // dropFields() returns indexes into the layout's fields. Turned into names, they show which
    // field is missing or too many.
    for (int field : dropFields(*found))
        names.append(found->fields[field].name);
    QCOMPARE(names, drops);
}

QTEST_GUILESS_MAIN(tst_RowFilter)
#include "tst_rowfilter.moc"
