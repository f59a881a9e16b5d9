/*
 * Checks the way of rows from one list to another: copied as the lines their file holds, put into
 * mime data, read back as records, and turned into an edit that adds, replaces, skips or renumbers
 * them. Expected results are mostly whole byte strings, so a lost line end or a comment in the
 * wrong place fails a test. Records are read first and then handed to pasteEdit(), and the list
 * changes only when the edit it returns is applied. The tests share the constant records and the
 * fixture, but each list is loaded anew.
 */
#include "codepages/textcodec.h"
#include "rows/liststore.h"
#include "support/listfiles.h"
#include "support/records.h"
#include "whole_db/rowclipboard.h"

#include <QMimeData>
#include <QtTest>

#include <memory>

// Rows copied as their file's lines and pasted as new rows.
class tst_RowClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiedAsTheFileHoldsThem();
    void readRecords_data();
    void readRecords();
    void paste_data();
    void paste();
    void pasteIsUndone();
    void recodedBetweenPages();
    void throughTheClipboardsData();
};

namespace {

using RowClipboard::Clash;
using TestRecords::line;

// The IDs 1002, 1113 and 1063 have four digits each, which the replace(0, 4, ...) calls below rely
// on.
const QByteArray Poring = line("1002", "PORING", {{4, "50"}});
const QByteArray Drops = line("1113", "DROPS", {{4, "55"}});
const QByteArray Lunatic = line("1063", "LUNATIC", {{4, "60"}});

// The head ends in LF, so new lines get LF, while row 1 ends in CR LF: a test can tell a kept line
// end from a given one. The comment between belongs to the row below it.
QByteArray fixture()
{
    return "//head\n" + Poring + "\r\n//between\n" + Drops + "\n";
}

} // namespace

void tst_RowClipboard::copiedAsTheFileHoldsThem()
{
    ListStore list(MonsterFields::Count);
    // The third row ends the file without a line end. Its copy gets the LF of the head, not the CR
    // LF of row 1, and keeps its blanks and its missing fields.
    QVERIFY(ListFiles::load(list, fixture() + "1200,SHORT ,  x").ok);
    QCOMPARE(RowClipboard::linesOf(list, {1, 2, 3}),
             Poring + "\r\n" + Drops + "\n1200,SHORT ,  x\n"); // the file's first line end
    // The comment above row 2 is not copied with it.
    QCOMPARE(RowClipboard::linesOf(list, {2}), Drops + "\n");
}

// A paste is taken whole or not at all: one bad line leaves no records, only an error.
void tst_RowClipboard::readRecords_data()
{
    QTest::addColumn<QByteArray>("pasted");
    QTest::addColumn<QByteArrayList>("records");
    QTest::addColumn<QString>("error");
    QTest::newRow("lines of every end, comments and empty lines passed over") << "//c\r\n" + Poring + "\r\n\r\n" + Drops
            + "\r" + Lunatic << QByteArrayList{Poring, Drops, Lunatic} << QString();
    QTest::newRow("a short line") << Poring + "\n1200,SHORT\n"
                                  << QByteArrayList{}
                                  << u"Line 2 of the pasted text is not a monster record: it has 2 fields."_qs;
    QTest::newRow("a line of another layout")
        << Poring + ",1,2\n"
        << QByteArrayList{} << u"Line 1 of the pasted text is not a monster record: it has 57 fields."_qs;
    QTest::newRow("text of another program")
        << QByteArray("Hello, world") << QByteArrayList{}
        << u"Line 1 of the pasted text is not a monster record: it has 2 fields."_qs;
    // Only the ID changes, from 1002 to POR. The line keeps its number of fields, so it gets past
    // that check and fails at the ID.
    QByteArray noId = Poring;
    noId.replace(0, 4, "POR");
    QTest::newRow("no ID") << noId << QByteArrayList{}
                           << u"Line 1 of the pasted text is not a monster record: its ID is not a whole number."_qs;
    QTest::newRow("nothing") << QByteArray("\n\n") << QByteArrayList{} << QString();
}

void tst_RowClipboard::readRecords()
{
    QFETCH(QByteArray, pasted);
    QFETCH(QByteArrayList, records);
    QFETCH(QString, error);
    const RowClipboard::Records read = RowClipboard::readRecords(pasted, MonsterFields::Count);
    QCOMPARE(read.error, error);
    QCOMPARE(QByteArrayList(read.lines.begin(), read.lines.end()), records);
}

