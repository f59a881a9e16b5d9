/*
 * Checks how the bytes of a monster database file become rows of a ListStore: where records and
 * fields are split, which code page is chosen, and what a failed load leaves behind. The larger
 * tests are tables: a _data function fills the columns, and the slot of the same name runs once
 * for each row of them. Rows are compared as raw bytes, and text is decoded through the list's
 * codec only when a name is checked. Tests of failing loads call prefill() before the load and
 * verifyUntouched() as their last check. codePage() also moves the program folder to a temporary
 * one, which cleanup() undoes.
 */
#include "codepages/codepage.h"
#include "config/configfile.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "rows/liststore.h"
#include "support/faildevice.h"
#include "support/files.h"
#include "support/listfiles.h"
#include "support/storeedits.h"

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <unistd.h>

using Rows = QList<QByteArrayList>;

namespace {

// "スコーピオン", "ポリン" and "ソ" in Shift-JIS.
const QByteArray Scorpion("\x83\x58\x83\x52\x81\x5b\x83\x73\x83\x49\x83\x93");
// Both constants hold two-byte characters whose second byte can be an ASCII one, such as 0x58 'X'
// or 0x7c '|'. In Shift-JIS that second byte is at least 0x40, so it cannot be a comma (0x2c), a
// CR or an LF, and splitting the undecoded bytes leaves the characters whole.
const QByteArray Poring("\x83\x7c\x83\x8a\x83\x93");

// codePage() compares the list's codec with TextCodec::forName(page).name() and not with these
// strings, so the spelling here need not be the one the codec reports.
const QString Utf8 = QStringLiteral("UTF-8");
const QString ShiftJis = QStringLiteral("windows-31j");

// Each name must exist in Shift-JIS and in EUC-JP, because records() writes the list in both pages
// and ends the program on a name it cannot encode. Expected texts are picked by index from the
// size of the list: 32766 % 7 = 6 gives the last name and 499 % 7 = 2 the third, so names can be
// added without touching the tables.
const QStringList JapaneseNames = {QStringLiteral("スコーピオン"),   QStringLiteral("ポリン"),
                                   QStringLiteral("ルナティック"),   QStringLiteral("ファブル"),
                                   QStringLiteral("赤いポーション"), QStringLiteral("オークヒーロー"),
                                   QStringLiteral("ドラキュラ")};
// GBK, Big5 and EUC-KR use overlapping byte ranges, so a short sample can be valid in more than
// one of them. The longer lists give the choice of a page more characters to go by.
const QStringList SimplifiedChineseNames = {
    QStringLiteral("波利"),   QStringLiteral("蝎子"),     QStringLiteral("德古拉"), QStringLiteral("兽人英雄"),
    QStringLiteral("玛雅紫"), QStringLiteral("哥布林"),   QStringLiteral("疯兔"),   QStringLiteral("绿色蘑菇"),
    QStringLiteral("幽灵"),   QStringLiteral("红色药水"), QStringLiteral("小恶魔"), QStringLiteral("沙漠之狼"),
    QStringLiteral("蜂后"),   QStringLiteral("骷髅战士"), QStringLiteral("巨石怪")};
const QStringList TraditionalChineseNames = {
    QStringLiteral("波利"),   QStringLiteral("蠍子"),     QStringLiteral("德古拉"), QStringLiteral("獸人英雄"),
    QStringLiteral("瑪雅紫"), QStringLiteral("哥布林"),   QStringLiteral("瘋兔"),   QStringLiteral("綠色蘑菇"),
    QStringLiteral("幽靈"),   QStringLiteral("紅色藥水"), QStringLiteral("小惡魔"), QStringLiteral("沙漠之狼"),
    QStringLiteral("蜂后"),   QStringLiteral("骷髏戰士"), QStringLiteral("巨石怪")};
const QStringList KoreanNames = {QStringLiteral("포링"),        QStringLiteral("전갈"),      QStringLiteral("드라큘라"),
                                 QStringLiteral("오크 히어로"), QStringLiteral("마야 퍼플"), QStringLiteral("고블린"),
                                 QStringLiteral("루나틱"),      QStringLiteral("파브르"),    QStringLiteral("위스퍼"),
                                 QStringLiteral("빨간 포션")};
// A single-byte page reads nearly any byte without an error, so a wrong page shows only as wrong
// letters: 0xe9 is é in windows-1252 and й in windows-1251. The lists for these pages therefore
// need letters beyond ASCII, and only ones their own page can encode.
const QStringList FrenchNames = {QStringLiteral("Pokémon"), QStringLiteral("Café"),         QStringLiteral("Éléphant"),
                                 QStringLiteral("Garçon"),  QStringLiteral("Forêt noire"),  QStringLiteral("Œil"),
                                 QStringLiteral("Bâton"),   QStringLiteral("Crème brûlée"), QStringLiteral("Hérisson"),
                                 QStringLiteral("Naïf")};
const QStringList PolishNames = {QStringLiteral("Żółw"), QStringLiteral("Pająk"), QStringLiteral("Smok Wawelski"),
                                 QStringLiteral("Łoś"), QStringLiteral("Gęś")};
const QStringList GreekNames = {QStringLiteral("Πόρινγκ"), QStringLiteral("Σκορπιός"), QStringLiteral("Δράκουλας"),
                                QStringLiteral("Ήρωας ορκ")};
// U+20000 in GB18030, four bytes that GBK does not read.
const QByteArray Gb18030Only("\x95\x32\x82\x36");
const QStringList RussianNames = {QStringLiteral("Поринг"), QStringLiteral("Скорпион"), QStringLiteral("Дракула"),
                                  QStringLiteral("Орк герой"), QStringLiteral("Гоблин")};

// count records "ID,NAME_n,JName,1,50" with LF line ends. The JNames are the names in turn,
// in the code page; an empty name stands for the plain "Name_n".
QByteArray records(int count, const QStringList &names, const QString &codePage)
{
    // With names {"A", ""} and count 3 the JNames are "A", "Name_1" and "A". The list must hold at
    // least one name, as its size is the divisor below.
    const TextCodec codec = TextCodec::forName(codePage);
    QByteArray file;
    for (int n = 0; n < count; ++n) {
        const QString &name = names[n % names.size()];
        const std::optional<QByteArray> jname =
            name.isEmpty() ? std::optional<QByteArray>("Name_" + QByteArray::number(n)) : codec.encode(name);
        // The _data functions build their tables with this, so a name that cannot be encoded stops
        // the whole program instead of putting a damaged record into a row that might still pass.
        if (!jname)
            qFatal("%s cannot hold %s", qPrintable(codePage), qPrintable(name));
        // IDs start at 1001, so the record in row r has the ID 1000 + r and the name number r - 1.
        // Tests that look at the last record rely on this shift by one.
        file += QByteArray::number(1001 + n) + ",NAME_" + QByteArray::number(n) + ',' + *jname + ",1,50\n";
    }
    return file;
}

// The text in UTF-16 or UTF-32, without a byte order mark.
QByteArray wide(const QString &text, QStringConverter::Encoding encoding)
{
    // The encoder is given no flag for a byte order mark, so callers that want one put its bytes
    // in front themselves.
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

// Record n (from 1) of an LF file: the lines that are neither empty nor comments.
QByteArray recordLine(const QByteArray &file, int n)
{
    // The order of the conditions matters: n is counted down only for a line that is a record. In
    // "//h\nA\nB\n" with n = 2 the comment leaves n alone, "A" brings it to 1 and "B" to 0, which
    // is returned. Splitting at LF only would leave a CR at the end of the line, hence the need
    // for an LF file.
    for (const QByteArray &line : file.split('\n'))
        if (!line.isEmpty() && !line.startsWith("//") && --n == 0)
            return line;
    // A text no record has, so that asking past the end fails the comparison. An empty array could
    // equal an empty line of the list and hide the mistake.
    return "<no such record>";
}

// The list of code pages the user can choose from holds the page.
bool offered(const TextCodec &codec)
{
    // Both sides of the comparison are names reported by a codec, so a choice may spell its page
    // differently from the codec and still match. The list is kept in a variable so that begin()
    // and end() belong to the same one.
    const QList<CodePage::Choice> choices = CodePage::choices();
    return std::any_of(choices.begin(), choices.end(), [&codec](const CodePage::Choice &choice) {
        return TextCodec::forName(choice.name).name() == codec.name();
    });
}

// Field k is "f" plus k and lands in column k, so numberedFields(3) is 1001, f1, f2 and column 54
// of a full row must read "f54". A count below 1 still gives the ID.
QByteArrayList numberedFields(int count)
{
    QByteArrayList fields{"1001"};
    for (int k = 1; k < count; ++k)
        fields.append("f" + QByteArray::number(k));
    return fields;
}

using ListFiles::rowFields;

DatabaseReader::LoadResult loadBytes(const QByteArray &bytes, ListStore &list, const QString &encoding = {})
{
    return ListFiles::load(list, bytes, encoding);
}

// A list that already holds a row, so that a failed load shows whether it touched it.
void prefill(ListStore &list)
{
    // The list must be empty before this call: the cell is set in row 1, which has to be the row
    // just added. verifyUntouched() expects exactly this line and this codec, so the two functions
    // change together.
    StoreEdits::add(list, "9999");
    StoreEdits::setCell(list, 1, 1, "KEEP");
    list.setCodec(TextCodec::forName(QStringLiteral("windows-1252")));
}

// A failing QCOMPARE leaves only this function, not the test that called it. The test is still
// marked as failed, but it runs on, which is harmless as long as this stays the last check.
void verifyUntouched(const ListStore &list)
{
    QCOMPARE(list.count(), qsizetype(1));
    QCOMPARE(list.line(1), "9999,KEEP");
    QCOMPARE(list.codec().name(), QStringLiteral("windows-1252"));
}

} // namespace

// Reading mob_db.txt into the monster list.
class tst_MonsterLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void lines_data();
    void lines();
    void thousandRecords();
    void codePage_data();
    void codePage();
    void codePageChoices();
    void readFailsMidway_data();
    void readFailsMidway();
    void unreadablePath_data();
    void unreadablePath();
    void realFile();
};

