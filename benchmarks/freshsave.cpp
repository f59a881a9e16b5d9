/*
 * Loads a monster database and saves it back to the same path, copies a file through RawFile, and
 * runs a child program to its end. The first two return 0 or 1 in the manner of exit codes, and
 * runChild accepts only a normal exit with code 0.
 */
#include "freshsave.h"

#include "rawfile.h"

#include "files/filestamp.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "monster_db/monsterwriter.h"
#include "rows/liststore.h"

#include <QProcess>

#include <cstdio>

namespace FreshSave {

int loadAndSave(const QString &path)
{
    ListStore list(MonsterFields::Count);
    const DatabaseReader::LoadResult loaded = General::LoadMonsterDatabase(path, list);
    if (!loaded.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
        return 1;
    }
    // Checked between load and save: records read from an older state of the file must not
    // overwrite a newer one.
    if (!FileStamps::matches(path, loaded.stamp)) {
        std::fprintf(stderr, "%s changed on disk\n", qPrintable(path));
        return 1;
    }
    const SafeSave::SaveResult saved = General::SaveMonsterDatabase(path, list);
    if (!saved.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(saved.error));
        return 1;
    }
    return 0;
}

int syncedCopy(const char *source, const char *target)
{
    const RawFile::Bytes bytes = RawFile::read(source);
    // An empty source counts as a failure, and target is then left alone.
    return bytes.view().empty() || !RawFile::replace(target, bytes.view()) ? 1 : 0;
}

bool runChild(const QString &program, const QStringList &arguments, QString *error)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(program, arguments);
    // -1 waits without a time limit.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        *error = QStringLiteral("%1 %2 failed: %3 (exit code %4)")
                     .arg(program, arguments.join(QLatin1Char(' ')), child.errorString())
                     .arg(child.exitCode());
        return false;
    }
    return true;
}

} // namespace FreshSave
