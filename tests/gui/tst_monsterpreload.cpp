/*
 * Checks when a database load begun early with MonsterPreload::start is handed over by
 * MonsterPreload::take. The two calls are tied together by state that MonsterPreload keeps itself,
 * not by an object the test holds, so start has to come first and its result can be taken once.
 * Each data row starts one load, asks for a file and a code page, and then looks at both the
 * returned result and the list that was passed in.
 */
#include "app/monsterpreload.h"
#include "monster_db/monsterfields.h"
#include "rows/liststore.h"
#include "support/files.h"
#include "support/listfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The database loaded from the start of the program reaches the window only when the window
// asks for that file in that code page.
class tst_MonsterPreload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takenOnlyForItsFile_data();
    void takenOnlyForItsFile();
};

void tst_MonsterPreload::takenOnlyForItsFile_data()
{
    QTest::addColumn<QString>("started"); // file name in the folder
    QTest::addColumn<QString>("startedPage");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("askedPage");
    // This and loaded differ in just one row, the missing file, where a result does come back but
    // it carries a failure.
    QTest::addColumn<bool>("given");  // a result at all
    QTest::addColumn<bool>("loaded"); // the rows moved into the list

    QTest::newRow("the same file") << "mob_db.txt"
                                   << ""
                                   << "mob_db.txt"
                                   << "" << true << true;
    QTest::newRow("the same file and page") << "mob_db.txt"
                                            << "windows-1252"
                                            << "mob_db.txt"
                                            << "windows-1252" << true << true;
    QTest::newRow("another file") << "mob_db.txt"
                                  << ""
                                  << "other.txt"
                                  << "" << false << false;
    // The same bytes can decode to different text in another code page, so a matching path alone
    // is not enough.
    QTest::newRow("another page") << "mob_db.txt"
                                  << ""
                                  << "mob_db.txt"
                                  << "windows-1252" << false << false;
    QTest::newRow("a missing file: its failure") << "missing.txt"
                                                 << ""
                                                 << "missing.txt"
                                                 << "" << true << false;
}

void tst_MonsterPreload::takenOnlyForItsFile()
{
    QFETCH(QString, started);
    QFETCH(QString, startedPage);
    QFETCH(QString, asked);
    QFETCH(QString, askedPage);
    QFETCH(bool, given);
    QFETCH(bool, loaded);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("mob_db.txt")), "1001,PORING,Poring\n1002,FABRE,Fabre\n"));
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("other.txt")), "1003,LUNATIC,Lunatic\n"));

    MonsterPreload::start(dir.filePath(started), startedPage);
    ListStore list(MonsterFields::Count);
    // Puts one known row in the list, so that an untouched list can be told from a filled one: 1
    // row starting with 9999 against 2 rows starting with 1001.
    QVERIFY(ListFiles::load(list, "9999\n").ok);
    // A request that does not match uses the load up as well: in the rows for another file and
    // another page, the last take asks for exactly what was started and still gets nothing.
    const std::optional<General::LoadResult> result = MonsterPreload::take(dir.filePath(asked), askedPage, list);
    QCOMPARE(result.has_value(), given);
    if (result) {
        QCOMPARE(result->ok, loaded);
        // The failure has to name the file that was started, in the platform's own path form.
        if (!loaded)
            QVERIFY2(result->error.contains(QDir::toNativeSeparators(dir.filePath(started))),
                     qPrintable(result->error));
    }
    QCOMPARE(list.count(), loaded ? 2 : 1);
    QCOMPARE(list.text(1), loaded ? "1001" : "9999");
    // Taken once: a reload reads the file anew.
    QVERIFY(!MonsterPreload::take(dir.filePath(started), startedPage, list));
}

QTEST_MAIN(tst_MonsterPreload)
#include "tst_monsterpreload.moc"
