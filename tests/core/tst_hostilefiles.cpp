/*
 * Feeds the database loaders and the configuration readers with files that are huge, malformed,
 * unreadable, endless or cut short, and drives the writer and the save against full, read-only,
 * vanished and linked targets. Most tests build their case in a temporary folder, run the load or
 * save and check the error text for the path and the reason. Cases that could hang, or that need
 * other rights or a file size limit, run in a child process that sends back a flag and the error
 * as bytes. Save tests compare a snapshot of the folder with the one expected. The large database
 * has to stay the first test, because it measures the memory of the process.
 */
#include "config/configfile.h"
#include "files/textfile.h"
#include "item_db/itemloader.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "monster_db/monsterwriter.h"
#include "rows/liststore.h"
#include "support/childprocess.h"
#include "support/configreaders.h"
#include "support/faildevice.h"
#include "support/files.h"
#include "support/listfiles.h"
#include "support/storeedits.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with this macro, while Clang is asked through __has_feature.
#define ZORVANE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The question stands in an #if of its own, since a compiler without __has_feature could not parse
// it even behind a defined() on the same line.
#define ZORVANE_ASAN 1
#endif
#endif

namespace {

// A 64-bit type, so products such as 30 * 1024 * MB do not overflow an int.
constexpr qint64 MB = 1 << 20;
// AddressSanitizer makes every byte dearer, so its build reads a smaller database.
#ifdef ZORVANE_ASAN
constexpr qint64 LargeDatabaseSize = 40 * MB;
#else
constexpr qint64 LargeDatabaseSize = 200 * MB;
#endif

// No test that puts this content on disk saves the same records over it, so an unwanted write
// shows up in the snapshot.
const QByteArray OldContent = "//the user's file\r\n1001,OLD_MONSTER,Old,1,2,3\r\n1002,\r\n";

// Every entry below the folder: a failed save must leave it exactly as it was.
using TestFiles::snapshot;

// The record lines of a file by a byte-by-byte walk: CR LF, CR and LF end a line; empty
// and comment lines hold no record.
QList<QByteArray> recordLines(const QByteArray &data)
{
    // "a\r\n\nb" gives "a" and "b": the CR ends "a" and takes its LF along, the next LF ends an
    // empty line, which is dropped, and the end of the data closes "b".
    QList<QByteArray> lines;
    QByteArray line;
    const auto endLine = [&] {
        if (!line.isEmpty() && !line.startsWith("//"))
            lines.append(line);
        line.clear();
    };
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] == '\r' || data[i] == '\n') {
            endLine();
            if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
        } else {
            line.append(data[i]);
        }
    }
    // The last line may have no line end, so it is closed here.
    endLine();
    return lines;
}

// The first n fields of a line, without splitting all of a huge one.
QList<QByteArray> firstFields(const QByteArray &line, int n)
{
    // From turns to -1 once the line has no further comma, and the fields still asked for come
    // back empty. For "1001,A" and n = 3 the result is "1001", "A" and an empty field. The result
    // has n entries in any case, so callers may index it without a check.
    QList<QByteArray> fields;
    qsizetype from = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype comma = from < 0 ? -1 : line.indexOf(',', from);
        fields.append(from < 0 ? QByteArray() : line.mid(from, comma < 0 ? -1 : comma - from));
        from = comma < 0 ? -1 : comma + 1;
    }
    return fields;
}

using ListFiles::save;

// The key includes the colon: for "VmRSS:" a line such as "VmRSS:  1234 kB" gives 1234. The result
// is -1 when the file cannot be opened or has no such line.
qint64 statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Lines shaped like real records: an ID, two names, then numbers, the last fields often
// empty. A few hundred shapes repeat under ascending IDs.
class RecordMaker
{
public:
    // The seed is fixed, so every RecordMaker produces the same lines, and a test can rebuild the
    // line it expects instead of keeping it.
    RecordMaker()
    {
        QRandomGenerator random(1001);
        for (int i = 0; i < 500; ++i) {
            // The tail brings fields 1 and 2, the two names, and the ID is put in front later, so
            // the loop goes on with field 3.
            QByteArray tail = ",MONSTER_" + QByteArray::number(i) + ",Monsutaa " + QByteArray::number(i);
            for (int f = 3; f < MonsterFields::Count; ++f) {
                tail += ',';
                // Fields up to 46 always get a number, and from 47 on about one in three does. A
                // number is below 2000 up to field 28 and below 20000 after it.
                if (f < 47 || random.bounded(3) == 0)
                    tail += QByteArray::number(random.bounded(f < 29 ? 2000 : 20000));
            }
            m_tails.append(tail);
        }
    }
    QByteArray line(qsizetype index) const
    {
        // Index 0 gives ID 1001 with the first tail, and index 500 gives ID 1501 with that tail
        // again. The line has no line end, so callers add the one they need.
        return QByteArray::number(1001 + index) + m_tails[index % m_tails.size()];
    }

private:
    QList<QByteArray> m_tails;
};

// Which of the program's readers a row is about. The configuration stands for three functions that
// read the same file.
enum class Reader { Monster, Item, Config };

// What a read came to, in a form that encode and decode can carry out of a child process. The rows
// are not carried: decode sets them to 0.
struct ReadOutcome {
    bool ok = false;
    qsizetype rows = 0;
    QString error;
};

