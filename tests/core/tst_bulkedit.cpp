/*
 * Runs bulkEdit() on a small list and compares the saved bytes, so that comments, line ends,
 * blanks and untouched fields count as much as the changed cells. bulkEdit() only works out an
 * edit; list.apply() carries it out, and applying the same edit again takes it back. The
 * table-driven tests pair each change with the file it must give or the error it must return. The
 * others follow one list through several edits.
 */
#include "rows/liststore.h"
#include "support/listfiles.h"
#include "support/records.h"
#include "whole_db/bulkedit.h"

#include <QtTest>

// A change of one field over many rows: what it writes, what it leaves, and its undoing.
class tst_BulkEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void change_data();
    void change();
    void refused_data();
    void refused();
    void undoneInOneStep();
    void keepsUndecodableBytes();
    void editedRowsEditedAgain();
};

namespace {

constexpr int Hp = 4;

using TestRecords::line;
using Kind = BulkChange::Kind;

// Three records and a short one, with comments and CR LF, LF line ends mixed.
QByteArray fixture()
{
    // The records are rows 1 to 4, and the comment lines take no number: POPORING is row 2
    // although "//between" stands before it. Its HP has blanks around the number, DROPS has text
    // there, and SHORT ends before that column, so each row tests another case.
    return "//head\r\n" + line("1002", "PORING", {{2, "Poring"}, {Hp, "55"}}) + "\r\n//between\n"
        + line("1031", "POPORING", {{2, "Poporing"}, {Hp, " 300\t"}}) + "\n"
        + line("1113", "DROPS", {{2, "Drops"}, {Hp, "n/a"}}) + "\r\n1200,SHORT\n";
}

// The change always aims at the HP column; operand is the factor or the amount to add.
BulkChange arithmetic(Kind kind, double operand)
{
    BulkChange change;
    change.kind = kind;
    change.column = Hp;
    change.operand = operand;
    return change;
}

BulkChange text(Kind kind, int column, const QString &find, const QString &text)
{
    BulkChange change;
    change.kind = kind;
    change.column = column;
    change.find = find;
    change.text = text;
    return change;
}

} // namespace

