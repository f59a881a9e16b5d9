#include "files/safesave.h"

#include "files/filekind.h"
#include "files/filename.h"
#include "files/savesupport.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include "files/savelock.h"
#include "files/savesteps.h"
#include "files/savetarget.h"

#include <csignal>
#include <sys/stat.h>
#else
#include <QSaveFile>
#endif

namespace SafeSave {

using SafeSave::SaveResult;
using Support::failure;
using Support::HashingSink;
using Support::systemReason;

QString temporaryPrefix(const QString &fileName)
{
#ifdef Q_OS_UNIX
    return FileName::fromNative(Support::temporaryPrefix(FileName::toNative(QFileInfo(fileName).fileName())));
#else
    return QLatin1Char('.') + QFileInfo(fileName).fileName() + QStringLiteral(".zorvane-save-");
#endif
}

#ifdef Q_OS_UNIX

void Testing::setUnnamedTemporaryFiles(bool allowed)
{
    Support::Testing::unnamedTemporaryFiles = allowed;
}

void Testing::setLockWait(int milliseconds)
{
    Support::Testing::setLockWait(milliseconds);
}

namespace {

using namespace Support;

// Holds the save's lock: on the file while it is written, or on its folder while a file
// that is not there yet is made. What the file is comes from what was locked, since
// another save may have replaced it meanwhile.
int lock(Target &target, Descriptor &held)
{
    if (!target.exists)
        return lockFolder(target.folder, held);
    if (const int error = lockFileAt(target.path, held)) {
        if (error != ENOENT)
            return error;
        // Removed since it was looked at: a new file is made.
        target.exists = false;
        return lockFolder(target.folder, held);
    }
    return ::fstat(held.get(), &target.info) == 0 ? 0 : errno;
}

} // namespace

SaveResult write(const QString &fileName, const WriteContent &writeContent)
{
    using namespace Support;
    Target target;
    if (const FileResult examined = examine(fileName, &target); !examined.ok)
        return failed<SaveResult>(examined);
    Descriptor held;
    if (const int error = lock(target, held))
        return failure(fileName, lockFailure(error));
    if (target.exists && target.info.st_nlink > 1)
        return writeInPlace(fileName, target, writeContent);
    bool inPlace = false;
    const SaveResult replaced = replace(fileName, target, held.get(), writeContent, &inPlace);
    return inPlace ? writeInPlace(fileName, target, writeContent) : replaced;
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

#else

void Testing::setUnnamedTemporaryFiles(bool) { }
void Testing::setLockWait(int) { }

namespace {

// Where the bytes must go: the end of a chain of symbolic links. Empty for a chain that
// never ends (links in a loop): renaming over its first link would replace it by a file.
QString writeTarget(const QString &fileName)
{
    QFileInfo info(fileName);
    for (int hops = 0; info.isSymLink(); ++hops) {
        if (hops == 40)
            return {};
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

} // namespace

SaveResult write(const QString &fileName, const WriteContent &writeContent)
{
    const QString target = writeTarget(fileName);
    if (target.isEmpty())
        return failure(fileName, systemReason(ELOOP));
    const FileKind::Kind kind = FileKind::of(target);
    if (kind != FileKind::Regular && kind != FileKind::Missing)
        return failure(fileName, FileKind::refusal(kind));
    QSaveFile file(target);
    // Unbuffered: commit() drops an error of the final flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(fileName, file.errorString());
    HashingSink sink(file);
    if (const FileResult written = writeContent(sink); !written.ok) {
        file.cancelWriting();
        return failure(fileName, written.error);
    }
    if (!file.commit())
        return failure(fileName, file.errorString());
    return Support::saved(sink.stamp(QFile(target)));
}

void ignoreFileSizeSignal() { }

#endif

} // namespace SafeSave