// Reads the file the way the program does: a database into a fresh list, the
// configuration through all three of its readers.
ReadOutcome readWith(Reader reader, const QString &path)
{
    if (reader == Reader::Config) {
        // The configuration readers take a file name and look for it in the program folder, so the
        // folder of the path is made that folder first.
        ConfigPlace::setProgramFolder(QFileInfo(path).absolutePath());
        const QString name = QFileInfo(path).fileName();
        // The first refusal ends the loop with its message, so an ok outcome means that all three
        // accepted the file.
        for (const auto &get : {General::GetMonsterDatabasePath, General::GetItemDatabasePath, encodingAsPath}) {
            const ConfigFile::PathResult result = get(name);
            if (!result.ok)
                return {false, 0, result.error};
        }
        return {true, 0, {}};
    }
    // Each call has its own list, so nothing of an earlier read can remain in the row count.
    ListStore list(reader == Reader::Monster ? MonsterFields::Count : 3);
    const DatabaseReader::LoadResult result =
        reader == Reader::Monster ? General::LoadMonsterDatabase(path, list) : General::LoadItemDatabase(path, list);
    return {result.ok, list.count(), result.error};
}

// One character for success or failure, then the message as UTF-8: a refusal reading "it is a
// folder" becomes "0it is a folder".
QByteArray encode(const ReadOutcome &outcome)
{
    return QByteArray(outcome.ok ? "1" : "0") + outcome.error.toUtf8();
}

// Anything that does not start with '1' counts as a failure, so callers have to look for the
// special answers, such as "<child failed>", before decoding.
ReadOutcome decode(const QByteArray &bytes)
{
    return {bytes.startsWith('1'), 0, QString::fromUtf8(bytes.mid(1))};
}

QByteArray junk(qsizetype size, quint32 seed, bool withLineEnds)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes) {
        c = char(random.bounded(256));
        // Line ends become NUL bytes when none are wanted, so the whole block is a single line.
        if (!withLineEnds && (c == '\r' || c == '\n'))
            c = '\0';
    }
    return bytes;
}

// Bytes this process has read from files so far, or -1 where Linux does not tell.
qint64 bytesRead()
{
    // The rchar figure counts what read calls returned, even when the page cache served them, so a
    // file just written still counts as read.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

} // namespace

// Lets the test tables carry a Reader in a column.
Q_DECLARE_METATYPE(Reader)

// Files and devices a user may meet that are not what a database should be, and saving
// when the disk or the folder lets the program down. Nothing may crash or hang, a refusal
// names the file and the reason, and a failed save leaves the user's file as it was.
class tst_HostileFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First, while the process is still small, so that its peak memory is the load's.
    void largeDatabase();
    // Qt Test runs the slots in the order they are declared here, and calls the one ending in
    // _data to fill the table for its namesake.
    void singleHugeLine_data();
    void singleHugeLine();
    void binaryJunk_data();
    void binaryJunk();
    void unreadablePath_data();
    void unreadablePath();
    void notAFile_data();
    void notAFile();
    void sparseOverLimit_data();
    void sparseOverLimit();
    void readStopsAtLimit_data();
    void readStopsAtLimit();
    void readBreaksOff_data();
    void readBreaksOff();

    void writerMeetsFullDevice_data();
    void writerMeetsFullDevice();
    void saveOntoFullDisk_data();
    void saveOntoFullDisk();
    void saveIntoReadOnlyFolder_data();
    void saveIntoReadOnlyFolder();
    void saveAfterFolderVanished();
    void saveThroughSymlink_data();
    void saveThroughSymlink();
};

void tst_HostileFiles::largeDatabase()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    const RecordMaker maker;
    qsizetype records = 0;
    {
        // The inner block closes the file, so all of it has reached the system before its size is
        // taken and it is loaded.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray chunk;
        // Lines are gathered into chunks of about 1 MB, and the last chunk goes out as soon as the
        // total reaches the target. The file therefore ends on a whole line, a little over the
        // target size.
        for (qint64 written = 0; written < LargeDatabaseSize;) {
            chunk += maker.line(records++) + "\r\n";
            if (chunk.size() >= MB || written + chunk.size() >= LargeDatabaseSize) {
                QCOMPARE(file.write(chunk), chunk.size());
                written += chunk.size();
                chunk.clear();
            }
        }
    }
    const qint64 fileSize = QFileInfo(path).size();

    // Writing 5 to clear_refs starts the peak afresh from what is resident now.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    clearRefs.close();
    // The starting point for both growth figures, taken after the peak was set back. Where the
    // figure is missing, -1 * 1024 fails the check below.
    const qint64 before = statusKb("VmRSS:") * 1024;
    QVERIFY(before > 0);

    ListStore list(MonsterFields::Count);
    const DatabaseReader::LoadResult result = General::LoadMonsterDatabase(path, list);
    // Read right after the load, before the checks below can raise the peak themselves.
    const qint64 peak = statusKb("VmHWM:") * 1024;
    const qint64 after = statusKb("VmRSS:") * 1024;
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.count, records);
    QCOMPARE(list.count(), records);
    QCOMPARE(result.size, fileSize);
    // The first, the middle and the last record stand for all. Rows count from 1 and the maker's
    // lines from 0, hence row - 1.
    for (qsizetype row : {qsizetype(1), records / 2, records}) {
        QCOMPARE(list.line(row).toByteArray(), maker.line(row - 1));
        // The first column is not a sub-item, so a full row has one less than the number of
        // fields.
        QCOMPARE(list.subItemCount(row), MonsterFields::Count - 1);
    }
    qInfo("%.0f MB database: %lld records; memory grew by %.2fx its size at the peak, %.2fx kept",
          double(fileSize) / MB, qlonglong(records), double(peak - before) / fileSize,
          double(after - before) / fileSize);
    // For a file of 200 MB the load may add less than 800 MB at its peak.
    QVERIFY2(peak - before < 4 * fileSize, "peak memory is out of proportion to the file");

    // Saved again, every byte of it comes back: it has CR LF line ends and no comments.
    const QString savedPath = QDir(temp.path()).filePath(QStringLiteral("saved.txt"));
    const SafeSave::SaveResult saved = General::SaveMonsterDatabase(savedPath, list);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QFile original(path), copy(savedPath);
    QVERIFY(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.size(), original.size());
    // Compared 1 MB at a time, so neither file has to be in memory whole. The sizes are known to
    // be equal, so both files end together.
    while (!original.atEnd())
        QVERIFY(original.read(MB) == copy.read(MB));
}