void tst_RowClipboard::paste_data()
{
    QTest::addColumn<QByteArrayList>("pasted");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("clash");
    QTest::addColumn<QByteArray>("saved");
    // Renumbered rows are counted as added too: one clash kept gives 1 added and 1 renumbered.
    QTest::addColumn<QList<int>>("counts"); // added, replaced, skipped, renumbered
    // newPoring has the ID of row 1 and so clashes. Kept beside it, it gets the largest ID plus
    // one, 1113 + 1 = 1114.
    QByteArray newPoring = Poring;
    newPoring.replace("PORING", "PORING2");
    QByteArray renumbered = newPoring;
    renumbered.replace(0, 4, "1114");
    // New rows go below row "after", or to the top for 0. Lunatic lands above the comment, which
    // belongs to Drops, and ends in LF although the row above it ends in CR LF.
    QTest::newRow("new IDs below the first row: the comment stays with its row")
        << QByteArrayList{Lunatic} << 1 << int(Clash::KeepBoth)
        << "//head\n" + Poring + "\r\n" + Lunatic + "\n//between\n" + Drops + "\n"
        << QList<int>{1, 0, 0, 0};
    QTest::newRow("at the end") << QByteArrayList{Lunatic} << 2 << int(Clash::Skip) << fixture() + Lunatic + "\n"
                                << QList<int>{1, 0, 0, 0};
    QTest::newRow("at the start") << QByteArrayList{Lunatic} << 0 << int(Clash::Skip)
                                  << "//head\n" + Lunatic + "\n" + Poring + "\r\n//between\n" + Drops + "\n"
                                  << QList<int>{1, 0, 0, 0};
    QTest::newRow("a clash kept: one above the largest ID")
        << QByteArrayList{newPoring} << 2 << int(Clash::KeepBoth) << fixture() + renumbered + "\n"
        << QList<int>{1, 0, 0, 1};
    // Only Lunatic goes to the place of the paste; newPoring takes over row 1 where it stands,
    // with its CR LF.
    QTest::newRow("a clash replaced in place, its line end kept")
        << QByteArrayList{newPoring, Lunatic} << 2 << int(Clash::Replace)
        << "//head\n" + newPoring + "\r\n//between\n" + Drops + "\n" + Lunatic + "\n"
        << QList<int>{1, 1, 0, 0};
    // The new row and the replaced one meet at the same place. The new one has to come first, with
    // the comment still directly above the replaced row.
    QTest::newRow("a clash replaced just below the place of the paste")
        << QByteArrayList{Lunatic, line("1113", "DROPS2")} << 1 << int(Clash::Replace)
        << "//head\n" + Poring + "\r\n" + Lunatic + "\n//between\n" + line("1113", "DROPS2") + "\n"
        << QList<int>{1, 1, 0, 0};
    QTest::newRow("a clash skipped") << QByteArrayList{newPoring, Lunatic} << 2 << int(Clash::Skip)
                                     << fixture() + Lunatic + "\n"
                                     << QList<int>{1, 0, 1, 0};
    // The list has no 1063, so the first Lunatic keeps its ID. The second clashes with the first
    // and becomes 1114.
    QTest::newRow("the same ID twice in the paste, kept")
        << QByteArrayList{Lunatic, Lunatic} << 2 << int(Clash::KeepBoth)
        << fixture() + Lunatic + "\n" + line("1114", "LUNATIC", {{4, "60"}}) + "\n"
        << QList<int>{2, 0, 0, 1};
    // The second 1063 clashes only with a record of the same paste. That one is not replaced; the
    // later record counts as skipped.
    QTest::newRow("the same ID twice in the paste, replacing: the first only")
        << QByteArrayList{Lunatic, line("1063", "OTHER")} << 2 << int(Clash::Replace) << fixture() + Lunatic + "\n"
        << QList<int>{1, 0, 1, 0};
}

void tst_RowClipboard::paste()
{
    QFETCH(QByteArrayList, pasted);
    QFETCH(int, after);
    QFETCH(int, clash);
    QFETCH(QByteArray, saved);
    QFETCH(QList<int>, counts);
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, fixture()).ok);
    const RowClipboard::Records records = RowClipboard::readRecords(pasted.join('\n'), MonsterFields::Count);
    QVERIFY2(records.error.isEmpty(), qPrintable(records.error));
    // A clash ends as replaced, skipped or renumbered. Added is left out of the sum, as it also
    // holds rows without a clash. The count is taken before the edit is applied, since afterwards
    // the pasted IDs would be in the list themselves.
    const qsizetype clashes = counts[1] + counts[2] + counts[3];
    QCOMPARE(RowClipboard::clashCount(list, records), clashes);
    RowClipboard::Paste paste = RowClipboard::pasteEdit(list, after, records, Clash(clash));
    QCOMPARE((QList<int>{int(paste.added), int(paste.replaced), int(paste.skipped), int(paste.renumbered)}), counts);
    list.apply(paste.edit);
    QCOMPARE(ListFiles::save(list), saved);
}

