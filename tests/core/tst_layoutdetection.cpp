/*
 * Checks how LayoutDetection::detect picks a record layout from the raw bytes of a monster list.
 * Tables of fixture files and generated lines state the layout, the reason and the field count
 * expected. Together they pin an order of evidence: a known choice wins over a header, a header
 * that fits wins over the count of the data lines, and empty input falls back to Athena. Further
 * tests cover a header of no known layout, a layout added to the built-in ones, and input of
 * several megabytes.
 */
#include "monster_db/layoutdetection.h"
#include "support/files.h"

#include <QtTest>

using LayoutDetection::Reason;

// Lets a Reason travel through QVariant, as test data does between addColumn and QFETCH. The macro
// specializes a template of Qt's, so it stands at global scope and not in the namespace below.
Q_DECLARE_METATYPE(LayoutDetection::Reason)

namespace {

QByteArray fixture(const QString &name)
{
    // The macro is joined with the literal after it at compile time, so it must expand to a string
    // literal; the file's name is added at run time.
    return TestFiles::read(QStringLiteral(ZORVANE_TEST_DATA "/layouts/") + name);
}

// A line of the given fields, each its number but field 3 (0-based), which is given.
QByteArray record(int fields, const QByteArray &field3)
{
    // For example, record(5, "Poring") gives "0,1,2,Poring,4" and a newline.
    QByteArrayList cells;
    for (int k = 0; k < fields; ++k)
        cells.append(k == 3 ? field3 : QByteArray::number(k));
    return cells.join(',') + '\n';
}

} // namespace

// A slot with a _data twin runs once for each row of its table, the others once.
class TestLayoutDetection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void detectsLayout_data();
    void detectsLayout();
    void unknownHeaderBecomesItsOwnLayout();
    void userLayoutNamedByHeader();
    void realFilesStayAthena();
    void largeFileJudgedBySamples_data();
    void largeFileJudgedBySamples();
};

// The columns file and chosen are the input, the other three the expected outcome. Auriga and
// rAthena both have 57 fields, so without a header field 3 has to tell them apart.
void TestLayoutDetection::detectsLayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<int>("fieldCount");

    QTest::newRow("Athena header") << "athena_header.txt"
                                   << ""
                                   << "Athena" << Reason::Header << 55;
    QTest::newRow("Auriga header") << "auriga_header.txt"
                                   << ""
                                   << "Auriga" << Reason::Header << 57;
    // This header is answered with Auriga too: more than one header can lead to the same layout.
    QTest::newRow("Freya header") << "freya_header.txt"
                                  << ""
                                  << "Auriga" << Reason::Header << 57;
    QTest::newRow("eAthena header a few lines down") << "eathena_header.txt"
                                                     << ""
                                                     << "eAthena" << Reason::Header << 58;
    QTest::newRow("rAthena header a few lines down") << "rathena_header.txt"
                                                     << ""
                                                     << "rAthena" << Reason::Header << 57;
    QTest::newRow("55 fields, no header") << "athena.txt"
                                          << ""
                                          << "Athena" << Reason::FieldCount << 55;
    QTest::newRow("58 fields, no header") << "eathena.txt"
                                          << ""
                                          << "eAthena" << Reason::FieldCount << 58;
    QTest::newRow("57 fields, a number in field 3") << "auriga.txt"
                                                    << ""
                                                    << "Auriga" << Reason::FieldCount << 57;
    QTest::newRow("57 fields, a name in field 3") << "rathena.txt"
                                                  << ""
                                                  << "rAthena" << Reason::FieldCount << 57;
    QTest::newRow("mixed counts: the most common") << "mixed_counts.txt"
                                                   << ""
                                                   << "Auriga" << Reason::FieldCount << 57;
    // A header is passed over when its number of names differs from the fields of the data lines.
    // The reason is then FieldCount, although the file has a header.
    QTest::newRow("a header of another count is not the file's") << "stale_header.txt"
                                                                 << ""
                                                                 << "Auriga" << Reason::FieldCount << 57;
    // The same file without a choice gives rAthena in a row above, so it is the choice that turns
    // the answer here.
    QTest::newRow("chosen over the header") << "rathena_header.txt"
                                            << "Auriga"
                                            << "Auriga" << Reason::Chosen << 57;
    // The choice is written in lower case and still finds eAthena, so case does not matter. The
    // count stays the 55 read from the file and does not become the 58 of the chosen layout.
    QTest::newRow("chosen over the count") << "athena.txt"
                                           << "eathena"
                                           << "eAthena" << Reason::Chosen << 55;
    // A choice that names no known layout is ignored and raises no error; detection goes on to the
    // count and field 3.
    QTest::newRow("an unknown choice is no choice") << "rathena.txt"
                                                    << "Hercules"
                                                    << "rAthena" << Reason::FieldCount << 57;
    // With no line to count the field count is 0, but the caller still gets a layout to work with.
    QTest::newRow("empty file") << ""
                                << ""
                                << "Athena" << Reason::Default << 0;
}

void TestLayoutDetection::detectsLayout()
{
    QFETCH(QString, file);
    QFETCH(QString, chosen);
    // An empty name must not go to fixture(), as the path would then be that of the folder itself.
    const QByteArray bytes = file.isEmpty() ? QByteArray() : fixture(file);
    // A fixture that is missing or cut short stops the test here, before a wrong layout below
    // could hide the cause.
    QVERIFY(file.isEmpty() || bytes.size() > 100);
    const LayoutDetection::Detected detected = LayoutDetection::detect(bytes, RecordLayout::builtIn(), chosen);
    // QTEST compares with the named column of the current row, so the expected values need no
    // QFETCH.
    QTEST(detected.layout.name, "layout");
    QTEST(detected.reason, "reason");
    QTEST(detected.fieldCount, "fieldCount");
}