void tst_HostileFiles::singleHugeLine_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QByteArray>("lineEnd");
    // With its comma each field takes 100 bytes, so passing 20 MB = 20971520 bytes takes 209716 of
    // them, far more than a row has columns for.
    const QByteArray field(99, 'x');
    QByteArray commas;
    while (commas.size() < 20 * MB)
        commas += ',' + field;
    QTest::newRow("20 MB of fields, most of them surplus") << commas << QByteArray("\n");
    // There is no comma in this tail, so it joins the "1001" and the ID itself becomes the huge
    // field.
    QTest::newRow("a 20 MB field") << QByteArray(20 * MB, 'y') << QByteArray("\r\n");
    QTest::newRow("20 MB of commas, no line end") << QByteArray(20 * MB, ',') << QByteArray();
}

void tst_HostileFiles::singleHugeLine()
{
    QFETCH(QByteArray, tail);
    QFETCH(QByteArray, lineEnd);
    // The tail follows the ID directly. Whether the ID ends there depends on the tail starting
    // with a comma.
    const QByteArray line = "1001" + tail;
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, "//header\n" + line + lineEnd));

    ListStore monsters(MonsterFields::Count);
    const DatabaseReader::LoadResult loaded = General::LoadMonsterDatabase(path, monsters);
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QCOMPARE(monsters.count(), 1);
    QCOMPARE(monsters.line(1).toByteArray(), line);
    const QList<QByteArray> fields = firstFields(line, 3);
    // Surplus fields are not counted, and a line without a comma has no sub-items at all: for the
    // 20 MB field the minimum is 0.
    QCOMPARE(monsters.subItemCount(1), qMin<qsizetype>(line.count(','), MonsterFields::Count - 1));
    QCOMPARE(monsters.cell(1, 1).toByteArray(), fields[1]);
    // Not edited, so written back as it was read.
    QCOMPARE(save(monsters), "//header\n" + line + lineEnd);

    // The item loader reads the same file into three columns. Fields the line lacks are expected
    // empty, as firstFields gives them.
    ListStore items(3);
    const DatabaseReader::LoadResult itemsLoaded = General::LoadItemDatabase(path, items);
    QVERIFY2(itemsLoaded.ok, qPrintable(itemsLoaded.error));
    QCOMPARE(items.count(), 1);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(items.cell(1, c).toByteArray(), fields[c]);
}

void tst_HostileFiles::binaryJunk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("outcome"); // "loads" or "refused"
    // The little-endian byte order mark, followed below by each character with a zero byte after
    // it.
    QByteArray utf16 = "\xff\xfe";
    for (char c : QByteArray("1001,PORING,Poring\r\n"))
        utf16 += QByteArray(1, c) + '\0';
    QTest::newRow("1 MB of NUL bytes") << QByteArray(MB, '\0') << QString() << "loads";
    // The length is given here and in other rows with NUL bytes, because the constructor would
    // otherwise stop at the first NUL.
    QTest::newRow("NUL bytes between lines") << QByteArray("\0\n\0\0\r\n1001,\0,x\0\r\0", 15) << QString() << "loads";
    QTest::newRow("random bytes") << junk(MB, 1, true) << QString() << "loads";
    QTest::newRow("random bytes, no line end") << junk(MB, 2, false) << QString() << "loads";
    QTest::newRow("random bytes read as Shift-JIS") << junk(256 * 1024, 3, true) << "windows-31j"
                                                    << "loads";
    QTest::newRow("random bytes read as UTF-8") << junk(256 * 1024, 4, true) << "UTF-8"
                                                << "loads";
    QTest::newRow("an unknown code page") << QByteArray("1001,A\n") << "no-such-code-page"
                                          << "refused";
    QTest::newRow("UTF-16") << utf16 << QString() << "refused";
    // Saving drops the comment and the file would start with the mark.
    QTest::newRow("UTF-16 mark after a comment") << "//header\n" + utf16 << QString() << "refused";
    QTest::newRow("UTF-16 mark alone") << QByteArray("\xfe\xff") << QString() << "refused";
    QTest::newRow("UTF-32 mark") << QByteArray("\0\0\xfe\xff\0\0\0,", 8) << QString() << "refused";
    // Big-endian order puts the zero byte first, so the text begins with 00 31 00 30 and has no
    // mark to tell it by.
    QByteArray utf16be;
    for (char c : QByteArray("1001,PORING,Poring\r\n"))
        utf16be += QByteArray(1, '\0') + c;
    QTest::newRow("UTF-16 without a mark") << utf16be << QString() << "refused";
    QTest::newRow("UTF-16 without a mark after a comment") << "//header\n" + utf16be << QString() << "refused";
    // The literal is split so that the digit 0 does not join the \0 before it as part of one octal
    // escape.
    QTest::newRow("UTF-32 without a mark") << QByteArray("1\0\0\0"
                                                         "0\0\0\0,\0\0\0",
                                                         12)
                                           << QString() << "refused";
    // Zero bytes between the characters of a field other than the ID are bytes like any.
    QTest::newRow("zero bytes between the characters of a name")
        << QByteArray("1001,\0P\0O\0R\0I\0N\0G\r\n1002,\0P\0O\r\n", 30) << QString() << "loads";
}

