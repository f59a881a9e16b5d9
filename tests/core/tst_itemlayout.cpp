/*
 * Checks how the layout of an item file is recognised from its commented header, and that loading
 * a file hands this layout on to the name lookup. Detection works on raw bytes, while the loading
 * test writes small files, loads them into a ListStore and looks up an ID through the layout's
 * nameField. One layout variable passes through all three loads, so their order matters.
 */
#include "item_db/itemlayout.h"
#include "item_db/itemloader.h"
#include "item_db/itemnames.h"
#include "rows/liststore.h"
#include "support/files.h"

#include <QTemporaryDir>
#include <QtTest>

class TestItemLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void detect_data();
    void detect();
    void namesFollowTheLayout();
};

void TestItemLayout::detect_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("layout");

    QTest::newRow("Athena header") << QByteArray("//ID,Name,JName,Type,Price\n501,Red_Potion,Red,0,50\n") << "Athena";
    // The header is the fourth line here, so detection has to look past the comment lines before
    // it.
    QTest::newRow("eAthena header a few lines down")
        << QByteArray("// Items Database\n//\n// Structure of Database:\n"
                      "// ID,AegisName,Name,Type,Buy,Sell,Weight\n501,Red_Potion,Red Potion,0,50,,70\n")
        << "eAthena";
    QTest::newRow("in other case") << QByteArray("//id,aegisname,name\r\n501,A,B\r\n") << "eAthena";
    // AegisName stands third, which is not enough: it must be the second column to make the file
    // eAthena.
    QTest::newRow("AegisName not second") << QByteArray("// ID,Name,AegisName\n501,A,B\n") << "Athena";
    QTest::newRow("no header") << QByteArray("501,Red_Potion,Red Potion,0\n") << "Athena";
    // Without the leading slashes the line is data, although its text equals an eAthena header.
    QTest::newRow("a record naming it is no header") << QByteArray("ID,AegisName,Name\n") << "Athena";
    QTest::newRow("empty") << QByteArray() << "Athena";
}

void TestItemLayout::detect()
{
    QFETCH(QByteArray, file);
    QTEST(ItemLayout::detect(file).name, "layout");
}

// The name beside an item ID is the layout's name field: "Name" in an eAthena file, the
// second field in an Athena one.
void TestItemLayout::namesFollowTheLayout()
{
    QTemporaryDir dir;
    const QString eathena = dir.filePath(QStringLiteral("eathena.txt"));
    QVERIFY(TestFiles::write(eathena, "// ID,AegisName,Name,Type\n607,Yggdrasilberry,Yggdrasil Berry,0\n"));
    ListStore items(ItemLoader::ColumnCount);
    ItemLayout layout = ItemLayout::athena();
    QVERIFY(General::LoadItemDatabase(eathena, items, {}, &layout).ok);
    QCOMPARE(layout.name, QStringLiteral("eAthena"));
    QCOMPARE(layout.headers,
             (QStringList{QStringLiteral("ItemID"), QStringLiteral("AegisName"), QStringLiteral("Name")}));
    // The second field reads Yggdrasilberry and the third Yggdrasil Berry, so the space shows
    // which of them was used.
    QCOMPARE(ItemNames::fromList(items, layout.nameField).nameOf(u"607"), QStringLiteral("Yggdrasil Berry"));

    const QString athena = dir.filePath(QStringLiteral("athena.txt"));
    QVERIFY(TestFiles::write(athena, "//ID,Name,JName\n607,Yggdrasilberry,a\n"));
    ListStore athenaItems(ItemLoader::ColumnCount);
    // The layout still says eAthena from the load above, so this load has to overwrite it.
    QVERIFY(General::LoadItemDatabase(athena, athenaItems, {}, &layout).ok);
    QCOMPARE(layout.name, QStringLiteral("Athena"));
    QCOMPARE(ItemNames::fromList(athenaItems, layout.nameField).nameOf(u"607"), QStringLiteral("Yggdrasilberry"));

    ListStore none(ItemLoader::ColumnCount);
    QVERIFY(!General::LoadItemDatabase(dir.filePath(QStringLiteral("gone.txt")), none, {}, &layout).ok);
    QCOMPARE(layout.name, QStringLiteral("Athena"));
}

QTEST_GUILESS_MAIN(TestItemLayout)
#include "tst_itemlayout.moc"
