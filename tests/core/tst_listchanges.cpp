/*
 * Compares two ListStores, one as loaded and one as edited. ListChanges::between gives the rows
 * edited, added or deleted, with each field before and after, while ListChanges::marks gives one
 * mark for each current row and knows moves as well. Rows are paired by ID and not by position, so
 * a new order alone is no change for between. LoadedFile keeps the loaded side and has to take the
 * list again after each save.
 */
#include "monster_db/monsterrows.h"
#include "monster_db/recordlayout.h"
#include "rows/liststore.h"
#include "support/listfiles.h"
#include "support/records.h"
#include "whole_db/listchanges.h"
#include "whole_db/loadedfile.h"

#include <QtTest>

// The changes of a list against its file as loaded.
class tst_ListChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unchangedListHasNone();
    void eachKindOfChange();
    void sameIdsPairInOrder();
    void marks_data();
    void marks();
    void loadedFileFollowsSaves();
};

namespace {

using TestRecords::line;
using Kind = ListChanges::Change::Kind;

QByteArray fixture()
{
    return "//head\n" + line("1002", "PORING", {{4, "50"}}) + "\n" + line("1113", "DROPS", {{4, "55"}}) + "\n"
        + line("1063", "LUNATIC", {{4, "60"}}) + "\n";
}

// QVERIFY2 returns from this helper only: after a failed load the test is marked as failed, but
// its caller goes on.
void load(ListStore &list, const QByteArray &bytes)
{
    const DatabaseReader::LoadResult result = ListFiles::load(list, bytes);
    QVERIFY2(result.ok, qPrintable(result.error));
}

} // namespace

void tst_ListChanges::unchangedListHasNone()
{
    ListStore loaded(MonsterFields::Count);
    ListStore current(MonsterFields::Count);
    load(loaded, fixture());
    load(current, fixture());
    QVERIFY(ListChanges::between(loaded, current).empty());
    // Moved rows are no change of their fields.
    RowEdit reverse = RowEdit::ofOrder({2, 1, 0});
    // The order lists positions from 0, so {2, 1, 0} puts the last of the three rows first.
    current.apply(reverse);
    QVERIFY(ListChanges::between(loaded, current).empty());
}

void tst_ListChanges::eachKindOfChange()
{
    ListStore loaded(MonsterFields::Count);
    ListStore current(MonsterFields::Count);
    load(loaded, fixture());
    load(current, fixture());
    // A row is replaced as a whole, so all its fields are gathered and two of them exchanged. The
    // views own no bytes; they must be made into a row before the list changes.
    QList<QByteArrayView> fields;
    for (int k = 0; k < MonsterFields::Count; ++k)
        fields.append(current.cell(3, k));
    fields[4] = "65";
    fields[1] = "LUNATIC2";
    // A splice holds a position counted from 0, the rows that go and the rows that come: 2 here is
    // the list's row 3.
    RowEdit edit = RowEdit::ofSplices({{2, {current.storedRow(3)}, {current.rowWithFields(3, fields)}}});
    current.apply(edit);
    // removal counts rows from 1, so this takes out DROPS and moves LUNATIC up to row 2.
    RowEdit removal = current.removal({2});
    current.apply(removal);
    RowEdit added = MonsterRows::appendNew(current, RecordLayout::athena());
    current.apply(added);

    const std::vector<ListChanges::Change> changes = ListChanges::between(loaded, current);
    // Current rows come first, in their order, and deleted ones after them: LUNATIC now at row 2,
    // the new monster at row 3, then DROPS, whose row is 0 because it has none any more.
    QCOMPARE(changes.size(), size_t(3));
    QCOMPARE(int(changes[0].kind), int(Kind::Edited));
    QCOMPARE(changes[0].row, 2);
    QCOMPARE(changes[0].loadedRow, 3);
    QCOMPARE(changes[0].id, u"1063"_qs);
    QCOMPARE(changes[0].fields.size(), size_t(2));
    // Fields are reported by column, although the test set field 4 before field 1.
    QCOMPARE(changes[0].fields[0].column, 1);
    QCOMPARE(changes[0].fields[0].before, u"LUNATIC"_qs);
    QCOMPARE(changes[0].fields[0].after, u"LUNATIC2"_qs);
    QCOMPARE(changes[0].fields[1].column, 4);
    QCOMPARE(changes[0].fields[1].before, u"60"_qs);
    QCOMPARE(changes[0].fields[1].after, u"65"_qs);
    QCOMPARE(int(changes[1].kind), int(Kind::Added));
    QCOMPARE(changes[1].row, 3);
    QCOMPARE(changes[1].id, u"1064"_qs); // one above the largest left
    QCOMPARE(int(changes[2].kind), int(Kind::Deleted));
    QCOMPARE(changes[2].row, 0);
    QCOMPARE(changes[2].loadedRow, 2);
    QCOMPARE(changes[2].id, u"1113"_qs);
}