// Qt Test calls this after each test function and each of its data rows. The folder codePage()
// sets is deleted when that run ends, so the setting must not outlive it.
void tst_MonsterLoader::cleanup()
{
    ConfigPlace::setProgramFolder({});
}

// A row of the list has cells for 55 fields, the ID in column 0 and sub-items 1 to 54. Whatever
// follows on the line is expected in surplus, as raw bytes that begin with the comma after field
// 55.
void tst_MonsterLoader::lines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QByteArrayList>("surplus"); // one per row; empty list for none at all

    const QByteArrayList f55 = numberedFields(55);
    const QByteArrayList f60 = numberedFields(60);

    QTest::newRow("comments before, between and after") << QByteArray("//head\n1001,A\n//mid\n//mid2\n1002,B\n//tail")
                                                        << Rows{{"1001", "A"}, {"1002", "B"}} << QByteArrayList();
    // Only a line whose first two bytes are slashes is a comment. With a blank in front the same
    // text becomes a record with the ID " //x".
    QTest::newRow("blank before // is a record") << QByteArray(" //x\n") << Rows{{" //x"}} << QByteArrayList();
    QTest::newRow("one slash is a record") << QByteArray("/x,y") << Rows{{"/x", "y"}} << QByteArrayList();
    QTest::newRow("// alone is a comment") << QByteArray("//\n1001") << Rows{{"1001"}} << QByteArrayList();
    QTest::newRow("no comma") << QByteArray("1001\n") << Rows{{"1001"}} << QByteArrayList();
    // Differs from "no comma" by its empty second field: "1001," has one sub-item and "1001" none.
    // The list has to keep the two apart, or the line could not be given back as it was read.
    QTest::newRow("trailing comma") << QByteArray("1001,\n") << Rows{{"1001", ""}} << QByteArrayList();
    QTest::newRow("only a comma") << QByteArray(",\n") << Rows{{"", ""}} << QByteArrayList();
    QTest::newRow("10 commas") << QByteArray("1,2,3,4,5,6,7,8,9,10,11")
                               << Rows{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}} << QByteArrayList();
    QTest::newRow("blank after comma kept") << QByteArray("1001, ABC") << Rows{{"1001", " ABC"}} << QByteArrayList();
    QTest::newRow("empty piece") << QByteArray("a,,b") << Rows{{"a", "", "b"}} << QByteArrayList();
    QTest::newRow("55 fields") << f55.join(',') << Rows{f55} << QByteArrayList();
    // 54 commas separate 55 fields, so this is the widest row without a surplus: the ID and 54
    // empty cells.
    QTest::newRow("55 fields, last empty") << QByteArray("1001" + QByteArray(54, ','))
                                           << Rows{QByteArrayList{"1001"} + QByteArrayList(54)} << QByteArrayList();
    QTest::newRow("56 fields keep the surplus") << numberedFields(56).join(',') << Rows{f55} << QByteArrayList{",f55"};
    // The second record shows that the surplus belongs to its own row: it has one field, so its
    // entry is empty.
    QTest::newRow("60 fields keep the surplus")
        << f60.join(',') + "\r\n2" << Rows{f55, {"2"}} << QByteArrayList{",f55,f56,f57,f58,f59", {}};
    // 56 commas make 57 fields. The first 54 commas are used up between the 55 cells, and the last
    // two stay as the surplus ",,", so empty fields are not dropped from the end of a line.
    QTest::newRow("surplus of empty fields")
        << QByteArray("1001" + QByteArray(56, ',')) << Rows{QByteArrayList{"1001"} + QByteArrayList(54)}
        << QByteArrayList{",,"};
    // Single and paired line ends in any order only make empty lines, and none of them may become
    // a row with an empty ID.
    QTest::newRow("empty lines skipped") << QByteArray("\n\n1001\n\r\n\r\r1002\n\n") << Rows{{"1001"}, {"1002"}}
                                         << QByteArrayList();
    QTest::newRow("CR LF") << QByteArray("1,a\r\n2,b\r\n") << Rows{{"1", "a"}, {"2", "b"}} << QByteArrayList();
    QTest::newRow("CR alone") << QByteArray("1,a\r2,b\r") << Rows{{"1", "a"}, {"2", "b"}} << QByteArrayList();
    QTest::newRow("LF alone") << QByteArray("1,a\n2,b\n") << Rows{{"1", "a"}, {"2", "b"}} << QByteArrayList();
    QTest::newRow("mixed") << QByteArray("1\r\n2\r3\n4\n\r5") << Rows{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}
                           << QByteArrayList();
    QTest::newRow("last line without line end")
        << QByteArray("1,a\n2,b") << Rows{{"1", "a"}, {"2", "b"}} << QByteArrayList();
    // Some text readers end a line at 0x85, vertical tab, form feed or the separators 0x1c to
    // 0x1e. Here only CR and LF may do so, because 0x85 can also be half of a double-byte
    // character, as in the second field.
    QTest::newRow("0x85 and other control bytes inside a line")
        << QByteArray("1001,\x83\x85,\x85\x0b\x0c\x1c\x1d\x1e\n1002")
        << Rows{{"1001", "\x83\x85", "\x85\x0b\x0c\x1c\x1d\x1e"}, {"1002"}} << QByteArrayList();
    QTest::newRow("Shift-JIS bytes kept") << QByteArray("1001,SCORPION," + Scorpion + ",24\n")
                                          << Rows{{"1001", "SCORPION", Scorpion, "24"}} << QByteArrayList();
    QTest::newRow("empty file") << QByteArray() << Rows{} << QByteArrayList();
    QTest::newRow("only comments") << QByteArray("//a\r\n//b\r\n//") << Rows{} << QByteArrayList();
    QTest::newRow("only line ends") << QByteArray("\r\n\n\r") << Rows{} << QByteArrayList();
}

