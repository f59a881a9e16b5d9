/*
 * Checks the content hash against fixed reference values and against itself when the bytes arrive
 * in pieces, then checks the stamp that loads and saves hand back. Each _data function fills a
 * table whose rows the test of the same name fetches one by one. The stamp tests write a small
 * database to a temporary folder, take a stamp by reading, loading or saving, change the file and
 * ask FileStamps::matches whether it is still the same. The cache folder must be redirected before
 * any save runs, which initTestCase does.
 */
#include "files/contenthash.h"
#include "files/filestamp.h"
#include "files/textfile.h"
#include "item_db/itemloader.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "monster_db/monsterwriter.h"
#include "rows/liststore.h"
#include "support/childprocess.h"
#include "support/files.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The bytes the reference values below are of: byte i is (i * 131 + 7) mod 256.
QByteArray referenceBytes(qsizetype size)
{
    // The array starts uninitialized because the loop sets every byte. The first three are 7, 138
    // and 269 & 0xff = 13.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) & 0xff);
    return bytes;
}

// The same seed gives the same bytes on every run, so a failing row can be repeated.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// A database the writer gives back byte for byte: records only, CR LF after each.
QByteArray database()
{
    QByteArray bytes;
    // The 200 IDs all have four digits, so each line is 35 bytes and the whole file 7000. Tests
    // that change one byte at a fraction of the size rely on no byte being an 'X' already.
    for (int id = 1001; id < 1201; ++id)
        bytes += QByteArray::number(id) + ",MONSTER_" + QByteArray::number(id) + ",Monster,1,2,3,4\r\n";
    return bytes;
}

// The ways a test gets its stamp.
enum class Source { Read, MonsterLoad, ItemLoad, Save, SaveInPlace };
// What happens to the file between taking the stamp and checking it.
enum class Change { None, ByteChanged, Grown, Touched, Deleted, Fifo, RewrittenSame };

// ReadWrite opens the file without cutting it to nothing, as WriteOnly alone would, so only the
// time changes. False means that either the open or the time change failed.
bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

} // namespace

// Qt's meta-type system has to know both enums before addColumn and QFETCH can carry them. The
// macro specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(Change)

// Telling whether a file still holds what the program loaded or saved: the hash, and the
// stamp of size, time and hash that loads and saves hand back.
class tst_FileStamp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void hashReference_data();
    void hashReference();
    void hashInPieces_data();
    void hashInPieces();
    void hashSeesEveryByte();

    void matches_data();
    void matches();
    void loadAndSaveAgree();
    void invalidStampMatchesNothing();
    void settledStampTrustsTheTimes_data();
    void settledStampTrustsTheTimes();

private:
    // Held by the test object so that the folder outlives every single test and is removed with
    // the object.
    QTemporaryDir m_cache;
};

