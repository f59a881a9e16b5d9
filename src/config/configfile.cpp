#include "config/configfile.h"

#include "config/configplace.h"
#include "monster_db/general.h"
#include "monster_db/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace General {
namespace {

QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

QString defaultPath(const ConfigPlace &place, const QString &sample)
{
    return QDir::toNativeSeparators(JoinPath(place.samples, sample));
}

const QString MonsterKey = QStringLiteral("MonsterDatabaseFile");
const QString ItemKey = QStringLiteral("ItemDatabaseFile");
const QString EncodingKey = QStringLiteral("Encoding");
const QString MonsterSample = QStringLiteral("mob_db.txt");
const QString ItemSample = QStringLiteral("item_db.txt");

// Where the value starts: after the one character that follows the key, which may
// take two UTF-16 units. Cutting between them would leave half a character in the path.
qsizetype valueStart(const QString &line, qsizetype keyLength)
{
    const bool pair = keyLength + 1 < line.size() && line[keyLength].isHighSurrogate()
        && line[keyLength + 1].isLowSurrogate();
    return keyLength + (pair ? 2 : 1);
}

ConfigResult readKey(const QString &path, const QString &key)
{
    const TextFile::ReadResult read = TextFile::read(path);
    if (!read.ok)
        return {false, {}, read.error, {}};
    ConfigResult result;
    bool found = false;
    forEachLine(read.bytes, [&](qsizetype begin, qsizetype end) {
        if (found)
            return;
        const QString line = QFile::decodeName(read.bytes.sliced(begin, end - begin));
        if (IsComment(line) || !line.startsWith(key))
            return;
        result.path = line.mid(valueStart(line, key.size()));
        found = true;
    });
    return result;
}

ConfigResult readPathKey(const QString &name, const QString &key, const QString &sample)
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

QString ProgramFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString &folder)
{
    programFolderOverride() = folder;
}

QString JoinPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString ConfigFilePath(const QString &name)
{
    return JoinPath(FindConfigPlace(name).folder, name);
}

bool WriteDefaultConfig(const QString &name, QString *error)
{
    const ConfigPlace place = FindConfigPlace(name);
    const QString path = JoinPath(place.folder, name);
    QByteArray text = "//Option\r\n";
    text += MonsterKey.toLatin1() + '=' + QFile::encodeName(defaultPath(place, MonsterSample)) + "\r\n";
    text += ItemKey.toLatin1() + '=' + QFile::encodeName(defaultPath(place, ItemSample)) + "\r\n";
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

} // namespace General
