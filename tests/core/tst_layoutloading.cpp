/*
 * Loads whole files through General::LoadMonsterDatabase and checks that the ListStore takes on
 * the layout detected for each. From there the tests go on to rows made by MonsterRows and back to
 * bytes through ListFiles::save. The Detected filled by the loader and the columns of the list
 * must agree, even after a load that fails.
 */
#include "monster_db/monsterloader.h"
#include "monster_db/monsterrows.h"
#include "monster_db/monsterwriter.h"
#include "rows/liststore.h"
#include "support/files.h"
#include "support/listfiles.h"

#include <QtTest>

namespace {

// Gives the path and not the bytes, as the loader opens the file itself.
QString fixture(const QString &name)
{
    return QStringLiteral(ZORVANE_TEST_DATA "/layouts/") + name;
}

} // namespace

class TestLayoutLoading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsInTheFilesLayout_data();
    void loadsInTheFilesLayout();
    void failedLoadKeepsListAndLayout();
};

// Auriga and rAthena have 57 fields each, but mvp1id is 51 in one and 31 in the other, so taking
// one for the other would show in that cell.
void TestLayoutLoading::loadsInTheFilesLayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("mvp1id"); // its field in that layout
    QTest::addColumn<QString>("name");

    QTest::newRow("Athena") << "athena_header.txt"
                            << "Athena" << 55 << 49 << "BAPHOMET";
    QTest::newRow("Auriga") << "auriga.txt"
                            << "Auriga" << 57 << 51 << "BAPHOMET";
    QTest::newRow("Freya") << "freya_header.txt"
                           << "Auriga" << 57 << 51 << "BAPHOMET";
    QTest::newRow("eAthena") << "eathena_header.txt"
                             << "eAthena" << 58 << 32 << "BAPHOMET";
    QTest::newRow("rAthena") << "rathena.txt"
                             << "rAthena" << 57 << 31 << "BAPHOMET";
}

// The list has the layout's columns, each field in its own; an unedited file is written
// back byte for byte; new and copied rows have the layout's field count.
void TestLayoutLoading::loadsInTheFilesLayout()
{
    QFETCH(QString, file);
    QFETCH(int, fields);
    QFETCH(int, mvp1id);
    // The list starts with 55 columns, so each row of the table but Athena's also checks that the
    // load changes their number.
    ListStore list(55);
    LayoutDetection::Detected layout;
    const DatabaseReader::LoadResult result =
        General::LoadMonsterDatabase(fixture(file), list, {}, General::LayoutChoice{}, &layout);
    QVERIFY2(result.ok, qPrintable(result.error));
    QTEST(layout.layout.name, "layout");
    QCOMPARE(list.columnCount(), fields);
    QCOMPARE(list.count(), 2);
    // Rows count from 1 and columns from 0. The first column is no sub item, so 57 fields make 56
    // of them.
    QCOMPARE(list.subItemCount(2), fields - 1);
    QCOMPARE(list.cell(2, mvp1id), QByteArrayView("607"));
    QCOMPARE(list.cell(2, mvp1id + 1), QByteArrayView("5000"));
    QTEST(list.cellText(2, layout.layout.nameField), "name");
    // This must come before the edits below, since it compares the untouched list with its file.
    QCOMPARE(ListFiles::save(list), TestFiles::read(fixture(file)));

    // appendNew only prepares an edit; the list has its third row once the edit is applied.
    RowEdit added = MonsterRows::appendNew(list, layout.layout);
    list.apply(added);
    QCOMPARE(list.subItemCount(3), fields - 1);
    // The new row is made in the file's own layout: Auriga and rAthena have the same field
    // count, but Auriga's fourth field is LV where rAthena has a third name.
    const int level = layout.layout.fieldNamed(u"LV");
    QCOMPARE(list.cell(3, level), QByteArrayView("0"));
    QCOMPARE(list.cell(3, layout.layout.fieldNamed(u"HP")), QByteArrayView("0"));
    QCOMPARE(list.cellText(3, layout.layout.nameField), QStringLiteral("NEW_MONSTER"));
    // The fields between the ID and LV are names, and each gets the placeholder: 1 and 2 in
    // Auriga, and 3 as well in rAthena.
    for (int k = 1; k < level; ++k)
        QCOMPARE(list.cellText(3, k), QStringLiteral("NEW_MONSTER"));
    // The copy goes in right below row 2, so it becomes row 3 and pushes the new monster down to
    // row 4.
    RowEdit copied = MonsterRows::duplicate(list, 2);
    list.apply(copied);
    QCOMPARE(list.subItemCount(3), fields - 1);
    QCOMPARE(list.cell(3, mvp1id), QByteArrayView("607"));
    // Fields are parted by commas, so a line of 57 fields holds 56.
    QCOMPARE(list.line(4).count(','), fields - 1);
}

void TestLayoutLoading::failedLoadKeepsListAndLayout()
{
    ListStore list(55);
    LayoutDetection::Detected layout;
    // The first load must succeed, so that there is a list and a layout for the failing one to
    // leave alone.
    QVERIFY(General::LoadMonsterDatabase(fixture(QStringLiteral("eathena.txt")), list, {}, {}, &layout).ok);
    const DatabaseReader::LoadResult result =
        General::LoadMonsterDatabase(fixture(QStringLiteral("missing.txt")), list, {}, {}, &layout);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QStringLiteral("missing.txt")), qPrintable(result.error));
    // Both outputs still describe the first file. The loader may change neither before it knows
    // that the new file can be read.
    QCOMPARE(layout.layout.name, QStringLiteral("eAthena"));
    QCOMPARE(list.columnCount(), 58);
    QCOMPARE(list.count(), 2);
}

QTEST_GUILESS_MAIN(TestLayoutLoading)
#include "tst_layoutloading.moc"
