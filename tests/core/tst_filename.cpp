#include "document/monsterdocument.h"
#include "files/filename.h"
#include "support/files.h"
#include "support/listfiles.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// File names whose bytes are not UTF-8 kept byte for byte from the system's side to the
// program's and back, and a database of such a name loaded, edited and saved.
class tst_FileName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void shown_data();
    void shown();
    void characterNotByte();
    void arguments();
    void editAndSaveUnderUndecodableName_data();
    void editAndSaveUnderUndecodableName();
};

namespace {

QByteArray record(int id, const QByteArray &name)
{
    QByteArray line = QByteArray::number(id) + ',' + name + ',' + name;
    for (int k = 3; k < 55; ++k)
        line += ',' + QByteArray::number(k);
    return line;
}

// A name with escaped bytes, which a literal of QString cannot hold: they are no characters.
QString escaped(const char16_t *units)
{
    return QStringView(units).toString(); // fromUtf16() would drop a byte order mark
}

} // namespace

void tst_FileName::roundTrip_data()
{
    QTest::addColumn<QByteArray>("native");
    QTest::addColumn<QString>("name");

    QTest::newRow("ASCII") << QByteArray("/srv/db/mob_db.txt") << QStringLiteral("/srv/db/mob_db.txt");
    QTest::newRow("valid UTF-8") << QByteArray("/srv/\xe3\x83\x9d\xe3\x83\xaa.txt") << QStringLiteral("/srv/ポリ.txt");
    QTest::newRow("four-byte UTF-8") << QByteArray("\xf0\x9f\x90\xb1.txt") << QStringLiteral("🐱.txt");
    QTest::newRow("a lone 0xFF") << QByteArray("\xff.txt") << escaped(u"\xDCFF.txt");
    QTest::newRow("Shift-JIS") << QByteArray("\x83\x7c\x83\x8a\x83\x93.txt")
                               << escaped(u"\xDC83|\xDC83\xDC8A\xDC83\xDC93.txt");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.txt") << escaped(u"caf\xDCE9.txt");
    QTest::newRow("ends in a partial sequence") << QByteArray("mob_\xe3\x83") << escaped(u"mob_\xDCE3\xDC83");
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf"
                                                  "b")
                                    << escaped(u"a\xDCC0\xDCAF"
                                               "b");
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xb3\xbf") << escaped(u"\xDCED\xDCB3\xDCBF");
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << escaped(u"\xDCF4\xDC90\xDC80\xDC80");
    QTest::newRow("valid between invalid") << QByteArray("\xff\xc3\xa9\xfe") << escaped(u"\xDCFF\u00E9\xDCFE");
    QTest::newRow("byte order marks") << QByteArray("\xef\xbb\xbf"
                                                    "a\xff\xef\xbb\xbf"
                                                    "b")
                                      << escaped(u"\uFEFFa\xDCFF\uFEFF"
                                                 "b");
    QTest::newRow("empty") << QByteArray() << QString();
}

// Each byte that is no UTF-8 stands as one escaped character, and comes back as itself.
void tst_FileName::roundTrip()
{
    QFETCH(QByteArray, native);
    QFETCH(QString, name);
    QCOMPARE(FileName::fromNative(native), name);
    QCOMPARE(FileName::toNative(name), native);
}

void tst_FileName::shown_data()
{
    QTest::addColumn<QByteArray>("native");
    QTest::addColumn<QString>("shown");

    QTest::newRow("valid UTF-8") << QByteArray("/srv/\xc3\xa9.txt") << QStringLiteral("/srv/é.txt");
    QTest::newRow("a lone 0xFF") << QByteArray("/srv/\xff.txt") << QStringLiteral("/srv/\\xFF.txt");
    QTest::newRow("Shift-JIS") << QByteArray("\x83\x7c.txt") << QStringLiteral("\\x83|.txt");
}

// A message names the file in text that shows, whatever its bytes.
void tst_FileName::shown()
{
    QFETCH(QByteArray, native);
    QFETCH(QString, shown);
    QCOMPARE(FileName::shown(FileName::fromNative(native)), shown);
}

// A character above U+FFFF is a pair of surrogates: its low half is no escaped byte.
void tst_FileName::characterNotByte()
{
    const QString cat = QStringLiteral("🐱");
    QCOMPARE(FileName::toNative(cat), QByteArray("\xf0\x9f\x90\xb1"));
    QCOMPARE(FileName::shown(cat), cat);
}

void tst_FileName::arguments()
{
    const char *argv[] = {"zorvane", "--item-db", "item\xff.txt", "mob\x83\x7c.txt", nullptr};
    const QStringList arguments = FileName::arguments(4, argv);
    QCOMPARE(arguments.size(), 4);
    QCOMPARE(arguments[1], QStringLiteral("--item-db"));
    QCOMPARE(FileName::toNative(arguments[2]), QByteArray("item\xff.txt"));
    QCOMPARE(FileName::toNative(arguments[3]), QByteArray("mob\x83\x7c.txt"));
}

void tst_FileName::editAndSaveUnderUndecodableName_data()
{
    QTest::addColumn<bool>("hardLinked");

    QTest::newRow("renamed over") << false;
    QTest::newRow("written in place, being hard-linked") << true;
}

// Loaded, edited and saved again under its own bytes, in a folder of such a name: no
// second file appears under a name of replacement marks, and the file holds exactly the
// edit.
void tst_FileName::editAndSaveUnderUndecodableName()
{
    QFETCH(bool, hardLinked);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray folder = FileName::toNative(dir.path()) + "/\xff\x83";
    QVERIFY(::mkdir(folder.constData(), 0755) == 0);
    const TestFiles::RemovedAtEnd removed{folder};
    const QByteArray native = folder + "/mob_db\xff.txt";
    const QByteArray before = "// monsters\r\n" + record(1002, "PORING") + "\r\n";
    QVERIFY(TestFiles::writeAtBytes(native, before));
    QByteArrayList names{"mob_db\xff.txt"};
    if (hardLinked) {
        QVERIFY(::link(native.constData(), (folder + "/link\xfe").constData()) == 0);
        names.append("link\xfe");
        std::sort(names.begin(), names.end());
    }
    const QString path = FileName::fromNative(native);

    MonsterDocument document;
    const DatabaseReader::LoadResult loaded = document.load(path, {});
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QCOMPARE(document.rows().count(), 1);
    QList<QByteArray> fields = ListFiles::rowFields(document.rows(), 1);
    fields[1] = "LUNATIC";
    document.replaceFields(1, fields);
    const SafeSave::SaveResult saved = document.save(path);
    QVERIFY2(saved.ok, qPrintable(saved.error));

    QByteArray after = before;
    after.replace(after.indexOf("PORING"), 6, "LUNATIC");
    QCOMPARE(TestFiles::readAtBytes(native), after);
    QCOMPARE(TestFiles::namesAtBytes(folder), names);
    QVERIFY(!document.changedOnDisk(path));
}

QTEST_GUILESS_MAIN(tst_FileName)
#include "tst_filename.moc"
