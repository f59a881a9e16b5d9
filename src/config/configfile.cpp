#include "config/configfile.h"

#include "config/configplace.h"
#include "files/general.h"
#include "files/linereader.h"
#include "files/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace General {
namespace {

QString defaultPath(const ConfigPlace &place, const QString &sample)
{
    return QDir::toNativeSeparators(JoinPath(place.samples, sample));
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
    const qsizetype length = key.text.size();
    if (!key.skipsOne)
        return length;
    const bool pair = length + 1 < line.size() && line[length].isHighSurrogate() && line[length + 1].isLowSurrogate();
    return length + (pair ? 2 : 1);
}

ConfigResult readKey(const QString &path, const Key &key)
{
    const TextFile::ReadResult read = TextFile::read(path);
    if (!read.ok)
        return {false, {}, read.error, {}};
    ConfigResult result;
    bool found = false;
    LineReader::forEachLine(read.bytes, [&](qsizetype begin, qsizetype end) {
        if (found)
            return;
        const QString line = QFile::decodeName(read.bytes.sliced(begin, end - begin));
        if (IsComment(line) || !line.startsWith(key.text))
            return;
        result.path = line.mid(valueStart(line, key));
        found = true;
    });
    return result;
}

ConfigResult readPathKey(const QString &name, const Key &key, const QString &sample)
{
    const ConfigPlace place = FindConfigPlace(name);
    const QString path = JoinPath(place.folder, name);
    if (!QFileInfo::exists(path)) {
        ConfigResult result;
        WriteDefaultConfig(name, &result.warning);
        result.path = defaultPath(place, sample);
        return result;
    }
    return readKey(path, key);
}

} // namespace

QString ConfigFilePath(const QString &name)
{
    return JoinPath(FindConfigPlace(name).folder, name);
}

bool WriteDefaultConfig(const QString &name, QString *error)
{
    const ConfigPlace place = FindConfigPlace(name);
    const QString path = JoinPath(place.folder, name);
    QByteArray text = "//Option\r\n";
    text += MonsterKey.text.toLatin1() + '=' + QFile::encodeName(defaultPath(place, MonsterSample)) + "\r\n";
    text += ItemKey.text.toLatin1() + '=' + QFile::encodeName(defaultPath(place, ItemSample)) + "\r\n";
    // The user's configuration folder may not exist yet; the program's folder always does.
    if (!place.besideProgram)
        QDir().mkpath(place.folder);
    QSaveFile file(path);
    // Unbuffered: commit() drops an error of the final flush.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && TextFile::writeAll(file, text, nullptr)
        && file.commit())
        return true;
    if (error)
        *error = QCoreApplication::translate("General", "Cannot write \"%1\": %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

ConfigResult GetMonsterDatabasePath(const QString &name)
{
    return readPathKey(name, MonsterKey, MonsterSample);
}

ConfigResult GetItemDatabasePath(const QString &name)
{
    return readPathKey(name, ItemKey, ItemSample);
}

ConfigResult GetEncodingName(const QString &name)
{
    const QString path = JoinPath(FindConfigPlace(name).folder, name);
    if (!QFileInfo::exists(path))
        return {};
    return readKey(path, EncodingKey);
}

QString MissingFileDetails(const QString &path, const QString &noneNamed, FileOrigin origin)
{
    const QString looked = path.isEmpty()
        ? noneNamed
        : QCoreApplication::translate("General", "Looked for: %1").arg(QDir::toNativeSeparators(path));
    QString named;
    switch (origin) {
    case FileOrigin::Configuration:
        named = QCoreApplication::translate("General", "Named in: %1")
                    .arg(QDir::toNativeSeparators(ConfigFilePath(ConfigFileName)));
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

QString MissingFileDetails(const QString &path, const QString &noneNamed, bool fromCommandLine)
{
    return MissingFileDetails(path, noneNamed, fromCommandLine ? FileOrigin::CommandLine : FileOrigin::Configuration);
}

} // namespace General