// Two rows of one ID: the first pairs with the first, so an edit of the second shows as one.
void tst_ListChanges::sameIdsPairInOrder()
{
    ListStore loaded(MonsterFields::Count);
    ListStore current(MonsterFields::Count);
    const QByteArray twice = line("1002", "A") + "\n" + line("1002", "B") + "\n";
    load(loaded, twice);
    load(current, line("1002", "A") + "\n" + line("1002", "C") + "\n");
    const std::vector<ListChanges::Change> changes = ListChanges::between(loaded, current);
    // The two A rows pair and are equal, so they drop out; what is left is B against C in the
    // second row.
    QCOMPARE(changes.size(), size_t(1));
    QCOMPARE(changes[0].row, 2);
    QCOMPARE(changes[0].fields.size(), size_t(1));
    QCOMPARE(changes[0].fields[0].before, u"B"_qs);
    QCOMPARE(changes[0].fields[0].after, u"C"_qs);
}

void tst_ListChanges::marks_data()
{
    QTest::addColumn<QByteArrayList>("now"); // the rows' IDs, and an * for an edited one
    QTest::addColumn<QString>("marks");      // . as loaded, E edited, A added, M moved
    QTest::newRow("as loaded") << QByteArrayList{"1", "2", "3", "4"} << u"...."_qs;
    // As few rows as possible count as moved: 1, 2 and 3 still follow each other, so only 4 has
    // left its place.
    QTest::newRow("one moved up: only it") << QByteArrayList{"4", "1", "2", "3"} << u"M..."_qs;
    QTest::newRow("one moved down") << QByteArrayList{"2", "3", "1", "4"} << u"..M."_qs;
    // The deleted 3 has no row to carry a mark, and 4 does not count as moved just because rows
    // before it went or came.
    QTest::newRow("edited and added, one deleted") << QByteArrayList{"1", "2*", "9", "4"} << u".EA."_qs;
    // No two of these rows are in their loaded order, so only one can count as unmoved, and it is
    // the last.
    QTest::newRow("reversed: all but one moved") << QByteArrayList{"4", "3", "2", "1"} << u"MMM."_qs;
    // A row has a single mark, so one that is both edited and moved shows E.
    QTest::newRow("edited counts over moved") << QByteArrayList{"4*", "1", "2", "3"} << u"E..."_qs;
}

void tst_ListChanges::marks()
{
    QFETCH(QByteArrayList, now);
    QFETCH(QString, marks);
    ListStore loaded(MonsterFields::Count);
    ListStore current(MonsterFields::Count);
    load(loaded, line("1", "A") + "\n" + line("2", "B") + "\n" + line("3", "C") + "\n" + line("4", "D") + "\n");
    QByteArray file;
    for (const QByteArray &id : now) {
        const QByteArray plain = QByteArray(id).replace('*', "");
        file += line(plain, id.endsWith('*') ? "EDITED" : QByteArray(1, char('A' + plain.toInt() - 1))) + "\n";
    }
    load(current, file);
    QString shown;
    // A mark's number picks its letter, so the letters must stand in the order of the enum: 0 as
    // loaded, 1 edited, 2 added, 3 moved.
    for (ListChanges::Mark mark : ListChanges::marks(loaded, current))
        shown += QString(u".EAM"_qs[int(mark)]);
    QCOMPARE(shown, marks);
}

// What the file holds is taken at a load and again at each save, in the list's code page.
void tst_ListChanges::loadedFileFollowsSaves()
{
    ListStore list(MonsterFields::Count);
    // Six bytes, two for each character in this code page; read in another one they would give a
    // different name.
    const QByteArray sjisName = "\x83\x7C\x83\x8A\x83\x93"; // ポリン
    QVERIFY(ListFiles::load(list, "//c\n" + line("1002", sjisName) + "\n", u"windows-31j"_qs).ok);
    LoadedFile file(MonsterFields::Count);
    // Holds on to the list as it is now: the row added next stays unknown to file until take is
    // called again.
    file.take(list);
    RowEdit added = MonsterRows::appendNew(list, RecordLayout::athena());
    list.apply(added);
    QVERIFY(file.hasId("1002"));
    QVERIFY(!file.hasId("1003"));
    QCOMPARE(ListChanges::between(file.rows(), list).size(), size_t(1));
    // cellText decodes the bytes, so the copy must have kept the list's code page along with them.
    QCOMPARE(file.rows().cellText(1, 1), u"ポリン"_qs);
    file.take(list); // saved
    QVERIFY(file.hasId("1003"));
    QVERIFY(ListChanges::between(file.rows(), list).empty());
}

QTEST_GUILESS_MAIN(tst_ListChanges)
#include "tst_listchanges.moc"