void tst_MonsterLoader::lines()
{
    QFETCH(QByteArray, file);
    QFETCH(Rows, rows);
    QFETCH(QByteArrayList, surplus);
    // An empty column stands for one empty surplus per row, which lets the loop below index
    // surplus and rows alike.
    if (surplus.isEmpty())
        surplus = QByteArrayList(rows.size());

    ListStore list(MonsterFields::Count);
    const DatabaseReader::LoadResult result = loadBytes(file, list);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.count, rows.size());
    QCOMPARE(result.size, qint64(file.size()));
    QCOMPARE(list.count(), rows.size());
    // The list counts its rows from 1 and the expected rows from 0, hence row - 1 throughout the
    // loop.
    for (qsizetype row = 1; row <= list.count(); ++row) {
        const QByteArrayList &fields = rows[row - 1];
        QCOMPARE(rowFields(list, row), fields);
        QCOMPARE(list.subItemCount(row), fields.size() - 1);
        // Columns the line did not reach must read as empty, though they do not count as
        // sub-items: "1001" has 0 sub-items and 54 empty cells after it.
        for (int column = int(fields.size()); column < MonsterFields::Count; ++column)
            QVERIFY(list.cell(row, column).isEmpty());
        QCOMPARE(list.surplus(row).toByteArray(), surplus[row - 1]);
        // The stored line has to be the cells joined again plus the surplus, without the line end.
        // For the row with 56 commas that is "1001" with 54 commas, then ",,".
        QCOMPARE(list.line(row).toByteArray(), fields.join(',') + surplus[row - 1]);
    }
}

