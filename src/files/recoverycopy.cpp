/*
 * Keeps a session's unsaved edits in a file and finds the copies that ended sessions left. A copy
 * is a short text header, a blank line and the content as the caller writes it; the listing and
 * the reading take it apart with the same parser. The lock file beside it shares its id and is
 * created by the first write. On Unix the session keeps it open until it is destroyed, and the
 * listing passes over copies whose lock is held.
 */
#include "files/recoverycopy.h"

#include "files/filename.h"
#include "files/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

const QByteArray Heading = "Zorvane recovery copy\n";
const QString CopySuffix = QStringLiteral(".recovery");
const QString LockSuffix = QStringLiteral(".lock");

// A process id comes round again in later sessions; the random part keeps a new session from
// writing over a copy that an older one left.
QString newId()
{
    return QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-')
        + QString::number(QRandomGenerator::global()->generate64(), 36);
}

// Percent encoding turns a line break in a path into %0A, so each field stays on its line and the
// first blank line is the end of the header.
QByteArray header(const QString &originalPath, const QString &codePage)
{
    return Heading + "original=" + FileName::toNative(originalPath).toPercentEncoding()
        + "\ncodepage=" + codePage.toUtf8().toPercentEncoding()
        + "\nwritten=" + QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toLatin1() + "\n\n";
}

// The header's fields and where the content starts; false for a file that is no copy.
bool parse(const QByteArray &bytes, RecoveryCopy::Found *found, qsizetype *contentStart)
{
    if (!bytes.startsWith(Heading))
        return false;
    const qsizetype end = bytes.indexOf("\n\n", Heading.size() - 1);
    if (end < 0)
        return false;
    for (const QByteArray &line : bytes.sliced(Heading.size(), end - Heading.size()).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // Without an equals sign the index is -1: the key is then empty, the whole line becomes
        // the value, and no field takes it.
        const QByteArray key = line.first(qMax<qsizetype>(equals, 0));
        const QByteArray value = QByteArray::fromPercentEncoding(line.sliced(equals + 1));
        if (key == "original")
            found->originalPath = FileName::fromNative(value);
        else if (key == "codepage")
            found->codePage = QString::fromUtf8(value);
        else if (key == "written")
            found->written = QDateTime::fromString(QString::fromLatin1(value), Qt::ISODateWithMs);
    }
    *contentStart = end + 2;
    // The time is the one field a copy must have; the path may be empty, and unknown keys are
    // passed over.
    return found->written.isValid();
}

// Takes a path that ends in CopySuffix, which is cut off by length: "12-ab.recovery" gives
// "12-ab.lock".
QString lockPathOf(const QString &copyPath)
{
    return copyPath.first(copyPath.size() - CopySuffix.size()) + LockSuffix;
}

// True when a running session holds the copy's lock.
bool inUse(const QString &copyPath)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(FileName::toNative(lockPathOf(copyPath)).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // LOCK_NB makes the call fail at once instead of waiting for the holder. A lock gained by this
    // test goes again with the close. The lock belongs to the opened descriptor, not to the
    // process, so a session finds its own copy in use as well.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
#else
    Q_UNUSED(copyPath);
    return false;
#endif
}

} // namespace

RecoveryCopy::RecoveryCopy()
    : m_id(newId())
{
}

RecoveryCopy::~RecoveryCopy()
{
#ifdef Q_OS_UNIX
    if (m_lock >= 0)
        ::close(m_lock);
#endif
    // With a copy on disk the lock file stays beside it, and remove() takes both away later.
    if (!m_written)
        QFile::remove(lockPathOf(path()));
}

QString RecoveryCopy::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

QString RecoveryCopy::path() const
{
    return folder() + QLatin1Char('/') + m_id + CopySuffix;
}

bool RecoveryCopy::holdLock()
{
#ifdef Q_OS_UNIX
    if (m_lock >= 0)
        return true;
    // The descriptor stays open because closing it would drop the lock. O_CLOEXEC matters here: a
    // started program that inherited it would keep the lock held after this one has ended.
    m_lock = ::open(FileName::toNative(lockPathOf(path())).constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    return m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) == 0;
#else
    return true;
#endif
}

SafeSave::SaveResult RecoveryCopy::write(const QString &originalPath, const QString &codePage,
                                        const SafeSave::WriteContent &writeContent)
{
    // The folder comes first, since the lock file is created inside it.
    if (!QDir().mkpath(folder()) || !holdLock())
        return failed<SafeSave::SaveResult>(
            FileResult::failure(QCoreApplication::translate("RecoveryCopy", "Cannot keep a recovery copy in \"%1\"")
                                    .arg(QDir::toNativeSeparators(folder()))));
    const QByteArray head = header(originalPath, codePage);
    // A header that cannot be written ends the save with its reason, and the content is not asked
    // for.
    SafeSave::SaveResult result = SafeSave::write(path(), [&head, &writeContent](QIODevice &device) {
        const FileResult headWritten = TextFile::writeAll(device, head);
        return headWritten.ok ? writeContent(device) : headWritten;
    });
    // A failed rewrite does not reset this: a copy from an earlier write may still be there and
    // needs its lock file.
    m_written = m_written || result.ok;
    return result;
}

// The lock stays held, so the session can write a new copy afterwards; the destructor removes the
// lock file if none was written.
void RecoveryCopy::discard()
{
    QFile::remove(path());
    m_written = false;
}

QList<RecoveryCopy::Found> RecoveryCopy::leftBehind()
{
    QList<Found> found;
    QDirIterator it(folder(), {QLatin1Char('*') + CopySuffix}, QDir::Files);
    while (it.hasNext()) {
        const QString copyPath = it.next();
        if (inUse(copyPath))
            continue;
        QFile file(copyPath);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Found one;
        qsizetype start = 0;
        // The list needs the header alone, so only the start of the file is read, however large
        // the content is.
        if (parse(file.read(64 * 1024), &one, &start)) {
            one.copyPath = copyPath;
            found.append(one);
        }
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.written < b.written; });
    return found;
}

RecoveryCopy::Content RecoveryCopy::read(const Found &found)
{
    TextFile::ReadResult read = TextFile::read(found.copyPath);
    if (!read.ok)
        return failed<Content>(read);
    Found parsed;
    qsizetype start = 0;
    // Parsed again because Found does not carry where the content starts, and the file may have
    // changed since it was listed.
    if (!parse(read.bytes, &parsed, &start))
        return failed<Content>(FileResult::cannotRead(
            found.copyPath, QCoreApplication::translate("RecoveryCopy", "it is no recovery copy")));
    return {FileResult::success(), read.bytes.sliced(start)};
}

// The lock file goes first: if the program ends in between, the copy is still listed next time,
// whereas a lock file left alone would not be. The result speaks for the copy only.
bool RecoveryCopy::remove(const Found &found)
{
    QFile::remove(lockPathOf(found.copyPath));
    return QFile::remove(found.copyPath);
}
