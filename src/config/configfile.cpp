/*
 * Finds one value in the configuration file, either a database path or the code page name, and
 * words the message for a missing database. Each request asks ConfigPlace anew for the folder and
 * joins the name to it. If the file exists, one shared scan picks the first matching line. If it
 * is missing, a path request writes the default file and answers with a default path, while a code
 * page request writes nothing. Nothing is kept between calls.
 */
#include "config/configfile.h"

#include "config/configplace.h"
#include "files/filename.h"
#include "files/general.h"
#include "files/linereader.h"
#include "files/safesave.h"
#include "files/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

using General::IsComment;

// Both the text of a new configuration file and the path returned when the file was missing come
// from here, so the first run opens what later runs will read.
QString defaultPath(const ConfigPlace::Place &place, const QString &sample)
{
    return QDir::toNativeSeparators(ConfigPlace::joinPath(place.samples, sample));
}

// A key and how its value starts: after the one character that follows the key, which
// is skipped unseen, or, for a key that ends in its "=", right after it.
struct Key {
    QString text;
    bool skipsOne;
};

const Key MonsterKey{QStringLiteral("MonsterDatabaseFile"), true};
const Key ItemKey{QStringLiteral("ItemDatabaseFile"), true};
// Read only from a line that begins exactly so: "EncodingName=x" names no code page.
const Key EncodingKey{QStringLiteral("Encoding="), false};
const QString MonsterSample = QStringLiteral("mob_db.txt");
const QString ItemSample = QStringLiteral("item_db.txt");

// Where the value starts. The skipped character may take two UTF-16 units: cutting
// between them would leave half a character in the path.
qsizetype valueStart(const QString &line, const Key &key)
{
    // "MonsterDatabaseFile" has 19 characters, so in "MonsterDatabaseFile=a.txt" the value starts
    // at 20; "Encoding=" has 9, and its value starts at 9. On a line that ends with a skipping key
    // the result lies one past the end, which mid() turns into an empty value.
    const qsizetype length = key.text.size();
    if (!key.skipsOne)
        return length;
    const bool pair = length + 1 < line.size() && line[length].isHighSurrogate() && line[length + 1].isLowSurrogate();
    return length + (pair ? 2 : 1);
}

// The path field carries the value of whichever key was asked for, the code page name included.
ConfigFile::PathResult readKey(const QString &path, const Key &key)
{
    const TextFile::ReadResult read = TextFile::read(path);
    if (!read.ok)
        return failed<ConfigFile::PathResult>(read);
    ConfigFile::PathResult result;
    result.ok = true;
    // Returning from the callback ends only that one line, so this flag keeps later lines with the
    // same key from replacing the first value.
    bool found = false;
    LineReader::forEachLine(read.bytes, [&](qsizetype begin, qsizetype end) {
        if (found)
            return;
        QByteArrayView bytes = QByteArrayView(read.bytes).sliced(begin, end - begin);
        // A file saved with a byte order mark (as Notepad does) still reads.
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        // Decoded before the key is compared, so the positions that valueStart() counts are UTF-16
        // units, not bytes.
        const QString line = FileName::fromNative(bytes.toByteArray());
        if (IsComment(line) || !line.startsWith(key.text))
            return;
        result.path = line.mid(valueStart(line, key));
        found = true;
    });
    return result;
}

ConfigFile::PathResult readPathKey(const QString &name, const Key &key, const QString &sample)
{
    const ConfigPlace::Place place = ConfigPlace::find(name);
    const QString path = ConfigPlace::joinPath(place.folder, name);
    if (!QFileInfo::exists(path)) {
        // A default file that could not be written is only a warning: ok stays true and the path
        // is usable, since it does not depend on the write.
        ConfigFile::PathResult result;
        result.ok = true;
        result.warning = General::WriteDefaultConfig(name).error;
        result.path = defaultPath(place, sample);
        return result;
    }
    return readKey(path, key);
}

} // namespace

namespace ConfigFile {

QString filePath(const QString &name)
{
    return ConfigPlace::joinPath(ConfigPlace::find(name).folder, name);
}

QString missingFileDetails(const QString &path, const QString &noneNamed, FileOrigin origin)
{
    const QString looked = path.isEmpty()
        ? noneNamed
        : QCoreApplication::translate("General", "Looked for: %1").arg(FileName::shown(path));
    QString named;
    switch (origin) {
    case FileOrigin::Configuration:
        // FileName alone is this namespace's constant; before "::", as above, C++ looks only for
        // namespaces and types and so finds the path helpers.
        named =
            QCoreApplication::translate("General", "Named in: %1").arg(QDir::toNativeSeparators(filePath(FileName)));
        break;
    case FileOrigin::CommandLine:
        named = QCoreApplication::translate("General", "Named on the command line.");
        break;
    case FileOrigin::OpenDialog:
        named = QCoreApplication::translate("General", "Chosen in the Open dialog.");
        break;
    case FileOrigin::RecentFiles:
        named = QCoreApplication::translate("General",
                                            "Chosen from the recent files; it may have been moved or "
                                            "removed since.");
        break;
    case FileOrigin::Drop:
        named = QCoreApplication::translate("General", "Dropped on the window.");
        break;
    case FileOrigin::OpenBefore:
        named = QCoreApplication::translate("General",
                                            "The file open in the window; it has been moved or removed "
                                            "since it was read.");
        break;
    }
    return looked + QLatin1Char('\n') + named;
}

QString missingFileDetails(const QString &path, const QString &noneNamed, bool fromCommandLine)
{
    return missingFileDetails(path, noneNamed, fromCommandLine ? FileOrigin::CommandLine : FileOrigin::Configuration);
}

EncodingResult encodingName(const QString &name)
{
    const QString path = ConfigPlace::joinPath(ConfigPlace::find(name).folder, name);
    // Checked first so that a missing file counts as success, leaving failure for a file that is
    // there but cannot be read.
    if (!QFileInfo::exists(path))
        return {FileResult::success(), {}};
    const PathResult read = readKey(path, EncodingKey);
    // The first member copies just the FileResult part of the path result, so a read failure
    // reaches the caller with its error.
    return {read, read.path};
}

} // namespace ConfigFile

namespace General {

SafeSave::SaveResult WriteDefaultConfig(const QString &name)
{
    const ConfigPlace::Place place = ConfigPlace::find(name);
    const QString path = ConfigPlace::joinPath(place.folder, name);
    QByteArray text = "//Option\r\n";
    // The "=" added here is the one character that valueStart() skips when the line is read back;
    // toNative() is likewise undone there by fromNative().
    text += MonsterKey.text.toLatin1() + '=' + FileName::toNative(defaultPath(place, MonsterSample)) + "\r\n";
    text += ItemKey.text.toLatin1() + '=' + FileName::toNative(defaultPath(place, ItemSample)) + "\r\n";
    // The user's configuration folder may not exist yet; the program's folder always does.
    if (!place.besideProgram)
        QDir().mkpath(place.folder);
    return SafeSave::write(path, [&text](QIODevice &device) { return TextFile::writeAll(device, text); });
}

ConfigFile::PathResult GetMonsterDatabasePath(const QString &name)
{
    return readPathKey(name, MonsterKey, MonsterSample);
}

ConfigFile::PathResult GetItemDatabasePath(const QString &name)
{
    return readPathKey(name, ItemKey, ItemSample);
}

} // namespace General