// The 20 comment lines, at i = 0, 50 and so on to 950, must not count as records or shift the
// rows, so row 1000 still has the ID 1001 + 999 = 2000.
void tst_MonsterLoader::thousandRecords()
{
    QByteArray file;
    for (int i = 0; i < 1000; ++i) {
        if (i % 50 == 0)
            file += "//comment " + QByteArray::number(i) + "\r\n";
        // "1001" occurs only in the ID, as the other fields end at f54, so the replacement cannot
        // hit a second place.
        file += numberedFields(55).join(',').replace("1001", QByteArray::number(1001 + i)) + "\r\n";
    }
    ListStore list(MonsterFields::Count);
    const DatabaseReader::LoadResult result = loadBytes(file, list);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.count, qsizetype(1000));
    QCOMPARE(list.count(), qsizetype(1000));
    QCOMPARE(list.text(1), "1001");
    QCOMPARE(list.text(1000), "2000");
    QCOMPARE(list.subItem(1000, 54), "f54");
}

// A row gives its file as bytes or as the name of a shared file. When ok is false, text is a piece
// of the error message and the row number is not used, so such rows hold 0 there.
void tst_MonsterLoader::codePage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("sharedFile");       // read from the shared data folder instead, skipped when absent
    QTest::addColumn<QByteArray>("configuration"); // "configration.cfg", none when empty
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("page"); // empty when loaded: any single-byte page
    QTest::addColumn<int>("row");      // the row whose JName is checked
    QTest::addColumn<QString>("text"); // when loaded: that JName, decoded; else: the reason given
    const QByteArray none;

    QByteArray shiftJis;
    // Forty records take these names in turn, so row 1 has the first one. Some have 0x5c or 0x40
    // as a second byte, a backslash or an at sign to code that looks at single bytes.
    const QByteArrayList names = {Scorpion,
                                  Poring,
                                  "\x83\x5c\x83\x93\x83\x53",
                                  "\x83\x74\x83\x40\x83\x6a\x81\x5b",
                                  "\x83\x7c\x83\x7c\x83\x8a\x83\x93",
                                  "\x90\x6c\x96\xca\x93\x8d\x8e\xf7",
                                  "\x98\x56\x90\x6c\x8e\x51"};
    for (int i = 0; i < 40; ++i)
        shiftJis += QByteArray::number(1001 + i) + ",NAME," + names[i % names.size()] + ",1,50\n";
    // A list of one empty name makes records() write plain "Name_n" lines, so the page rests on a
    // single name in row 21. The IDs 1001 to 1020 occur again after it, which is why the test
    // finds its record by position and not by ID.
    const QByteArray oneName = records(20, {{}}, Utf8) + "1021,PORING," + Poring + ",1,50\n" + records(20, {{}}, Utf8);
    const QByteArray oneNameAmongMany =
        records(16383, {{}}, Utf8) + "17384,PORING," + Poring + ",1,50\n" + records(16383, {{}}, Utf8);

    QTest::newRow("pure ASCII") << QByteArray("1002,PORING,PORING,1\n") << QString() << none << true << Utf8 << 1
                                << QStringLiteral("PORING");
    // The last row is the one checked: record 32767 has n = 32766, hence "Name_32766".
    QTest::newRow("32,767 records of pure ASCII")
        << records(32767, {{}}, Utf8) << QString() << none << true << Utf8 << 32767 << QStringLiteral("Name_32766");
    QTest::newRow("valid UTF-8") << QByteArray("1002,PORING,ポリン,1\n") << QString() << none << true << Utf8 << 1
                                 << QStringLiteral("ポリン");
    QTest::newRow("Shift-JIS") << shiftJis << QString() << none << true << ShiftJis << 1
                               << QStringLiteral("スコーピオン");
    // Read as windows-1252, the name showed as 'ƒ|ƒŠƒ“'.
    QTest::newRow("one Shift-JIS name among ASCII lines")
        << oneName << QString() << none << true << ShiftJis << 21 << QStringLiteral("ポリン");
    QTest::newRow("one Shift-JIS name among 32,766 ASCII lines")
        << oneNameAmongMany << QString() << none << true << ShiftJis << 16384 << QStringLiteral("ポリン");
    QTest::newRow("32,767 Shift-JIS records") << records(32767, JapaneseNames, ShiftJis) << QString() << none << true
                                              << ShiftJis << 32767 << JapaneseNames[32766 % JapaneseNames.size()];
    // The file column stays empty here; codePage() fills it from the shared file, so the later
    // checks compare against the real bytes.
    QTest::newRow("the real Shift-JIS monster database") << QByteArray() << QStringLiteral("mob_db.txt") << none << true
                                                         << ShiftJis << 1 << QStringLiteral("スコーピオン");
    QTest::newRow("the real Shift-JIS item database") << QByteArray() << QStringLiteral("item_db.txt") << none << true
                                                      << ShiftJis << 1 << QStringLiteral("赤ポーション");
    const struct {
        const char *name;
        QString page;
        QStringList names;
    } pages[] = {
        {"EUC-JP", QStringLiteral("EUC-JP"), JapaneseNames},
        {"GBK", QStringLiteral("GBK"), SimplifiedChineseNames},
        {"Big5", QStringLiteral("Big5"), TraditionalChineseNames},
        {"EUC-KR", QStringLiteral("EUC-KR"), KoreanNames},
        {"windows-1252", QStringLiteral("windows-1252"), FrenchNames},
        {"windows-1250", QStringLiteral("windows-1250"), PolishNames},
        {"windows-1251", QStringLiteral("windows-1251"), RussianNames},
    };
    // Checks the 500th record, whose name has the index 499 modulo the size of the list, for
    // instance 499 % 15 = 4, the fifth Chinese name.
    for (const auto &page : pages)
        QTest::addRow("500 records in %s", page.name)
            << records(500, page.names, page.page) << QString() << none << true << page.page << 500
            << page.names[499 % page.names.size()];

    // Past the first few kilobytes, which are scored, a character that only GB18030 has;
    // and a byte that windows-1253 lacks among Greek names, which rules it out.
    QTest::newRow("GBK records, then a character only GB18030 has")
        << records(2000, SimplifiedChineseNames, QStringLiteral("GBK")) + "3001,NAME," + Gb18030Only + ",1,50\n"
        << QString() << none << true << QStringLiteral("GB18030") << 2001 << QStringLiteral("𠀀");
    // The names were written as windows-1253 but are expected as windows-1251 letters, since one
    // bad byte at the end rules the Greek page out for the whole file. "Πόρινγκ" is d0 fc f1 e9 ed
    // e3 ea, and those bytes read as "Рьсйнгк".
    QTest::newRow("Greek records, then a byte windows-1253 lacks")
        << records(500, GreekNames, QStringLiteral("windows-1253")) + "1501,NAME,\xd2,1,50\n"
        << QString() << none << true << QStringLiteral("windows-1251") << 1 << QStringLiteral("Рьсйнгк");
    // The bytes c3 a9 are valid UTF-8 for é, so a guess would give UTF-8. The two characters "Ã©"
    // show that the configured page was used instead.
    QTest::newRow("configured over UTF-8")
        << QByteArray("1002,PORING,\xc3\xa9,1\n") << QString() << QByteArray("//Option\r\nEncoding=windows-1252\r\n")
        << true << QStringLiteral("windows-1252") << 1 << QStringLiteral("Ã©");
    QTest::newRow("configured Shift-JIS on ASCII")
        << QByteArray("1,a,b\n") << QString() << QByteArray("Encoding=windows-31j\r\n") << true << ShiftJis << 1
        << QStringLiteral("b");
    // The line names no code page; it stopped the program as the encoding "ame=x".
    QTest::newRow("configured EncodingName=") << oneName << QString() << QByteArray("EncodingName=x\r\n") << true
                                              << ShiftJis << 21 << QStringLiteral("ポリン");
    // The first line only begins like the wanted key. It must be passed over without ending the
    // search, or the page on the second line would not be found.
    QTest::newRow("configured Encoding= after EncodingName=")
        << QByteArray("1002,PORING,\xc3\xa9,1\n") << QString()
        << QByteArray("EncodingName=x\r\nEncoding=windows-1252\r\n") << true << QStringLiteral("windows-1252") << 1
        << QStringLiteral("Ã©");
    QTest::newRow("configured name unknown")
        << QByteArray("1,a,b\n") << QString() << QByteArray("Encoding=no-such-code-page\r\n") << false << QString() << 0
        << QStringLiteral("the encoding \"no-such-code-page\" is not known");

    // Commas and line ends would not be the bytes the loader splits at.
    const QString notEightBit = QStringLiteral("it is written in %1, which is not an 8-bit code page");
    // A page that is recognised is reported without its byte order, whereas a configured one is
    // named as it was written, "UTF-16LE" in the row below.
    const QString utf16 = notEightBit.arg(QStringLiteral("UTF-16"));
    const QString utf32 = notEightBit.arg(QStringLiteral("UTF-32"));
    QTest::newRow("configured UTF-16 refused")
        << QByteArray("1,a,b\n") << QString() << QByteArray("Encoding=UTF-16LE\r\n") << false << QString() << 0
        << notEightBit.arg(QStringLiteral("UTF-16LE"));
    const QString text = QStringLiteral("1002,PORING,Poring,1\r\n1003,LUNATIC,Lunatic,2\r\n");
    QTest::newRow("UTF-16 file refused") << "\xff\xfe" + wide(text, QStringConverter::Utf16LE) << QString() << none
                                         << false << QString() << 0 << utf16;
    // Without a mark the zero bytes are what is left to go by: the ID "1002" is 31 00 30 00 30 00
    // 32 00 in little-endian order and 00 31 00 30 00 30 00 32 in big-endian order.
    QTest::newRow("UTF-16LE without a mark")
        << wide(text, QStringConverter::Utf16LE) << QString() << none << false << QString() << 0 << utf16;
    QTest::newRow("UTF-16BE without a mark")
        << wide(text, QStringConverter::Utf16BE) << QString() << none << false << QString() << 0 << utf16;
    QTest::newRow("UTF-32LE without a mark")
        << wide(text, QStringConverter::Utf32LE) << QString() << none << false << QString() << 0 << utf32;
    QTest::newRow("UTF-32BE without a mark")
        << wide(text, QStringConverter::Utf32BE) << QString() << none << false << QString() << 0 << utf32;
    // The slashes are 2f 00 2f 00 here, so the line does not start with the two bytes of a comment
    // and meets the loader as a record.
    QTest::newRow("UTF-16LE without a mark, a comment first")
        << wide(QStringLiteral("//Monster database\r\n") + text, QStringConverter::Utf16LE) << QString() << none
        << false << QString() << 0 << utf16;
    // The empty line is 0d 00 0a 00. Split at the single bytes 0d and 0a it leaves a line of one
    // zero byte, and the next line then starts with the other half of the LF: 00 31 00 30, which
    // looks like big-endian text.
    QTest::newRow("UTF-16LE without a mark, an empty line first")
        << wide(QStringLiteral("\r\n") + text, QStringConverter::Utf16LE) << QString() << none << false << QString()
        << 0 << utf16;
    QTest::newRow("UTF-16BE without a mark, an empty line first")
        << wide(QStringLiteral("\n") + text, QStringConverter::Utf16BE) << QString() << none << false << QString() << 0
        << utf16;
    // The 8-bit comment takes nine bytes with its LF, so the wide text starts at an odd offset and
    // pairs counted from the start of the file would be out of step.
    QTest::newRow("UTF-16BE without a mark, after an 8-bit comment")
        << "//header\n" + wide(text, QStringConverter::Utf16BE) << QString() << none << false << QString() << 0
        << utf16;
    // The length is passed because the literal contains zero bytes, at which a plain conversion
    // would stop: five bytes up to the comma, twelve for the name and three at the end. The ID
    // itself is plain ASCII, and that makes the file an 8-bit one.
    QTest::newRow("zero bytes inside a record are not UTF-16")
        << QByteArray("1001,\0P\0O\0R\0I\0N\0G,x\n", 20) << QString() << none << true << Utf8 << 1
        << QStringLiteral("x");
    // The ID alone could be a little-endian "1", but the comma after it is followed by 'P' and not
    // by a zero byte.
    QTest::newRow("an ID of one character and a zero byte is not UTF-16")
        << QByteArray("1\0,PORING,x\n", 12) << QString() << none << true << Utf8 << 1 << QStringLiteral("x");
    QTest::newRow("an ID of zero bytes is passed over")
        << QByteArray("\0\0\0\0,a,b\n1001,a,x\n", 19) << QString() << none << true << Utf8 << 2 << QStringLiteral("x");
    QTest::newRow("other bytes fall back to a single-byte page")
        << QByteArray("1,a,\xff\xfe\xfd\n") << QString() << none << true << QString() << 1 << QString();
}