// Junk loads, each line a row kept byte for byte, or is refused with a message; and what
// loads, once saved, loads again.
void tst_HostileFiles::binaryJunk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QString, outcome);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, bytes));

    ListStore list(MonsterFields::Count);
    const DatabaseReader::LoadResult result = General::LoadMonsterDatabase(path, list, encoding);
    // The choice names the outcome that would be wrong: a file that loaded must not be one
    // expected to be refused, and the other way round.
    QVERIFY2(outcome != QLatin1String(result.ok ? "refused" : "loads"), qPrintable(result.error));
    if (!result.ok) {
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
        // This tells something only for the row that names an unknown code page, because a text
        // always contains an empty string.
        QVERIFY2(result.error.contains(encoding), qPrintable(result.error));
        // A refused file must leave no rows behind, not even those read before the trouble was
        // found.
        QCOMPARE(list.count(), 0);
        return;
    }
    const QList<QByteArray> lines = recordLines(bytes);
    QCOMPARE(list.count(), lines.size());
    const QByteArray saved = save(list);
    // The rows were not edited, so comments, empty lines and the kind of each line end have to
    // come back as well.
    QCOMPARE(saved, bytes);
    for (qsizetype row = 1; row <= list.count(); ++row)
        list.cellText(row, 2); // decoding any bytes must be safe, whatever it shows

    // The second round starts from what the save produced, so a save that is unstable or cannot be
    // loaded shows here.
    QVERIFY(TestFiles::write(path, saved));
    ListStore again(MonsterFields::Count);
    const DatabaseReader::LoadResult reloaded = General::LoadMonsterDatabase(path, again, encoding);
    QVERIFY2(reloaded.ok, qPrintable(reloaded.error));
    QCOMPARE(save(again), saved);
}

void tst_HostileFiles::unreadablePath_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString folderReason = QStringLiteral("it is a folder");
    // Taken from the system instead of written out, so the comparison follows the wording and
    // language of the machine.
    const QString deniedReason = QString::fromLocal8Bit(strerror(EACCES));
    QTest::newRow("monster database is a folder") << Reader::Monster << "folder" << folderReason;
    QTest::newRow("item database is a folder") << Reader::Item << "folder" << folderReason;
    QTest::newRow("configuration is a folder") << Reader::Config << "folder" << folderReason;
    QTest::newRow("monster database without read permission") << Reader::Monster << "no permission" << deniedReason;
    QTest::newRow("item database without read permission") << Reader::Item << "no permission" << deniedReason;
    QTest::newRow("configuration without read permission") << Reader::Config << "no permission" << deniedReason;
}

// The permission cases run in a child process that, under root, becomes an ordinary
// user first: root reads any file whatever its permission bits say.
void tst_HostileFiles::unreadablePath()
{
    QFETCH(Reader, reader);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // A temporary folder is private to its owner. The child's ordinary user needs the right to
    // pass through it, or it would fail on the folder and not on the file.
    QVERIFY(QFile::setPermissions(temp.path(), QFile::permissions(temp.path()) | QFileDevice::ExeOther));
    // The configuration is looked for under its fixed name, while a database may have any.
    const QString path =
        QDir(temp.path()).filePath(reader == Reader::Config ? ConfigFile::FileName : QStringLiteral("db.txt"));
    ReadOutcome outcome;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
        outcome = readWith(reader, path);
    } else {
        QVERIFY(TestFiles::write(path, "1001,A\n"));
        QVERIFY(QFile::setPermissions(path, {}));
        // Asking whether a file exists needs only the right to pass through its folders, not to
        // read the file. This tells a folder out of reach, where the test says nothing, from the
        // refusal it is after.
        const QByteArray out = inChild({true, 0}, [&] {
            if (!QFileInfo::exists(path))
                return QByteArray("<unreachable>");
            return encode(readWith(reader, path));
        });
        if (out == "<unreachable>")
            QSKIP("the temporary folder is out of reach of an ordinary user (TMPDIR private to root)");
        // This has to come before decode, which would take the text for an ordinary refusal.
        QVERIFY2(out != "<child failed>", "the child process could not give up root's rights");
        outcome = decode(out);
    }
    QVERIFY(!outcome.ok);
    QVERIFY2(outcome.error.contains(QDir::toNativeSeparators(path)), qPrintable(outcome.error));
    QVERIFY2(outcome.error.contains(reason), qPrintable(outcome.error));
    // The refused read must leave the thing as it was: still a folder, or still the 7 bytes of
    // "1001,A\n".
    if (kind == QLatin1String("folder"))
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(QFileInfo(path).size(), 7);
}

void tst_HostileFiles::notAFile_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QString>("kind"); // "fifo", "socket", or the device whose path is read
    QTest::addColumn<QString>("reason");
    const QString device = QStringLiteral("a device, not a regular file");
    // Every reader meets every kind, so a check that only one of them makes would show.
    for (Reader reader : {Reader::Monster, Reader::Item, Reader::Config}) {
        const char *name = reader == Reader::Monster ? "monster database"
            : reader == Reader::Item                 ? "item database"
                                                     : "configuration";
        QTest::addRow("%s is a FIFO", name) << reader << "fifo"
                                            << "named pipe (FIFO)";
        QTest::addRow("%s is a socket", name) << reader << "socket"
                                              << "a socket, not a regular file";
        QTest::addRow("%s is /dev/zero", name) << reader << "/dev/zero" << device;
        QTest::addRow("%s is /dev/urandom", name) << reader << "/dev/urandom" << device;
        QTest::addRow("%s is a link to /dev/zero", name) << reader << "link to /dev/zero" << device;
    }
}

