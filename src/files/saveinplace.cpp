#include "files/savesteps.h"

#ifdef Q_OS_UNIX

#include "files/filekind.h"
#include "files/filename.h"
#include "files/savejournal.h"
#include "files/savesupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace SafeSave::Support {
namespace {

// The complete copy of a file's old content that writing in place keeps until the file is
// whole again: removed then, unless writing it back failed.
class KeptCopy
{
public:
    ~KeptCopy()
    {
        if (!m_kept)
            remove();
    }

    // Where the copy of a file of that name goes; empty when there is no cache folder.
    static QByteArray newPath(const QByteArray &targetName)
    {
        const QString folder = keptCopyFolder();
        if (folder.isEmpty())
            return {};
        QDir().mkpath(folder); // when it cannot be made, making the journal says why
        // A byte that is not UTF-8 is written out as "\xFF": the copy and its journal are
        // found again by a listing of the folder, which reads names as UTF-8.
        return FileName::toNative(folder) + '/'
            + FileName::toNative(FileName::shown(FileName::fromNative(nameStart(targetName, 200)))) + '.'
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1() + '.' + randomSuffix()
            + ".old";
    }

    // Fails with the copy's name and the reason.
    FileResult make(const QByteArray &path, int source)
    {
        m_fd.reset(retried(
            [&] { return ::open(path.constData(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600); }));
        if (!m_fd.isOpen())
            return FileResult::at(FileName::fromNative(path), systemReason(errno));
        m_path = path;
        m_size = copyRange(source, m_fd.get(), -1);
        if (m_size < 0 || syncData(m_fd.get()) != 0)
            return FileResult::at(FileName::fromNative(path), systemReason(errno));
        return FileResult::success();
    }

    // Writes the old content back over the first `touched` bytes, the only ones the failed
    // write can have changed, and gives the file its old size. Fails with the reason alone.
    FileResult restore(int target, qint64 touched)
    {
        const qint64 length = qMin(touched, m_size);
        const qint64 copied = copyRange(m_fd.get(), target, length);
        if (copied >= 0 && copied < length)
            errno = EIO; // the copy came out shorter than it was made
        if (copied != length || ::ftruncate(target, off_t(m_size)) != 0 || syncData(target) != 0) {
            m_kept = true;
            return FileResult::failure(systemReason(errno));
        }
        return FileResult::success();
    }

    // Before the journal goes: a journal without its copy tells of a save that ended.
    void remove()
    {
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
        m_path.clear();
    }

    QByteArray path() const { return m_path; }

private:
    Descriptor m_fd;
    QByteArray m_path;
    qint64 m_size = 0;
    bool m_kept = false;
};

SafeSave::SaveResult noCopy(const QString &fileName, const QString &reason)
{
    return failure(fileName,
                   QCoreApplication::translate("General",
                                               "it must be written in place, and no copy of "
                                               "its old content could be kept first (%1)")
                       .arg(reason));
}

} // namespace

SafeSave::SaveResult writeInPlace(const QString &fileName, const Target &target, const WriteContent &writeContent)
{
    const Descriptor fd(
        retried([&] { return ::open(target.path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC); }));
    struct stat info;
    if (!fd.isOpen() || ::fstat(fd.get(), &info) != 0)
        return failure(fileName, systemReason(errno));
    if (FileKind::fromMode(info.st_mode) != FileKind::Regular)
        return failure(fileName, FileKind::refusal(FileKind::fromMode(info.st_mode)));
    // The journal first, then the copy it names, then the journal says the copy is whole.
    const QByteArray copyPath = KeptCopy::newPath(target.name);
    if (copyPath.isEmpty())
        return noCopy(fileName, QCoreApplication::translate("General", "there is no cache folder"));
    SaveJournal::Journal journal;
    KeptCopy copy;
    FileResult kept = journal.begin(copyPath, target.path, info);
    if (kept.ok)
        kept = copy.make(copyPath, fd.get());
    if (kept.ok)
        kept = journal.ready();
    if (!kept.ok)
        return noCopy(fileName, kept.error);
    QFile file;
    if (!file.open(fd.get(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return failure(fileName, file.errorString());
    HashingSink sink(file);
    bool truncated = false;
    FileResult written = writeContent(sink);
    if (written.ok) {
        truncated = ::ftruncate(fd.get(), off_t(sink.written())) == 0;
        if (!truncated || syncData(fd.get()) != 0)
            written = FileResult::failure(systemReason(errno));
    }
    if (written.ok) {
        copy.remove();
        journal.finish();
        return saved(sink.stamp(file));
    }
    // Before the truncation, the write can only have changed what it wrote.
    const FileResult restored = copy.restore(fd.get(), truncated ? info.st_size : sink.written());
    if (restored.ok)
        copy.remove();
    journal.finish();
    if (!restored.ok)
        return failure(fileName,
                       QCoreApplication::translate("General",
                                                   "%1. Putting the old content back failed "
                                                   "too (%2): a copy of it is kept in \"%3\"")
                           .arg(written.error, restored.error, FileName::shown(FileName::fromNative(copy.path()))));
    return failure(fileName, written.error);
}

} // namespace SafeSave::Support

#endif