void tst_MonsterLoader::codePage()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, sharedFile);
    QFETCH(QByteArray, configuration);
    QFETCH(bool, ok);
    QFETCH(QString, page);
    QFETCH(int, row);
    QFETCH(QString, text);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Must come before the configuration is read: the file is asked for by its bare name, and this
    // ties that name to the temporary folder.
    ConfigPlace::setProgramFolder(folder.path());
    QString encoding;
    if (!configuration.isEmpty()) {
        QVERIFY(TestFiles::write(folder.filePath(ConfigFile::FileName), configuration));
        const ConfigFile::EncodingResult read = ConfigFile::encodingName(ConfigFile::FileName);
        QVERIFY2(read.ok, qPrintable(read.error));
        encoding = read.name;
    }
    QString path = folder.filePath(QStringLiteral("mob_db.txt"));
    if (sharedFile.isEmpty()) {
        QVERIFY(TestFiles::write(path, file));
    } else {
        // The shared bytes go into file as well, because recordLine() and the decoder below need
        // the content that was loaded.
        path = QStringLiteral(ZORVANE_SHARED_DATA "/") + sharedFile;
        QFile shared(path);
        if (!shared.open(QIODevice::ReadOnly))
            QSKIP("the shared data folder is not here");
        file = shared.readAll();
    }

    ListStore list(MonsterFields::Count);
    // Only a load that must fail gets a list with something in it; the other rows start empty, so
    // that row numbers match the records of the file.
    if (!ok)
        prefill(list);
    const DatabaseReader::LoadResult result = General::LoadMonsterDatabase(path, list, encoding);
    QCOMPARE(result.ok, ok);
    if (!ok) {
        // The message has to name both the file and the reason. Checking only that the load failed
        // would accept a refusal for some other cause.
        QVERIFY2(result.error.contains(path), qPrintable(result.error));
        QVERIFY2(result.error.contains(text), qPrintable(result.error));
        verifyUntouched(list);
        return;
    }
    QVERIFY(list.codec().isValid());
    QVERIFY2(offered(list.codec()), qPrintable(list.codec().name()));
    // The bytes are never converted, whatever the page.
    QCOMPARE(list.line(row), recordLine(file, row));
    if (page.isEmpty()) {
        // Whatever page was guessed, each byte is one character and the bytes stay.
        QCOMPARE(list.cellText(1, 2).size(), 3);
        // The three bytes come back as they were, and the size check above adds that each decoded
        // to one character.
        QCOMPARE(list.cell(1, 2), "\xff\xfe\xfd");
        return;
    }
    QCOMPARE(list.codec().name(), TextCodec::forName(page).name());
    QCOMPARE(list.cellText(row, 2), text);
    // A page found is one that reads the whole file without an invalid sequence.
    if (encoding.isEmpty()) {
        // Left out for a configured page, which is used even if it does not fit the file.
        // Stateless treats the input as complete, so a character cut off at the very end counts as
        // an error and is not kept for a next call.
        QStringDecoder decoder(list.codec().name().toLatin1().constData(), QStringConverter::Flag::Stateless);
        // Storing the result in a QString is what runs the conversion, so hasError() is only
        // meaningful after this line.
        const QString decoded = decoder.decode(file);
        QVERIFY2(!decoder.hasError(), qPrintable(list.codec().name()));
    }
}

