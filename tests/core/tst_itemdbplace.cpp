/*
 * Checks which item_db.txt ItemDbPlace::besideMonsterFile picks for a given monster file. Each row
 * gives the item files to create, the monster file and the expected answer, all relative to a
 * fresh temporary folder. The test builds that tree on disk and compares the absolute path
 * returned, where an empty string means that nothing was found.
 */
#include "item_db/itemdbplace.h"
#include "support/files.h"

#include <QTemporaryDir>
#include <QtTest>

// Where the item database of a monster file is found when nobody chose one.
class tst_ItemDbPlace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void found_data();
    void found();
};

void tst_ItemDbPlace::found_data()
{
    QTest::addColumn<QStringList>("items"); // the item databases that exist
    QTest::addColumn<QString>("monsters");
    QTest::addColumn<QString>("found");
    QTest::newRow("beside it") << QStringList{u"db/item_db.txt"_qs, u"server/db/item_db.txt"_qs} << u"db/mob_db.txt"_qs
                               << u"db/item_db.txt"_qs;
    QTest::newRow("a server's top, beside db/")
        << QStringList{u"server/db/item_db.txt"_qs} << u"server/mob_db.txt"_qs << u"server/db/item_db.txt"_qs;
    QTest::newRow("in a folder of db/") << QStringList{u"server/db/item_db.txt"_qs} << u"server/db/re/mob_db.txt"_qs
                                        << u"server/db/item_db.txt"_qs;
    // Both candidates exist here, so this row fixes the order: the file in server/db/re is taken
    // before the one a level up in server/db.
    QTest::newRow("beside it wins over db/") << QStringList{u"server/db/item_db.txt"_qs, u"server/db/re/item_db.txt"_qs}
                                             << u"server/db/re/mob_db.txt"_qs << u"server/db/re/item_db.txt"_qs;
    QTest::newRow("deep below db/") << QStringList{u"server/db/item_db.txt"_qs} << u"server/db/import/old/mob_db.txt"_qs
                                    << u"server/db/item_db.txt"_qs;
    QTest::newRow("none") << QStringList{u"other/item_db.txt"_qs} << u"server/db/mob_db.txt"_qs << QString();
    // Creating server/item_db.txt/x turns server/item_db.txt into a folder, so a check for mere
    // existence would wrongly accept it.
    QTest::newRow("a folder of that name is no file")
        << QStringList{u"server/item_db.txt/x"_qs} << u"server/mob_db.txt"_qs << QString();
}

void tst_ItemDbPlace::found()
{
    QFETCH(QStringList, items);
    QFETCH(QString, monsters);
    QFETCH(QString, found);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &item : items) {
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(item).path()));
        QVERIFY(TestFiles::write(dir.filePath(item), "501,Red_Potion,Red Potion\n"));
    }
    QVERIFY(QDir(dir.path()).mkpath(QFileInfo(monsters).path()));
    QVERIFY(TestFiles::write(dir.filePath(monsters), "1002,PORING\n"));
    // An empty expectation has to stay empty: dir.filePath of an empty name gives the temporary
    // folder itself, which would never match "not found".
    const QString expected = found.isEmpty() ? QString() : QFileInfo(dir.filePath(found)).absoluteFilePath();
    QCOMPARE(ItemDbPlace::besideMonsterFile(dir.filePath(monsters)), expected);
}

QTEST_GUILESS_MAIN(tst_ItemDbPlace)
#include "tst_itemdbplace.moc"