void tst_FileStamp::initTestCase()
{
    // Saving over a file with two names keeps a copy of it in the cache folder meanwhile.
    QVERIFY(m_cache.isValid());
    // Qt Test calls initTestCase before the first test, so no save here sees the user's own cache
    // folder.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

void tst_FileStamp::hashReference_data()
{
    // Values are streamed into a row in the order of these columns and must have their exact
    // types.
    QTest::addColumn<int>("size");
    QTest::addColumn<quint64>("expected");
    // What XXH64 with seed 0 gives for the first `size` reference bytes: every path through
    // the tail (8, 4 and single bytes) and through whole 32-byte stripes.
    const QList<QPair<int, quint64>> values = {
        {0, 0xef46db3751d8e999ULL},   {1, 0xa96c7f0ce858bbb7ULL},    {3, 0xbed43740ee6332bbULL},
        {4, 0xfa212ae44b3bb23dULL},   {7, 0x2744460dd675d2c0ULL},    {8, 0x994b676b71ce94ddULL},
        {15, 0x09e6451ed2ff8b1dULL},  {31, 0x6711d55e306b5d8fULL},   {32, 0x07f7b8e3bc5d6e25ULL},
        {33, 0x09f85eeb4e1cbe9fULL},  {63, 0xb7c9968c066cb6a5ULL},   {64, 0x50d4159a0411632eULL},
        {100, 0x9ddada11d3dc2d8fULL}, {1000, 0x0bf0bdbcc82eb373ULL},
    };
    // A length splits into stripes, then eights, a four and single bytes: 63 is one stripe and 31
    // = 3 * 8 + 4 + 3, while 100 is three stripes and a four.
    for (const auto &[size, expected] : values)
        QTest::addRow("%d bytes", size) << size << expected;
}

void tst_FileStamp::hashReference()
{
    QFETCH(int, size);
    QFETCH(quint64, expected);
    QCOMPARE(ContentHash::of(referenceBytes(size)), expected);
}

void tst_FileStamp::hashInPieces_data()
{
    QTest::addColumn<int>("piece"); // 0: pieces of random sizes
    // 31, 32 and 33 lie on either side of a stripe's length, so bytes left over from one call have
    // to be joined with those of the next.
    for (int piece : {1, 3, 8, 31, 32, 33, 4096, 0})
        QTest::addRow("pieces of %d bytes", piece) << piece;
}

// However the bytes arrive (a read or a write takes what it can), the hash is the same.
void tst_FileStamp::hashInPieces()
{
    QFETCH(int, piece);
    // 100017 bytes are 3125 whole stripes and 17 bytes more, so the tail takes part too.
    const QByteArray bytes = randomBytes(100 * 1000 + 17, 7);
    QRandomGenerator random(11);
    ContentHash hash;
    for (qsizetype done = 0; done < bytes.size();) {
        // bounded(1, 200) gives 1 to 199 and never 0, so the loop always moves on. The minimum
        // cuts the last piece to what is left: after 24 pieces of 4096 bytes, 1713 remain.
        const qsizetype size = qMin<qsizetype>(piece > 0 ? piece : random.bounded(1, 200), bytes.size() - done);
        hash.add(QByteArrayView(bytes).sliced(done, size));
        done += size;
    }
    QCOMPARE(hash.result(), ContentHash::of(bytes));
}

// Any one byte changed, wherever it is and whatever bit, changes the hash.
void tst_FileStamp::hashSeesEveryByte()
{
    const QByteArray bytes = randomBytes(1000, 3);
    const quint64 original = ContentHash::of(bytes);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // The lowest and the highest bit of each byte stand for the rest. The exclusive or flips
        // exactly one bit, so the copy is sure to differ.
        for (int bit : {0, 7}) {
            QByteArray changed = bytes;
            changed[i] = char(changed[i] ^ (1 << bit));
            QVERIFY2(ContentHash::of(changed) != original, qPrintable(QString::number(i)));
        }
    }
    // Length counts as well: one byte less, or one zero byte more, must give another hash.
    QVERIFY(ContentHash::of(bytes.first(999)) != original);
    QVERIFY(ContentHash::of(bytes + '\0') != original);
}

void tst_FileStamp::matches_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("same");
    const QList<QPair<Source, const char *>> sources = {
        {Source::Read, "read"},
        {Source::MonsterLoad, "monster database loaded"},
        {Source::ItemLoad, "item database loaded"},
        {Source::Save, "saved"},
        {Source::SaveInPlace, "saved in place over a file of two names"},
    };
    // The flag is the answer expected from FileStamps::matches. A moved time counts as a change
    // even though the bytes are the same.
    const QList<std::tuple<Change, const char *, bool>> changes = {
        {Change::None, "unchanged", true},
        {Change::ByteChanged, "a byte changed, size and time kept", false},
        {Change::Grown, "a byte added, time kept", false},
        {Change::Touched, "time touched", false},
        {Change::Deleted, "deleted", false},
        {Change::Fifo, "replaced by a FIFO", false},
        {Change::RewrittenSame, "rewritten with the same bytes, time kept", true},
    };
    // Every source meets every change, which makes 5 * 7 = 35 rows.
    for (const auto &[source, sourceName] : sources)
        for (const auto &[change, changeName, same] : changes)
            QTest::addRow("%s, %s", sourceName, changeName) << source << change << same;
}