// What "Reopen with Code Page…" offers, in its order; this platform converts them all.
// Each is an 8-bit page that a file named to be in it is read in.
void tst_MonsterLoader::codePageChoices()
{
    const QList<QPair<QString, QString>> expected = {
        {QStringLiteral("Unicode (UTF-8)"), QStringLiteral("UTF-8")},
        {QStringLiteral("Japanese (Shift-JIS)"), QStringLiteral("windows-31j")},
        {QStringLiteral("Japanese (EUC-JP)"), QStringLiteral("EUC-JP")},
        {QStringLiteral("Chinese Simplified (GBK)"), QStringLiteral("GBK")},
        {QStringLiteral("Chinese Simplified (GB18030)"), QStringLiteral("GB18030")},
        {QStringLiteral("Chinese Traditional (Big5)"), QStringLiteral("Big5")},
        {QStringLiteral("Korean (EUC-KR)"), QStringLiteral("EUC-KR")},
        {QStringLiteral("Western European (windows-1252)"), QStringLiteral("windows-1252")},
        {QStringLiteral("Central European (windows-1250)"), QStringLiteral("windows-1250")},
        {QStringLiteral("Cyrillic (windows-1251)"), QStringLiteral("windows-1251")},
        {QStringLiteral("Greek (windows-1253)"), QStringLiteral("windows-1253")},
        {QStringLiteral("Turkish (windows-1254)"), QStringLiteral("windows-1254")},
        {QStringLiteral("Hebrew (windows-1255)"), QStringLiteral("windows-1255")},
        {QStringLiteral("Arabic (windows-1256)"), QStringLiteral("windows-1256")},
        {QStringLiteral("Baltic (windows-1257)"), QStringLiteral("windows-1257")},
        {QStringLiteral("Vietnamese (windows-1258)"), QStringLiteral("windows-1258")},
    };
    // Pairs of label and name can be compared in one step, which checks the order and the number
    // of choices too.
    QList<QPair<QString, QString>> choices;
    for (const CodePage::Choice &choice : CodePage::choices())
        choices.append({choice.label, choice.name});
    QCOMPARE(choices, expected);

    for (const auto &[label, name] : expected) {
        const TextCodec codec = TextCodec::forName(name);
        QVERIFY2(codec.isValid() && codec.isAsciiCompatible(), qPrintable(name));
        ListStore list(MonsterFields::Count);
        // The bytes b0 a1 are a character in the Chinese and Korean pages but not valid UTF-8.
        // With the page given by name the load must succeed all the same and keep that page.
        const DatabaseReader::LoadResult result = loadBytes("1001,PORING,\xb0\xa1,1\n", list, name);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(list.codec().name(), codec.name());
    }
}