// Refused before it is opened, with a message naming it: a FIFO would wait for a writer
// for ever, /dev/zero would fill the memory. Read in a child with a time limit, so that a
// hang fails instead of blocking the test run.
void tst_HostileFiles::notAFile()
{
    QFETCH(Reader, reader);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QString path = QDir(temp.path()).filePath(QStringLiteral("db.txt"));
    // Builds what the row asks for at the path, or takes the device's own path. "link to " has 8
    // characters, so mid(8) of "link to /dev/zero" is the device the link points to.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else if (kind == QLatin1String("socket"))
        QVERIFY(TestFiles::makeSocket(path));
    else if (kind.startsWith(QLatin1String("link to ")))
        QVERIFY(QFile::link(kind.mid(8), path));
    else
        path = kind;
    // The part after the last space is the device in both forms: "/dev/zero" stays as it is and
    // "link to /dev/zero" loses its first two words.
    if (kind.contains(QLatin1String("/dev/")) && !QFileInfo::exists(kind.section(QLatin1Char(' '), -1)))
        QSKIP("no such device here");

    const QByteArray out = inChild({false, 0, 20}, [&] { return encode(readWith(reader, path)); });
    QVERIFY2(out != "<child failed>", "the read did not end");
    const ReadOutcome outcome = decode(out);
    QVERIFY(!outcome.ok);
    // For a link, the message has to name the path that was asked for, not the device behind it.
    QVERIFY2(outcome.error.contains(QDir::toNativeSeparators(path)), qPrintable(outcome.error));
    QVERIFY2(outcome.error.contains(reason), qPrintable(outcome.error));
}

void tst_HostileFiles::sparseOverLimit_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<qint64>("size");
    // The smallest size that must be refused, one byte over the limit.
    QTest::newRow("monster database of 4 GB") << Reader::Monster << TextFile::MaxSize + 1;
    QTest::newRow("monster database of 30 GB") << Reader::Monster << 30 * 1024 * MB;
    QTest::newRow("item database of 30 GB") << Reader::Item << 30 * 1024 * MB;
    QTest::newRow("configuration of 30 GB") << Reader::Config << 30 * 1024 * MB;
}

// A sparse file takes no room on the disk, but reading it would fill the memory: refused
// from its size, before a byte of it is read.
void tst_HostileFiles::sparseOverLimit()
{
    QFETCH(Reader, reader);
    QFETCH(qint64, size);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("db.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One real record at the start, so the refusal cannot come from an empty file or one that
        // starts with zeros. The rest is a hole that reads as zeros.
        QVERIFY(file.write("1001,PORING\n") > 0);
        if (!file.resize(size))
            QSKIP("the file system takes no sparse file of that size");
    }
    // The count belongs to the whole process, so only the difference around the read says
    // anything.
    const qint64 before = bytesRead();
    const ReadOutcome outcome = readWith(reader, path);
    const qint64 read = bytesRead() - before;
    QVERIFY(!outcome.ok);
    QVERIFY2(outcome.error.contains(QDir::toNativeSeparators(path)), qPrintable(outcome.error));
    QVERIFY2(outcome.error.contains(QLatin1String("larger than 4 GB")), qPrintable(outcome.error));
    // Skipped where the system gives no count. The allowance of 1 MB covers small reads of other
    // files, such as /proc/self/io itself, and is still far below the smallest file here.
    if (before >= 0)
        QVERIFY2(read < MB, qPrintable(QString::number(read)));
}

void tst_HostileFiles::readStopsAtLimit_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("chunk");
    QTest::addColumn<bool>("sequential");
    QTest::newRow("sequential, large reads") << MB << FailDevice::Unlimited << true;
    QTest::newRow("sequential, one byte a time") << qint64(5000) << qint64(1) << true;
    QTest::newRow("sized, limit inside the first chunk") << qint64(1000) << FailDevice::Unlimited << false;
    // With chunks of 1 MB the limit falls exactly at the end of the second one, so the reader has
    // to ask once more to learn that there is more.
    QTest::newRow("sized, limit at a chunk's end") << 2 * MB << MB << false;
}

// A file that grows while it is read, or a device of unknown size, is read no further than
// the limit and one byte: then it is refused.
void tst_HostileFiles::readStopsAtLimit()
{
    QFETCH(qint64, limit);
    QFETCH(qint64, chunk);
    QFETCH(bool, sequential);
    // At 3 MB the data is longer than the largest limit of the table, 2 MB.
    const QByteArray data = junk(3 * MB, 5, true);
    FailDevice device(data, -1, chunk, sequential);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const QString name = QStringLiteral("/media/usb/mob_db.txt");
    const TextFile::ReadResult result = TextFile::read(device, name, limit);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QDir::toNativeSeparators(name)), qPrintable(result.error));
    QVERIFY2(result.error.contains(QLatin1String("larger than")), qPrintable(result.error));
    // What was read up to the limit must not be handed out, or a caller could take it for the
    // file.
    QVERIFY(result.bytes.isEmpty());
    // What is left unread: everything past the limit and one byte.
    QCOMPARE(device.readAll(), data.sliced(limit + 1));

    // Within the limit the same data is read whole.
    FailDevice whole(data.first(limit), -1, chunk, sequential);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const TextFile::ReadResult read = TextFile::read(whole, name, limit);
    QVERIFY2(read.ok, qPrintable(read.error));
    // Data of exactly the limit's length is accepted, so the limit itself is still allowed.
    QCOMPARE(read.bytes, data.first(limit));
}