void tst_FileStamp::matches()
{
    QFETCH(Source, source);
    QFETCH(Change, change);
    QFETCH(bool, same);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    const QByteArray bytes = database();
    // Before a save the file holds other content, so a stamp taken of the old file instead of the
    // saved one would fail the checks below.
    QVERIFY(TestFiles::write(path, source == Source::Save || source == Source::SaveInPlace ? "//old\r\n" : bytes));
    // The second name has to exist before the save. Replacing the file by a rename would leave
    // second.txt with the old content.
    if (source == Source::SaveInPlace)
        QVERIFY(TestFiles::hardLink(path, QDir(temp.path()).filePath(QStringLiteral("second.txt"))));

    FileStamp stamp;
    ListStore monsters(MonsterFields::Count);
    ListStore items(3);
    switch (source) {
    case Source::Read:
        stamp = TextFile::read(path).stamp;
        break;
    case Source::MonsterLoad:
        stamp = General::LoadMonsterDatabase(path, monsters).stamp;
        break;
    case Source::ItemLoad:
        stamp = General::LoadItemDatabase(path, items).stamp;
        break;
    case Source::Save:
    case Source::SaveInPlace: {
        // The records come from memory, with the path given along, while the file on disk still
        // holds the old line.
        QBuffer buffer;
        buffer.setData(bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QVERIFY(General::LoadMonsterDatabase(buffer, path, monsters).ok);
        const SafeSave::SaveResult saved = General::SaveMonsterDatabase(path, monsters);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        // The checks after the switch compare the stamp with these bytes, so the save has to
        // reproduce them exactly.
        QCOMPARE(TestFiles::read(path), bytes);
        stamp = saved.stamp;
        break;
    }
    }
    // The stamp is proved right before anything changes. Otherwise the rows that expect a mismatch
    // would pass with any broken stamp.
    QVERIFY(stamp.valid);
    QCOMPARE(stamp.size, bytes.size());
    QCOMPARE(stamp.hash.value(), ContentHash::of(bytes));
    const QDateTime modified = QFileInfo(path).lastModified();
    QCOMPARE(stamp.modified, modified.toMSecsSinceEpoch());

    QByteArray changed = bytes;
    switch (change) {
    case Change::None:
        break;
    case Change::ByteChanged:
        // Byte 3500 is the first digit of the 101st record's ID, as 3500 = 100 * 35.
        changed[bytes.size() / 2] = 'X';
        break;
    case Change::Grown:
        changed += '\n';
        break;
    case Change::Touched:
        QVERIFY(setModified(path, modified.addSecs(2)));
        break;
    case Change::Deleted:
        QVERIFY(QFile::remove(path));
        break;
    case Change::Fifo:
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    case Change::RewrittenSame:
        break;
    }
    // The write moves the modification time, so the time is put back after it and not before.
    if (change == Change::ByteChanged || change == Change::Grown || change == Change::RewrittenSame) {
        QVERIFY(TestFiles::write(path, changed));
        QVERIFY(setModified(path, modified));
    }

    // In a child with a time limit: a check that opened the FIFO would wait for ever.
    const QByteArray out =
        inChild({false, 0, 20}, [&] { return QByteArray(FileStamps::matches(path, stamp) ? "1" : "0"); });
    // A child that did not finish gives neither "1" nor "0", so a hang fails the row whichever
    // answer was expected.
    QCOMPARE(out, QByteArray(same ? "1" : "0"));
}

// A file saved and loaded again has the same stamp either way.
void tst_FileStamp::loadAndSaveAgree()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, database()));
    ListStore list(MonsterFields::Count);
    const DatabaseReader::LoadResult loaded = General::LoadMonsterDatabase(path, list);
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QCOMPARE(loaded.stamp.size, loaded.size);

    const SafeSave::SaveResult saved = General::SaveMonsterDatabase(path, list);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    // Size and hash are compared one by one here, leaving out the time, since the save has written
    // the file anew.
    QCOMPARE(saved.stamp.size, loaded.stamp.size);
    QCOMPARE(saved.stamp.hash.value(), loaded.stamp.hash.value());
    QVERIFY(FileStamps::matches(path, saved.stamp));

    ListStore again(MonsterFields::Count);
    const DatabaseReader::LoadResult reloaded = General::LoadMonsterDatabase(path, again);
    QVERIFY2(reloaded.ok, qPrintable(reloaded.error));
    // Whole stamps can be compared now, as the reload reads the very file the save wrote.
    QCOMPARE(reloaded.stamp, saved.stamp);
}