// Seven bytes end after "1001,f1", in the middle of the first record. The last row fails after 3
// MiB, when many complete records have been read, and still none of them may reach the list.
void tst_MonsterLoader::readFailsMidway_data()
{
    QTest::addColumn<qint64>("failAfter");
    QTest::newRow("at once") << qint64(0);
    QTest::newRow("inside the first line") << qint64(7);
    QTest::newRow("after many lines") << qint64(3 << 20);
}

void tst_MonsterLoader::readFailsMidway()
{
    QFETCH(qint64, failAfter);
    QByteArray data;
    // At least 4 MiB, so that the latest failure point, 3 MiB, lies well before the end of the
    // data.
    while (data.size() < (4 << 20))
        data += numberedFields(55).join(',') + "\r\n";
    FailDevice device(data, failAfter);
    QVERIFY(device.open(QIODevice::ReadOnly));
    ListStore list(MonsterFields::Count);
    prefill(list);
    // Used for the message only: the bytes come from the device, so this path need not exist.
    const QString name = QStringLiteral("/srv/athena/db/mob_db.txt");
    const DatabaseReader::LoadResult result = General::LoadMonsterDatabase(device, name, list);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(name), qPrintable(result.error));
    // The C library's text for EIO, so the cause reported by the device must reach the message
    // unchanged.
    QVERIFY2(result.error.contains(QStringLiteral("Input/output error")), qPrintable(result.error));
    verifyUntouched(list);
}