void tst_HostileFiles::readBreaksOff_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<qint64>("failAfter");
    QTest::addColumn<qint64>("chunk");
    QTest::addColumn<bool>("sequential");
    for (Reader reader : {Reader::Monster, Reader::Item}) {
        const char *name = reader == Reader::Monster ? "monsters" : "items";
        QTest::addRow("%s: fails at once", name) << reader << qint64(0) << MB << false;
        QTest::addRow("%s: fails inside a line", name) << reader << qint64(1000) << qint64(333) << false;
        QTest::addRow("%s: fails after 1 MB", name) << reader << MB << MB << false;
        QTest::addRow("%s: fails after 1 MB and a byte, sequential", name) << reader << MB + 1 << qint64(4096) << true;
        // All of the file's 3 MB arrive and the error comes where the end should be. The load must
        // still be refused, because the reader cannot know that nothing is missing.
        QTest::addRow("%s: fails at the very end", name) << reader << 3 * MB << MB << false;
        // A failAfter of -1 means that the device never fails. These rows show that short reads
        // alone are no error.
        QTest::addRow("%s: short reads, no failure", name) << reader << qint64(-1) << qint64(7777) << false;
        QTest::addRow("%s: short reads, no failure, sequential", name) << reader << qint64(-1) << qint64(1) << true;
    }
}

// The list already holds a row: a failed load must leave it exactly so.
void tst_HostileFiles::readBreaksOff()
{
    QFETCH(Reader, reader);
    QFETCH(qint64, failAfter);
    QFETCH(qint64, chunk);
    QFETCH(bool, sequential);
    const RecordMaker maker;
    QByteArray file = "//comment\n";
    for (qsizetype i = 0; file.size() < 3 * MB; ++i)
        file += maker.line(i) + '\n';
    // The cut takes no notice of lines, so the last record may stop in the middle and has no line
    // end.
    file.truncate(3 * MB);
    // At one byte for each read, 64 KB are enough.
    if (sequential && chunk == 1)
        file.truncate(64 * 1024);

    FailDevice device(file, failAfter, chunk, sequential);
    QVERIFY(device.open(QIODevice::ReadOnly));
    ListStore list(reader == Reader::Monster ? MonsterFields::Count : 3);
    StoreEdits::add(list, "kept");
    // The spies catch a list that was filled or cleared and then put back, which its final content
    // would not show.
    QSignalSpy appended(&list, &ListStore::rowsAppended);
    QSignalSpy cleared(&list, &ListStore::aboutToClear);
    const QString name = QStringLiteral("/media/usb/mob_db.txt");
    const DatabaseReader::LoadResult result = reader == Reader::Monster
        ? General::LoadMonsterDatabase(device, name, list)
        : General::LoadItemDatabase(device, name, list);
    if (failAfter < 0) {
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.size, file.size());
        // A load adds to the list and does not replace what is there, so the row from before
        // counts too.
        QCOMPARE(list.count(), 1 + result.count);
        // The last line shows that the data was read to its very end. The item list keeps the
        // first three fields, so only those are compared for it.
        const QByteArray last = recordLines(file).last();
        QCOMPARE(list.line(list.count()).toByteArray(),
                 reader == Reader::Monster ? last : firstFields(last, 3).join(','));
        return;
    }
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QDir::toNativeSeparators(name)), qPrintable(result.error));
    QVERIFY2(result.error.contains(QLatin1String("Input/output error")), qPrintable(result.error));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.text(1).toByteArray(), "kept");
    // Views connected to the list must not hear of rows that never came to stay.
    QCOMPARE(appended.size(), 0);
    QCOMPARE(cleared.size(), 0);
}

void tst_HostileFiles::writerMeetsFullDevice_data()
{
    QTest::addColumn<qint64>("capacity");
    QTest::newRow("no room at all") << qint64(0);
    QTest::newRow("room for half a line") << qint64(90);
    QTest::newRow("full one byte short of 1 MB") << MB - 1;
    QTest::newRow("full after 1 MB") << MB;
    // Stands for the file's size less one, which is known only once the test has built the file.
    QTest::newRow("full one byte before the end") << qint64(-1);
    QTest::newRow("just room enough") << qint64(0x7fffffff);
}

// The writer stops at the first write the device refuses and says why; what it wrote
// until then is the start of the right file.
void tst_HostileFiles::writerMeetsFullDevice()
{
    QFETCH(qint64, capacity);
    const RecordMaker maker;
    QByteArray file;
    // Whole lines with CR LF and no comments, so what the writer puts out for the loaded list
    // should be these very bytes.
    for (qsizetype i = 0; file.size() < 3 * MB; ++i)
        file += maker.line(i) + "\r\n";
    ListStore list(MonsterFields::Count);
    QBuffer source(&file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(General::LoadMonsterDatabase(source, QStringLiteral("mob_db.txt"), list).ok);
    if (capacity < 0)
        capacity = file.size() - 1;

    FailDevice device(capacity);
    QVERIFY(device.open(QIODevice::WriteOnly));
    // Goes straight to the writer, without the temporary file and rename of a save, so the device
    // shows exactly which bytes were accepted.
    const FileResult written = MonsterWriter::write(device, list);
    // Success is due exactly when the whole file fits. One byte short must already be a failure.
    QCOMPARE(written.ok, capacity >= file.size());
    if (written.ok)
        QCOMPARE(device.written, file);
    else
        QCOMPARE(written.error, QStringLiteral("No space left on device"));
    // Holds for both outcomes: nothing out of order and nothing foreign was written before the
    // device refused.
    QVERIFY(file.startsWith(device.written));
}

void tst_HostileFiles::saveOntoFullDisk_data()
{
    QTest::addColumn<rlim_t>("limit");
    QTest::addColumn<int>("records");
    QTest::newRow("disk full at once") << rlim_t(1) << 10;
    QTest::newRow("disk full inside the first line") << rlim_t(100) << 10;
    QTest::newRow("disk full after 1 MB of 3 MB") << rlim_t(MB) << 17000;
    // Here 0 stands for the file's size less one and is replaced in the test. Passed on as it is,
    // 0 would set no limit, as the tests that save in a child started with 0 show.
    QTest::newRow("disk full one byte short") << rlim_t(0) << 100;
    QTest::newRow("disk full at the final flush") << rlim_t(40) << 2;
    QTest::newRow("disk full while writing") << rlim_t(40) << 60000;
}

// The child process may not grow a file past the limit (the signal that would end it is
// ignored, so writes fail with EFBIG as on a full disk) and saves through the real
// temporary file and rename.
void tst_HostileFiles::saveOntoFullDisk()
{
    QFETCH(rlim_t, limit);
    QFETCH(int, records);
    const RecordMaker maker;
    QByteArray file;
    for (int i = 0; i < records; ++i)
        file += maker.line(i) + "\r\n";
    if (limit == 0)
        limit = rlim_t(file.size() - 1);
    // The list is filled in the parent, from memory, before any limit applies. Only the save
    // itself runs under it.
    ListStore list(MonsterFields::Count);
    QBuffer source(&file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(General::LoadMonsterDatabase(source, QStringLiteral("mob_db.txt"), list).ok);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldContent));
    // Taken after the old file is in place, so the comparison at the end covers its content as
    // well as files that should not be there.
    const auto before = snapshot(temp.path());
    // The limit holds for the child process alone, so the parent can go on writing files in the
    // next rows.
    const QByteArray out = inChild({false, limit}, [&] {
        const SafeSave::SaveResult result = General::SaveMonsterDatabase(path, list);
        return QByteArray(result.ok ? "1" : "0") + result.error.toUtf8();
    });
    QVERIFY2(out != "<child failed>", "the child process could not limit its file size");
    QVERIFY2(out.startsWith('0'), "the save succeeded on a full disk");
    const QString error = QString::fromUtf8(out.mid(1));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // The reason has to be the limit. A save that failed for another cause would prove nothing
    // about a full disk.
    QVERIFY2(error.contains(QString::fromLocal8Bit(strerror(EFBIG))), qPrintable(error));
    // The old file is untouched and no temporary file is left beside it.
    QCOMPARE(snapshot(temp.path()), before);
}