void tst_BulkEdit::change_data()
{
    QTest::addColumn<BulkChange>("change");
    QTest::addColumn<QList<qsizetype>>("rows");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<int>("changedRows");
    QTest::addColumn<int>("skippedCells");
    const QByteArray shortRow = "1200,SHORT\n";
    // 55 * 1.5 = 82.5 becomes 83, and " 300\t" becomes " 450\t" with its blanks. "n/a" and the
    // field SHORT lacks are the two skipped cells.
    QTest::newRow("HP x 1.5: rounded, halves up; blanks kept; text and a missing field skipped")
        << arithmetic(Kind::Multiply, 1.5) << QList<qsizetype>{1, 2, 3, 4}
        << "//head\r\n" + line("1002", "PORING", {{2, "Poring"}, {Hp, "83"}}) + "\r\n//between\n"
            + line("1031", "POPORING", {{2, "Poporing"}, {Hp, " 450\t"}}) + "\n"
            + line("1113", "DROPS", {{2, "Drops"}, {Hp, "n/a"}}) + "\r\n" + shortRow
        << 2 << 2;
    // 55 - 60 = -5: the result may fall below zero. Row 2 would be changed as well if the
    // selection were ignored.
    QTest::newRow("add -60 to the selected rows only")
        << arithmetic(Kind::Add, -60) << QList<qsizetype>{1}
        << "//head\r\n" + line("1002", "PORING", {{2, "Poring"}, {Hp, "-5"}}) + "\r\n//between\n"
            + line("1031", "POPORING", {{2, "Poporing"}, {Hp, " 300\t"}}) + "\n"
            + line("1113", "DROPS", {{2, "Drops"}, {Hp, "n/a"}}) + "\r\n" + shortRow
        << 1 << 0;
    // A cell whose value stays the same counts neither as changed nor as skipped; the one skipped
    // is "n/a".
    QTest::newRow("multiply by 1 changes nothing")
        << arithmetic(Kind::Multiply, 1) << QList<qsizetype>{1, 2, 3} << fixture() << 0 << 1;
    // Set needs no number in the cell, so "n/a" is overwritten. SHORT gets the empty fields up to
    // HP and those after it, and keeps its LF.
    QTest::newRow("set: the short row becomes a full record")
        << text(Kind::Set, Hp, {}, u"77"_qs) << QList<qsizetype>{3, 4}
        << "//head\r\n" + line("1002", "PORING", {{2, "Poring"}, {Hp, "55"}}) + "\r\n//between\n"
            + line("1031", "POPORING", {{2, "Poporing"}, {Hp, " 300\t"}}) + "\n"
            + line("1113", "DROPS", {{2, "Drops"}, {Hp, "77"}}) + "\r\n" + line("1200", "SHORT", {{Hp, "77"}}) + "\n"
        << 2 << 0;
    // A row without a match, such as DROPS, and one without the column, such as SHORT, are not
    // counted as skipped, unlike in arithmetic.
    QTest::newRow("replace in the JName, case counts")
        << text(Kind::Replace, 2, u"oring"_qs, u"uddle"_qs) << QList<qsizetype>{1, 2, 3, 4}
        << "//head\r\n" + line("1002", "PORING", {{2, "Puddle"}, {Hp, "55"}}) + "\r\n//between\n"
            + line("1031", "POPORING", {{2, "Popuddle"}, {Hp, " 300\t"}}) + "\n"
            + line("1113", "DROPS", {{2, "Drops"}, {Hp, "n/a"}}) + "\r\n" + shortRow
        << 2 << 0;
    // This one works on column 1, where the names are in capitals: "poring" matches the end of
    // POPORING and leaves "PO" before "Marin".
    BulkChange noCase = text(Kind::Replace, 1, u"poring"_qs, u"Marin"_qs);
    noCase.cs = Qt::CaseInsensitive;
    QTest::newRow("replace in either case") << noCase << QList<qsizetype>{1, 2}
                                            << "//head\r\n" + line("1002", "Marin", {{2, "Poring"}, {Hp, "55"}})
            + "\r\n//between\n" + line("1031", "POMarin", {{2, "Poporing"}, {Hp, " 300\t"}}) + "\n"
            + line("1113", "DROPS", {{2, "Drops"}, {Hp, "n/a"}}) + "\r\n" + shortRow
                                            << 2 << 0;
}

void tst_BulkEdit::change()
{
    QFETCH(BulkChange, change);
    QFETCH(QList<qsizetype>, rows);
    QFETCH(QByteArray, saved);
    QFETCH(int, changedRows);
    QFETCH(int, skippedCells);
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, fixture()).ok);
    BulkResult result = bulkEdit(list, std::vector<qsizetype>(rows.begin(), rows.end()), change, u"HP"_qs);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.changedRows, changedRows);
    QCOMPARE(result.skippedCells, skippedCells);
    // Saving here proves that bulkEdit() left the list alone.
    QCOMPARE(ListFiles::save(list), fixture()); // nothing happens before the edit is applied
    list.apply(result.edit);
    QCOMPARE(ListFiles::save(list), saved);
}

void tst_BulkEdit::refused_data()
{
    QTest::addColumn<BulkChange>("change");
    QTest::addColumn<QString>("error");
    // These changes aim at column 2, yet the errors say HP: the message uses the label passed to
    // bulkEdit(), not the column.
    QTest::newRow("a comma") << text(Kind::Set, 2, {}, u"a,b"_qs) << u"HP cannot hold a comma or a line break."_qs;
    QTest::newRow("a line break in the replacement")
        << text(Kind::Replace, 2, u"o"_qs, u"\n"_qs) << u"HP cannot hold a comma or a line break."_qs;
    // An empty search text is refused, not taken as a match everywhere.
    QTest::newRow("nothing to find") << text(Kind::Replace, 2, {}, u"x"_qs) << u"Say what to find in HP."_qs;
    QTest::newRow("a character the code page lacks")
        << text(Kind::Set, 2, {}, u"ポリン"_qs)
        << u"HP cannot hold a character of this text in the file's code page."_qs;
}