// Its names become the layout's, and its item fields are found by their names in any case.
void TestLayoutDetection::unknownHeaderBecomesItsOwnLayout()
{
    const LayoutDetection::Detected detected = LayoutDetection::detect(fixture(QStringLiteral("unknown_header.txt")));
    QCOMPARE(detected.reason, Reason::Header);
    // As the header fits no known layout, the name is made from its count of names.
    QCOMPARE(detected.layout.name, QStringLiteral("Header (56 fields)"));
    QCOMPARE(detected.layout.count(), 56);
    // Positions count from 0, so 55 is the last of 56 fields. Names keep the header's own
    // spelling, here in capitals.
    QCOMPARE(detected.layout.fields[29].name, QStringLiteral("DROP1ID"));
    QCOMPARE(detected.layout.fields[55].name, QStringLiteral("item1"));
    QCOMPARE(detected.layout.itemFields.size(), 13);
    // An item field pairs the position of an item's ID with that of its chance: the ID at 29 has
    // its chance at 30.
    QCOMPARE(detected.layout.itemFields.first(), (ItemField{29, 30}));
    // Entry 9 stands at 29 + 2 * 9 = 47, which fits ten pairs in a row from 29 on.
    QCOMPARE(detected.layout.itemFields[9], (ItemField{47, 48}));
    // item1 is the last field and no chance goes with it, which -1 stands for.
    QCOMPARE(detected.layout.itemFields.last(), (ItemField{55, -1}));
    QCOMPARE(detected.layout.fields[53].name, QStringLiteral("MVP2id"));
    QCOMPARE(detected.layout.secondNameField, 2);
}

// A user's layout is known as the built-in ones are: its header names it.
void TestLayoutDetection::userLayoutNamedByHeader()
{
    const QStringList names = QString::fromLatin1("ID,Name,JName,Level,Drop1id,Drop1per").split(u',');
    QList<RecordLayout> known = RecordLayout::builtIn();
    known.append(RecordLayout::fromNames(QStringLiteral("Small"), names));
    // The spaces after the slashes must not become part of the first name, or the header would not
    // match the six names.
    const QByteArray bytes = "//  ID,Name,JName,Level,Drop1id,Drop1per\n1,A,a,1,501,10\n2,B,b,2,502,20\n";
    const LayoutDetection::Detected detected = LayoutDetection::detect(bytes, known);
    QCOMPARE(detected.layout.name, QStringLiteral("Small"));
    QCOMPARE(detected.reason, Reason::Header);
    // Without the header its count names it too, as no built-in layout has 6 fields.
    QCOMPARE(LayoutDetection::detect(QByteArray(bytes).remove(0, bytes.indexOf('\n') + 1), known).layout.name,
             QStringLiteral("Small"));
}

// The server files of 2004 name their 55 fields in their header.
void TestLayoutDetection::realFilesStayAthena()
{
    const QString path = QStringLiteral(ZORVANE_SHARED_DATA "/mob_db.txt");
    // The shared data is optional: without it the test is reported as skipped, not failed, and
    // QSKIP leaves the function at once.
    if (!QFileInfo::exists(path))
        QSKIP("the shared data folder is not here");
    const LayoutDetection::Detected detected = LayoutDetection::detect(TestFiles::read(path));
    QCOMPARE(detected.layout.name, QStringLiteral("Athena"));
    QCOMPARE(detected.reason, Reason::Header);
    QCOMPARE(detected.fieldCount, 55);
}

// Each file consists of body lines with a few rare ones among them, and must get the layout that
// the body lines alone would give.
void TestLayoutDetection::largeFileJudgedBySamples_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("rare");
    QTest::addColumn<QString>("layout");

    QTest::newRow("rAthena with a few Athena lines")
        << QByteArray() << record(57, "Poring") << record(55, "1") << "rAthena";
    // Both kinds of line have 57 fields, so the count cannot decide; what most lines hold in field
    // 3 must.
    QTest::newRow("Auriga with a few rAthena lines")
        << QByteArray() << record(57, "12") << record(57, "Poring") << "Auriga";
    // The first 800 bytes may end in the middle of a line, which the test cuts off before it adds
    // the body.
    QTest::newRow("eAthena header on top") << fixture(QStringLiteral("eathena_header.txt")).first(800)
                                           << record(58, "Poring") << record(57, "1") << "eAthena";
}

// Some 50,000 lines, a rare one in every fifty: the samples see what most lines hold.
void TestLayoutDetection::largeFileJudgedBySamples()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, rare);
    // Cuts the head after its last newline, so that the first body line does not run on from half
    // a line. For an empty head lastIndexOf gives -1, and -1 + 1 = 0 leaves it empty.
    head.truncate(head.lastIndexOf('\n') + 1);
    QByteArray bytes = head;
    // The rare line comes at k = 49, 99, 149 and so on. The loop ends by size: a 57-field line
    // with Poring takes 166 bytes, so some 48,000 lines pass the 8 million.
    for (int k = 0; bytes.size() < 8'000'000; ++k)
        bytes += k % 50 == 49 ? rare : body;
    QTEST(LayoutDetection::detect(bytes).layout.name, "layout");
}

// Runs the slots under a QCoreApplication, so no display is needed. The include below brings in
// moc's output, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_GUILESS_MAIN(TestLayoutDetection)
#include "tst_layoutdetection.moc"