void tst_HostileFiles::saveIntoReadOnlyFolder_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("receiver"); // empty when the save must fail
    // The file may be written, its folder not: it is written in place.
    QTest::newRow("a read-only folder") << QStringLiteral("ro/mob_db.txt") << QStringLiteral("ro/mob_db.txt");
    QTest::newRow("a link into a read-only folder") << QStringLiteral("link.txt") << QStringLiteral("ro/mob_db.txt");
    // Neither way is open here: the folder takes no new file and the file itself may not be
    // written.
    QTest::newRow("a read-only file in a read-only folder") << QStringLiteral("ro/locked.txt") << QString();
    QTest::newRow("a new file in a read-only folder") << QStringLiteral("ro/new.txt") << QString();
    QTest::newRow("a folder that is a regular file") << QStringLiteral("plain.txt/mob_db.txt") << QString();
}

// Saving runs in a child that, under root, first becomes an ordinary user, so that the
// folder's permission bits apply; a path under a regular file fails even for root.
void tst_HostileFiles::saveIntoReadOnlyFolder()
{
    QFETCH(QString, target);
    QFETCH(QString, receiver);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QDir dir(temp.path());
    // The child's user has to pass through the temporary folder, which is private to its owner at
    // first.
    QVERIFY(QFile::setPermissions(temp.path(),
                                  QFile::permissions(temp.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther));
    QVERIFY(dir.mkdir(QStringLiteral("ro")));
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("ro/mob_db.txt")), OldContent));
    // Under root the child runs as a user who does not own the file, so others need the right to
    // write it too.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("ro/mob_db.txt")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                                      | QFileDevice::WriteOther));
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("ro/locked.txt")), OldContent));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("ro/locked.txt")),
                                  QFileDevice::ReadOwner | QFileDevice::ReadOther));
    // Done only after the files in the folder exist, since from here on an ordinary user cannot
    // create any there.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("ro")),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther));
    QVERIFY(QFile::link(QStringLiteral("ro/mob_db.txt"), dir.filePath(QStringLiteral("link.txt"))));
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("plain.txt")), OldContent));
    // Without write permission on the folder its files could not be deleted, and the temporary
    // folder would stay behind. The guard is declared after temp, so it runs before temp is
    // removed, also when a check ends the test early.
    const auto restore = qScopeGuard([&dir] {
        QFile::setPermissions(dir.filePath(QStringLiteral("ro")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // Not const: a save that should succeed changes the entry of the file that receives it.
    auto expected = snapshot(temp.path());
    // Stat follows links, so this is the inode of the file a name leads to.
    const auto inodeOf = [&dir](const QString &name) {
        struct stat status = {};
        ::stat(QFile::encodeName(dir.filePath(name)).constData(), &status);
        return status.st_ino;
    };
    const ino_t inode = inodeOf(QStringLiteral("ro/mob_db.txt"));
    // Writing in place keeps a copy of the old content in the cache folder first.
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    // The child's user must be able to put the copy there, or writing in place would fail for a
    // reason the row is not about.
    QVERIFY(QFile::setPermissions(cache.path(),
                                  QFile::permissions(cache.path()) | QFileDevice::ReadOther | QFileDevice::WriteOther
                                      | QFileDevice::ExeOther));

    // One record with an ID and a name, which saves as "1001,NEW".
    ListStore list(MonsterFields::Count);
    StoreEdits::add(list, "1001");
    StoreEdits::setCell(list, 1, 1, "NEW");
    const QString path = dir.filePath(target);
    const QByteArray out = inChild({true, 0}, [&] {
        // This file lies directly in the temporary folder, so failing to see it means the folder
        // itself is out of reach and not that the read-only one is closed.
        if (!QFileInfo::exists(dir.filePath(QStringLiteral("plain.txt"))))
            return QByteArray("<unreachable>");
        // Set inside the child, so the parent's environment stays as it is.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        const SafeSave::SaveResult result = General::SaveMonsterDatabase(path, list);
        return QByteArray(result.ok ? "1" : "0") + result.error.toUtf8();
    });
    if (out == "<unreachable>")
        QSKIP("the temporary folder is out of reach of an ordinary user (TMPDIR private to root)");
    QVERIFY2(out != "<child failed>", "the child process could not give up root's rights");
    const QString error = QString::fromUtf8(out.mid(1));
    QVERIFY2(out.startsWith(receiver.isEmpty() ? '0' : '1'), qPrintable(error));
    if (receiver.isEmpty()) {
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        // Naming the path is not enough: more than 16 further characters have to be there to hold
        // a reason.
        QVERIFY2(error.size() > QDir::toNativeSeparators(path).size() + 16, qPrintable(error));
    } else {
        expected[receiver] = "1001,NEW\r\n";
        // The same inode shows that the content was written into the existing file. A rename would
        // have put a new one in its place.
        QCOMPARE(inodeOf(receiver), inode);
    }
    QCOMPARE(snapshot(temp.path()), expected);
    // Hidden and System files are listed too, so a copy with a leading dot would be found.
    QDirIterator kept(cache.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    QVERIFY2(!kept.hasNext(), "a copy of the old content was left in the cache folder");
}

// The user chose a file in a folder (on a stick, say) that is gone when Save writes.
void tst_HostileFiles::saveAfterFolderVanished()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QDir dir(temp.path());
    QVERIFY(dir.mkpath(QStringLiteral("stick/db")));
    const QString path = dir.filePath(QStringLiteral("stick/db/mob_db.txt"));
    QVERIFY(TestFiles::write(path, OldContent));
    ListStore list(MonsterFields::Count);
    StoreEdits::add(list, "1001");

    // The list is ready and the folder goes just before the save, so the path was good when it was
    // chosen and is not any more.
    QVERIFY(QDir(dir.filePath(QStringLiteral("stick"))).removeRecursively());
    const SafeSave::SaveResult result = General::SaveMonsterDatabase(path, list);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
    QVERIFY2(result.error.size() > QDir::toNativeSeparators(path).size() + 16, qPrintable(result.error));
    QVERIFY(snapshot(temp.path()).isEmpty()); // nothing written anywhere, no folder made
}

void tst_HostileFiles::saveThroughSymlink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("receiver"); // empty when the save must fail
    QTest::newRow("absolute link") << QStringLiteral("absolute.txt") << QStringLiteral("real/mob_db.txt");
    QTest::newRow("relative link into another folder")
        << QStringLiteral("other/up.txt") << QStringLiteral("real/mob_db.txt");
    QTest::newRow("link to a link") << QStringLiteral("chain.txt") << QStringLiteral("real/mob_db.txt");
    // Here the save has to create the file the link names, and the link has to remain a link.
    QTest::newRow("dangling link, its folder there")
        << QStringLiteral("dangling.txt") << QStringLiteral("real/new.txt");
    QTest::newRow("dangling link into a missing folder") << QStringLiteral("nowhere.txt") << QString();
    QTest::newRow("links in a loop") << QStringLiteral("loop1.txt") << QString();
}

// A link keeps pointing where it did and its target gets the content, or the save fails
// with a message and changes nothing.
void tst_HostileFiles::saveThroughSymlink()
{
    QFETCH(QString, link);
    QFETCH(QString, receiver);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QDir dir(temp.path());
    QVERIFY(dir.mkdir(QStringLiteral("real")) && dir.mkdir(QStringLiteral("other")));
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("real/mob_db.txt")), OldContent));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("real/mob_db.txt")), dir.filePath(QStringLiteral("absolute.txt"))));
    // A relative target counts from the folder the link is in: other/up.txt leads to
    // other/../real/mob_db.txt.
    QVERIFY(QFile::link(QStringLiteral("../real/mob_db.txt"), dir.filePath(QStringLiteral("other/up.txt"))));
    // Each step has to be resolved from its own link's folder. Taking "../real/mob_db.txt" from
    // where chain.txt lies would lead out of the temporary folder.
    QVERIFY(QFile::link(QStringLiteral("other/up.txt"), dir.filePath(QStringLiteral("chain.txt"))));
    QVERIFY(QFile::link(QStringLiteral("real/new.txt"), dir.filePath(QStringLiteral("dangling.txt"))));
    QVERIFY(QFile::link(QStringLiteral("missing/new.txt"), dir.filePath(QStringLiteral("nowhere.txt"))));
    // The two links point at each other, so following them has to stop with an error and not go
    // round for ever.
    QVERIFY(QFile::link(QStringLiteral("loop2.txt"), dir.filePath(QStringLiteral("loop1.txt"))));
    QVERIFY(QFile::link(QStringLiteral("loop1.txt"), dir.filePath(QStringLiteral("loop2.txt"))));
    auto expected = snapshot(temp.path());

    ListStore list(MonsterFields::Count);
    StoreEdits::add(list, "1001");
    StoreEdits::setCell(list, 1, 1, "NEW");
    const QString path = dir.filePath(link);
    const SafeSave::SaveResult result = General::SaveMonsterDatabase(path, list);
    QCOMPARE(result.ok, !receiver.isEmpty());
    if (result.ok) {
        // Replaces the old content, or adds a new entry in the row where the link was dangling.
        expected[receiver] = "1001,NEW\r\n";
    } else {
        QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
        QVERIFY2(result.error.size() > QDir::toNativeSeparators(path).size() + 16, qPrintable(result.error));
    }
    // Covers both outcomes: after a success nothing but the receiver differs, and after a failure
    // nothing does.
    QCOMPARE(snapshot(temp.path()), expected);
}

QTEST_GUILESS_MAIN(tst_HostileFiles)
#include "tst_hostilefiles.moc"