void tst_BulkEdit::refused()
{
    QFETCH(BulkChange, change);
    QFETCH(QString, error);
    ListStore list(MonsterFields::Count);
    // Loaded as windows-1252, which has no katakana; the last row of the table depends on it.
    QVERIFY(ListFiles::load(list, fixture(), u"windows-1252"_qs).ok);
    const BulkResult result = bulkEdit(list, {1, 2, 3}, change, u"HP"_qs);
    QCOMPARE(result.error, error);
    // A refused change must leave nothing to apply, not even for rows that could have taken it.
    QVERIFY(result.edit.isEmpty());
}

void tst_BulkEdit::undoneInOneStep()
{
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, fixture()).ok);
    BulkResult result = bulkEdit(list, {1, 2, 3, 4}, arithmetic(Kind::Multiply, 2), u"HP"_qs);
    list.apply(result.edit);
    QVERIFY(ListFiles::save(list) != fixture());
    // apply() turns the edit into its own reverse, so the same object undoes here and does the
    // change again below, where 300 * 2 gives " 600\t".
    list.apply(result.edit);
    QCOMPARE(ListFiles::save(list), fixture());
    list.apply(result.edit);
    QCOMPARE(list.cell(2, Hp), QByteArrayView(" 600\t"));
}

// The bytes of a field the code page cannot decode stay where the edit does not reach.
void tst_BulkEdit::keepsUndecodableBytes()
{
    const QByteArray name = "\x83\x7C\xFF"
                            "ORING"; // ポ, a byte Shift-JIS lacks, ORING
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, line("1002", name, {{Hp, "\x83\x7C 10"}}) + "\n", u"windows-31j"_qs).ok);
    // Decoding the whole field and encoding it again would lose the byte FF, so the expected name
    // shows that only the bytes of the match are replaced.
    BulkResult result = bulkEdit(list, {1}, text(Kind::Replace, 1, u"ORING"_qs, u"ORIN"_qs), u"Name"_qs);
    QVERIFY2(result.ok(), qPrintable(result.error));
    list.apply(result.edit);
    QCOMPARE(list.cell(1, 1),
             QByteArrayView("\x83\x7C\xFF"
                            "ORIN"));
    // A cell that is no number is skipped and counted, even though it ends in digits.
    result = bulkEdit(list, {1}, arithmetic(Kind::Add, 5), u"HP"_qs);
    QCOMPARE(result.skippedCells, 1); // "ポ 10" is no number
}

// A second change of rows the first one made: every field stays where it was, those
// after the changed one included, and a field that was empty takes its bytes.
void tst_BulkEdit::editedRowsEditedAgain()
{
    ListStore list(MonsterFields::Count);
    // Row 5 has more fields than the list has columns; the extra ones are kept as surplus.
    QVERIFY(ListFiles::load(list, fixture() + line("1300", "LONG", {{Hp, "7"}}) + ",surplus,x\n").ok);
    BulkResult first = bulkEdit(list, {1, 2, 5}, arithmetic(Kind::Multiply, 10), u"HP"_qs);
    list.apply(first.edit);
    // Column 3 is empty and lies before HP. Its new byte moves every later field of the row along,
    // so a stale position from the first edit would show up in the checks below.
    BulkResult second = bulkEdit(list, {1, 2, 5}, text(Kind::Set, 3, {}, u"9"_qs), u"LV"_qs);
    list.apply(second.edit);
    QCOMPARE(second.changedRows, 3);
    QCOMPARE(list.cell(1, 3), QByteArrayView("9"));
    QCOMPARE(list.cell(1, Hp), QByteArrayView("550"));
    QCOMPARE(list.cell(1, 2), QByteArrayView("Poring"));
    QCOMPARE(list.cell(5, Hp), QByteArrayView("70"));
    QCOMPARE(list.surplus(5), QByteArrayView(",surplus,x"));
    QCOMPARE(list.subItemCount(5), MonsterFields::Count - 1);
    QCOMPARE(ListFiles::save(list).split('\n').at(6), line("1300", "LONG", {{3, "9"}, {Hp, "70"}}) + ",surplus,x");
    // Undone in reverse order, the last edit first, because the second one was worked out on rows
    // the first had already changed.
    list.apply(second.edit);
    list.apply(first.edit);
    QCOMPARE(ListFiles::save(list), fixture() + line("1300", "LONG", {{Hp, "7"}}) + ",surplus,x\n");
}

// The tests open no window, so this main makes a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(tst_BulkEdit)
#include "tst_bulkedit.moc"
