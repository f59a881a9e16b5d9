// The configuration readers against a plain reading of the file: the value of a database
// key is the rest of the first line that is not a comment and starts with the key, less
// the one character that follows the key; the code page is the rest of the first such line
// that starts with "Encoding=". A file that exists is only read, never rewritten.
//
// The input is the file, written into a program folder of its own. The empty input stands
// for a missing file, which the path readers write with the defaults.

#include "fuzzsupport.h"
#include "support/configreaders.h"

#include "config/configfile.h"
#include "files/filename.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString configPath()
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    static const bool set = (ConfigPlace::setProgramFolder(folder.path()), true);
    Q_UNUSED(set);
    return ConfigPlace::joinPath(folder.path(), ConfigFile::FileName);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

// The value of a key: the rest of the first line that is not a comment and starts with
// it, less the one character that follows it when skipsOne.
QString expectedValue(QByteArrayView file, QByteArrayView key, bool skipsOne = true)
{
    for (QByteArrayView line : FuzzSupport::lines(file)) {
        // Lines are decoded one by one, and decoding drops a byte order mark at the start,
        // so a file saved with one (as Notepad does) still reads.
        if (line.startsWith("\xEF\xBB\xBF"))
            line = line.sliced(3);
        if (FuzzSupport::isComment(line) || !line.startsWith(key))
            continue;
        // A name's bytes that are no UTF-8 are kept, each as one character; a byte order
        // mark after the key is a character.
        const QString rest = FileName::fromNative(line.sliced(key.size()).toByteArray());
        if (!skipsOne)
            return rest;
        // The separator is one character, whatever it is, even one of two UTF-16 units.
        const bool pair = rest.size() >= 2 && rest[0].isHighSurrogate() && rest[1].isLowSurrogate();
        return rest.mid(pair ? 2 : 1);
    }
    return {};
}

void checkRead(const ConfigFile::PathResult &result, const QString &expected)
{
    FUZZ_CHECK(result.ok && result.error.isEmpty() && result.warning.isEmpty());
    FUZZ_CHECK(result.path == expected);
}

void checkMissingFile(const QString &path)
{
    QFile::remove(path);
    checkRead(encodingAsPath(ConfigFile::FileName), QString());
    FUZZ_CHECK(!QFile::exists(path));

    const QString folder = ConfigPlace::programFolder();
    checkRead(General::GetMonsterDatabasePath(ConfigFile::FileName),
              QDir::toNativeSeparators(ConfigPlace::joinPath(folder, QStringLiteral("db/mob_db.txt"))));
    const QByteArray written = readAll(path);
    FUZZ_CHECK(written.startsWith("//Option\r\nMonsterDatabaseFile="));
    checkRead(General::GetItemDatabasePath(ConfigFile::FileName), expectedValue(written, "ItemDatabaseFile"));
    FUZZ_CHECK(readAll(path) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = configPath();
    if (size == 0) {
        checkMissingFile(path);
        return 0;
    }
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    writeAll(path, file);
    const QString name = ConfigFile::FileName;
    checkRead(General::GetMonsterDatabasePath(name), expectedValue(file, "MonsterDatabaseFile"));
    checkRead(General::GetItemDatabasePath(name), expectedValue(file, "ItemDatabaseFile"));
    // The code page only from a line that begins exactly with "Encoding=".
    checkRead(encodingAsPath(name), expectedValue(file, "Encoding=", false));
    FUZZ_CHECK(readAll(path) == file);
    return 0;
}