void tst_MonsterLoader::unreadablePath_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("unreadable"); // make an existing file unreadable
    QTest::newRow("missing file") << QStringLiteral("nothing/mob_db.txt") << false;
    QTest::newRow("folder") << QStringLiteral("folder") << false;
    QTest::newRow("no read permission") << QStringLiteral("secret.txt") << true;
    // A path that goes on below "plain.txt", which is a file and no folder, so nothing can be
    // opened there.
    QTest::newRow("path through a file") << QStringLiteral("plain.txt/mob_db.txt") << false;
}

void tst_MonsterLoader::unreadablePath()
{
    QFETCH(QString, relative);
    QFETCH(bool, unreadable);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(TestFiles::write(folder.filePath(QStringLiteral("plain.txt")), "1001\n"));
    const QString path = folder.filePath(relative);
    if (unreadable) {
        // Root reads a file whatever its permission bits say, so the load would succeed and the
        // test would fail for no reason.
        if (geteuid() == 0)
            QSKIP("permissions do not apply to root");
        QVERIFY(TestFiles::write(path, "1001\n"));
        // The file can be written but not read. Deleting it needs rights on the folder only, so
        // the temporary folder can still be removed.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    ListStore list(MonsterFields::Count);
    prefill(list);
    const DatabaseReader::LoadResult result = General::LoadMonsterDatabase(path, list);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(path), qPrintable(result.error));
    // A reason follows the name.
    QVERIFY2(result.error.size() > path.size() + 12, qPrintable(result.error));
    verifyUntouched(list);
}

// Compares the loader with a second, simpler reading of the same file: split at LF, then drop
// empty lines and comments. A CR would stay in those lines, so the shared file has to have LF line
// ends.
void tst_MonsterLoader::realFile()
{
    const QString path = QStringLiteral(ZORVANE_SHARED_DATA "/mob_db.txt");
    if (!QFile::exists(path))
        QSKIP("the shared data folder is not here");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QByteArrayList records;
    for (const QByteArray &line : bytes.split('\n'))
        if (!line.isEmpty() && !line.startsWith("//"))
            records.append(line);

    ListStore list(MonsterFields::Count);
    const DatabaseReader::LoadResult result = General::LoadMonsterDatabase(path, list);
    QVERIFY2(result.ok, qPrintable(result.error));
    // 574 is the number of records in the shared file and is checked for the loader, the list and
    // the simple reading. If that file gains or loses a record, all three change.
    QCOMPARE(result.count, qsizetype(574));
    QCOMPARE(result.size, qint64(bytes.size()));
    QCOMPARE(list.count(), qsizetype(574));
    QCOMPARE(records.size(), qsizetype(574));
    for (qsizetype row = 1; row <= list.count(); ++row)
        QCOMPARE(list.line(row), records[row - 1]);
    QCOMPARE(list.subItemCount(1), 54);
    QCOMPARE(list.text(1), "1001");
    QCOMPARE(list.cellText(1, 2), QStringLiteral("スコーピオン"));
}

// The GUI-less main makes a QCoreApplication, so no display is needed. The .moc file has to be
// included because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_MonsterLoader)
#include "tst_monsterloader.moc"