void tst_RowClipboard::pasteIsUndone()
{
    ListStore list(MonsterFields::Count);
    QVERIFY(ListFiles::load(list, fixture()).ok);
    // One record is new and one replaces row 1, so undoing has both kinds of change to take back.
    // The count goes from 2 to 3.
    const RowClipboard::Records records =
        RowClipboard::readRecords(Lunatic + '\n' + line("1002", "PORING2"), MonsterFields::Count);
    RowClipboard::Paste paste = RowClipboard::pasteEdit(list, 0, records, Clash::Replace);
    list.apply(paste.edit);
    QCOMPARE(list.count(), 3);
    // The first apply() turned the edit into its own reverse, so the same object undoes the paste.
    list.apply(paste.edit);
    QCOMPARE(ListFiles::save(list), fixture());
}

void tst_RowClipboard::recodedBetweenPages()
{
    const TextCodec sjis = TextCodec::forName(u"windows-31j"_qs);
    const TextCodec utf8;
    const TextCodec latin = TextCodec::forName(u"windows-1252"_qs);
    const QByteArray kana = *sjis.encode(u"ポリン"_qs);
    QCOMPARE(*RowClipboard::recoded(kana, sjis, sjis), kana);
    QCOMPARE(*RowClipboard::recoded(kana, sjis, utf8), u"ポリン"_qs.toUtf8());
    // windows-1252 has no katakana: there is no result at all, rather than one with substitute
    // characters.
    QVERIFY(!RowClipboard::recoded(kana, sjis, latin));
    // Bytes a page cannot decode go as they are within the same page.
    QCOMPARE(*RowClipboard::recoded("\x83\xFF", sjis, sjis), QByteArray("\x83\xFF"));
}

// From a Shift-JIS file into a Shift-JIS file byte for byte, into a UTF-8 one as its
// characters; other programs get text, and text from them is pasted too.
void tst_RowClipboard::throughTheClipboardsData()
{
    const TextCodec sjis = TextCodec::forName(u"windows-31j"_qs);
    const QByteArray kana = *sjis.encode(u"ポリン"_qs);
    const QByteArray record = line("1002", "PORING", {{2, kana + "\xFF"}}); // a byte Shift-JIS lacks, kept
    ListStore from(MonsterFields::Count);
    QVERIFY(ListFiles::load(from, record + "\n", u"windows-31j"_qs).ok);
    // The caller owns the object that mimeDataOf() returns, so it is put into a unique_ptr at
    // once.
    std::unique_ptr<QMimeData> data(RowClipboard::mimeDataOf(from, {1}));
    QCOMPARE(data->data(QLatin1StringView(RowClipboard::LinesMimeType)), record + "\n");
    QVERIFY(data->text().contains(u"ポリン"_qs));

    // recordsFrom() is told only the target page. Within the same page even the byte 0xFF, which
    // is no character there, has to come through unchanged.
    RowClipboard::Records same = RowClipboard::recordsFrom(*data, sjis, MonsterFields::Count);
    QCOMPARE(same.lines, std::vector<QByteArray>{record});
    const TextCodec utf8;
    const RowClipboard::Records other = RowClipboard::recordsFrom(*data, utf8, MonsterFields::Count);
    // Only the kana are looked for, since 0xFF has no character whose UTF-8 form could be
    // expected.
    QVERIFY(other.lines.size() == 1 && other.lines[0].contains(u"ポリン"_qs.toUtf8()));

    // This data has no lines of the program's own type, only text, so its characters are encoded
    // into the file's page.
    QMimeData text;
    text.setText(QString::fromUtf8(line("1003", "ポリン")));
    QCOMPARE(RowClipboard::recordsFrom(text, sjis, MonsterFields::Count).lines,
             std::vector<QByteArray>{line("1003", kana)});
    const TextCodec latin = TextCodec::forName(u"windows-1252"_qs);
    QCOMPARE(RowClipboard::recordsFrom(text, latin, MonsterFields::Count).error,
             u"The pasted text holds a character that the file's code page windows-1252 cannot store."_qs);
}

QTEST_GUILESS_MAIN(tst_RowClipboard)
#include "tst_rowclipboard.moc"
