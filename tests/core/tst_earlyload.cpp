#include "document/monsterdocument.h"
#include "support/files.h"

#include <QTemporaryDir>
#include <QtTest>

// A load started before the windows: the document's load takes its rows only when it asks
// for the file, code page and layouts the early load read, and then gives what a load of
// its own would have given, errors included.
class tst_EarlyLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takenOnlyWhenAskedForTheSame_data();
    void takenOnlyWhenAskedForTheSame();
    void sameAsALoadOfItsOwn_data();
    void sameAsALoadOfItsOwn();
};

namespace {

QByteArray record(int id, const QByteArray &name, int fields = 55)
{
    QByteArray line = QByteArray::number(id) + ',' + name + ',' + name;
    for (int k = 3; k < fields; ++k)
        line += ',' + QByteArray::number(k);
    return line;
}

const QByteArray Before = "// monsters\n" + record(1001, "PORING") + "\n" + record(1002, "FABRE") + "\n";
const QByteArray After = record(1003, "LUNATIC") + "\n";

// Waits for the early load, so that a change of the file afterwards shows which rows the
// document took: the early load's (the file before) or its own (the file after).
void waitUntilRead(const MonsterDocument &document)
{
    QTRY_VERIFY_WITH_TIMEOUT(!document.isLoadingEarly(), 10000);
}

} // namespace

void tst_EarlyLoad::takenOnlyWhenAskedForTheSame_data()
{
    QTest::addColumn<QString>("askedFile"); // "other": a second file of the same bytes
    QTest::addColumn<QString>("askedEncoding");
    QTest::addColumn<QString>("askedLayout");
    QTest::addColumn<bool>("taken");
    const QString athena = RecordLayout::athena().name;
    const QString other = RecordLayout::builtIn().last().name;
    QTest::newRow("the same") << "same" << "" << "" << true;
    QTest::newRow("the same, a layout chosen") << "same" << "" << athena << false;
    QTest::newRow("another code page") << "same" << "windows-1252" << "" << false;
    QTest::newRow("another file") << "other" << "" << "" << false;
    QTest::newRow("another layout") << "same" << "" << other << false;
}

void tst_EarlyLoad::takenOnlyWhenAskedForTheSame()
{
    QFETCH(QString, askedFile);
    QFETCH(QString, askedEncoding);
    QFETCH(QString, askedLayout);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mob_db.txt"));
    const QString otherPath = dir.filePath(QStringLiteral("other_mob_db.txt"));
    QVERIFY(TestFiles::write(path, Before));
    QVERIFY(TestFiles::write(otherPath, Before));
    MonsterDocument document;
    document.setEarlyLoad(std::make_unique<EarlyLoad>(path, QString(), General::LayoutChoice{}));
    waitUntilRead(document);
    QVERIFY(TestFiles::write(path, After));
    QVERIFY(TestFiles::write(otherPath, After));
    General::LayoutChoice layout;
    layout.chosen = askedLayout;
    const DatabaseReader::LoadResult result =
        document.load(askedFile == QLatin1String("same") ? path : otherPath, askedEncoding, layout);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(document.rows().count(), taken ? 2 : 1);
    QCOMPARE(document.rows().text(1), taken ? QByteArrayView("1001") : QByteArrayView("1003"));
    QCOMPARE(result.size, taken ? Before.size() : After.size());
    // Taken once: a later load reads the file.
    QVERIFY(document.load(path, {}).ok);
    QCOMPARE(document.rows().count(), 1);
}

void tst_EarlyLoad::sameAsALoadOfItsOwn_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file
    QByteArray rathena = "// rathena\n";
    for (int id = 1001; id < 1005; ++id)
        rathena += record(id, "PORING", 57) + "\n";
    QTest::newRow("Athena") << Before;
    QTest::newRow("57 fields: another layout found") << rathena;
    QTest::newRow("a missing file") << QByteArray();
}

void tst_EarlyLoad::sameAsALoadOfItsOwn()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mob_db.txt"));
    if (!bytes.isEmpty())
        QVERIFY(TestFiles::write(path, bytes));
    MonsterDocument early;
    early.setEarlyLoad(std::make_unique<EarlyLoad>(path, QString(), General::LayoutChoice{}));
    const DatabaseReader::LoadResult fromEarly = early.load(path, {});
    MonsterDocument own;
    const DatabaseReader::LoadResult fromOwn = own.load(path, {});
    QCOMPARE(fromEarly.ok, !bytes.isEmpty());
    QCOMPARE(fromEarly.ok, fromOwn.ok);
    QCOMPARE(fromEarly.error, fromOwn.error);
    QCOMPARE(fromEarly.count, fromOwn.count);
    QCOMPARE(early.recordLayout().name, own.recordLayout().name);
    QCOMPARE(early.rows().columnCount(), own.rows().columnCount());
    QCOMPARE(early.mdbLoc(), own.mdbLoc());
    for (qsizetype row = 1; row <= own.rows().count(); ++row)
        QCOMPARE(early.rows().line(row), own.rows().line(row));
    if (bytes.isEmpty())
        QVERIFY2(fromEarly.error.contains(QLatin1String("mob_db.txt")), qPrintable(fromEarly.error));
}

QTEST_GUILESS_MAIN(tst_EarlyLoad)
#include "tst_earlyload.moc"