void tst_FileStamp::invalidStampMatchesNothing()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("empty.txt"));
    // An empty file still has a valid stamp, so a size of 0 must not be taken for a missing one.
    QVERIFY(TestFiles::write(path, {}));
    FileStamp stamp = TextFile::read(path).stamp;
    QVERIFY(FileStamps::matches(path, stamp));
    // Nothing but the flag changes, so the flag alone has to cause the refusal.
    stamp.valid = false;
    QVERIFY(!FileStamps::matches(path, stamp));
    QVERIFY(!FileStamps::matches(path, FileStamp()));
    QVERIFY(!TextFile::read(QDir(temp.path()).filePath(QStringLiteral("missing.txt"))).stamp.valid);
}

// Makes a main with a QCoreApplication, so no display is needed. The moc output is included
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_FileStamp)
#include "tst_filestamp.moc"

void tst_FileStamp::settledStampTrustsTheTimes_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("wrongHash");
    QTest::addColumn<bool>("same");
    // A wrong hash in the stamp shows whether the file was read again.
    QTest::newRow("unchanged: not read again") << Change::None << true << true;
    QTest::newRow("a byte changed, size and time kept") << Change::ByteChanged << false << false;
    QTest::newRow("rewritten with the same bytes, time kept") << Change::RewrittenSame << false << true;
    // The bytes are right and the hash is one off, so a mismatch can only come from reading the
    // file again.
    QTest::newRow("rewritten with the same bytes: read again") << Change::RewrittenSame << true << false;
}

// A stamp taken long after the file's last change trusts its times and the file's identity:
// the file is read again only when one of them moved.
void tst_FileStamp::settledStampTrustsTheTimes()
{
    QFETCH(Change, change);
    QFETCH(bool, wrongHash);
    QFETCH(bool, same);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    const QByteArray bytes = database();
    QVERIFY(TestFiles::write(path, bytes));
    FileStamp stamp = TextFile::read(path).stamp;
    QVERIFY(stamp.valid);
    QVERIFY(stamp.recent);
    // Cleared by hand in place of waiting until the file's last change is long past.
    stamp.recent = false;
    if (wrongHash)
        stamp.hash = PendingHash(stamp.hash.value() + 1);
    const QDateTime modified = QFileInfo(path).lastModified();
    QByteArray changed = bytes;
    // Byte 2333 is the 'e' of "Monster" in the 67th record, as 2333 = 66 * 35 + 23.
    if (change == Change::ByteChanged)
        changed[bytes.size() / 3] = 'X';
    if (change != Change::None) {
        // Past the file system clock's tick, as a stamp that is not recent would be.
        QTest::qSleep(50);
        QVERIFY(TestFiles::write(path, changed));
        // Size and modification time now look as before. Setting the time back itself moves the
        // inode's change time, which the wait above has put on a later tick.
        QVERIFY(setModified(path, modified));
    }
    QCOMPARE(FileStamps::matches(path, stamp), same);
}
