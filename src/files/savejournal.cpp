/*
 * Records a save in place in a small text file, and undoes the save from that record if it never
 * ended. A save calls begin(), ready() and finish() in that order, which write the fields, append
 * the end line and delete the file. Recovery runs the other way: it lists the cache folder, takes
 * each journal's lock without waiting, decodes it and copies the old content back. The two sides
 * share no memory, only the journal, its flock and the copy beside it, whose name differs in the
 * suffix alone.
 */
#include "files/savejournal.h"

#include <QCoreApplication>
#include <QDir>

#ifdef Q_OS_UNIX

#include "files/filename.h"
#include "files/savelock.h"

#include <QDirIterator>

#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace SaveJournal {

using namespace SafeSave::Support;

namespace {

// Changing this text makes journals already on disk undecodable, and recoverWhere() deletes such a
// journal together with its copy.
const QByteArray Heading = "Zorvane save journal\n";
const QByteArray CopySuffix = ".old";
// recoverWhere() also spells this suffix out in its "*.journal" filter, so the two must change
// together.
const QByteArray JournalSuffix = ".journal";
const QByteArray ReadyLine = "end\n";

// What a journal says.
struct Entry {
    QByteArray target;
    QByteArray copy;
    dev_t device = 0;
    ino_t inode = 0;
    // The file's length before the save, to which putBack() cuts it back.
    qint64 size = 0;
};

// Percent-encoding keeps a '=' or a line break in a path from upsetting the line format: "/a=b" is
// written as "%2Fa%3Db".
QByteArray encodeEntry(const Entry &entry)
{
    return Heading + "target=" + entry.target.toPercentEncoding() + "\ncopy=" + entry.copy.toPercentEncoding()
        + "\ndevice=" + QByteArray::number(quint64(entry.device))
        + "\ninode=" + QByteArray::number(quint64(entry.inode)) + "\nsize=" + QByteArray::number(entry.size) + '\n';
}

// False for a journal that was never made ready, or cut short itself: then no byte of the
// file was written yet.
bool decodeEntry(const QByteArray &bytes, Entry *entry)
{
    // The line break before the end line makes it count only as a whole line of its own.
    if (!bytes.startsWith(Heading) || !bytes.endsWith('\n' + ReadyLine))
        return false;
    bool ok = true;
    int found = 0;
    for (const QByteArray &line : bytes.sliced(Heading.size()).split('\n')) {
        // For "size=42" equals is 4, which gives the key "size" and the value "42". A line without
        // '=' gives -1, hence an empty key, and is skipped below; the end line goes that way.
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.first(qMax<qsizetype>(equals, 0));
        const QByteArray value = line.sliced(equals + 1);
        bool number = true;
        if (key == "target")
            entry->target = QByteArray::fromPercentEncoding(value);
        else if (key == "copy")
            entry->copy = QByteArray::fromPercentEncoding(value);
        else if (key == "device")
            entry->device = dev_t(value.toULongLong(&number));
        else if (key == "inode")
            entry->inode = ino_t(value.toULongLong(&number));
        else if (key == "size")
            entry->size = value.toLongLong(&number);
        else
            continue;
        // Only the three numeric fields can clear this, when their text is not a number.
        ok = ok && number;
        ++found;
    }
    return ok && found == 5 && !entry->target.isEmpty() && !entry->copy.isEmpty();
}

QByteArray readAll(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t got; (got = retried([&] { return ::read(fd, buffer, sizeof buffer); })) > 0;)
        bytes.append(buffer, got);
    return bytes;
}

QString shown(const QByteArray &path)
{
    return FileName::shown(FileName::fromNative(path));
}

QString restoredMessage(const Entry &entry)
{
    // This form of arg() fills both places in one pass, so a "%2" inside a file name stays as it
    // is.
    return QCoreApplication::translate("General",
                                       "A save of \"%1\" was cut short: the program ended while it wrote the "
                                       "file. Its old content was put back, from the copy kept in \"%2\".")
        .arg(shown(entry.target), shown(entry.copy));
}

QString keptMessage(const Entry &entry, const QString &why)
{
    return QCoreApplication::translate("General",
                                       "A save of \"%1\" was cut short: the program ended while it wrote the "
                                       "file. %2 Its content from before that save is kept in \"%3\".")
        .arg(shown(entry.target), why, shown(entry.copy));
}

// Writes the copy back over the file the journal names, if it is still that file.
Recovery putBack(const Entry &entry)
{
    Recovery result{FileName::fromNative(entry.target), false, {}};
    const Descriptor copy(::open(entry.copy.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!copy.isOpen())
        return result; // the save ended after removing its copy: the file is whole
    // Without O_CREAT a file that is gone is not made anew, and O_NONBLOCK keeps a FIFO now under
    // that name from blocking the open before its type is checked.
    const Descriptor file(
        retried([&] { return ::open(entry.target.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC); }));
    struct stat info;
    // The identity is read from the open descriptor, so the file checked is the one written below,
    // even if the name moves on meanwhile.
    if (!file.isOpen() || ::fstat(file.get(), &info) != 0 || info.st_dev != entry.device || info.st_ino != entry.inode
        || !S_ISREG(info.st_mode)) {
        result.message =
            keptMessage(entry,
                        QCoreApplication::translate("General",
                                                    "The file has since been removed or replaced, so it was "
                                                    "left as it is."));
        return result;
    }
    // Content found equal skips the writing and still counts as restored. Otherwise the copy goes
    // over the start and the rest is cut off: with an old size of 1000 and 1500 bytes now in the
    // file, 1000 are copied and the last 500 dropped.
    int error = lockOpenFile(file.get());
    if (!error && !sameContent(copy.get(), file.get(), entry.size)) {
        const qint64 copied = copyRange(copy.get(), file.get(), entry.size);
        if (copied >= 0 && copied < entry.size)
            error = EIO; // the copy came out shorter than it was made
        else if (copied < 0 || ::ftruncate(file.get(), off_t(entry.size)) != 0 || syncData(file.get()) != 0)
            error = errno;
    }
    // The copy stays on disk here. The message has to name it, since recoverWhere() removes the
    // journal whatever the outcome.
    if (error) {
        result.message = keptMessage(entry,
                                     QCoreApplication::translate("General", "Putting it back failed (%1).")
                                         .arg(error == EWOULDBLOCK ? lockFailure(error) : systemReason(error)));
        return result;
    }
    ::unlink(entry.copy.constData());
    result.restored = true;
    result.message = restoredMessage(entry);
    return result;
}

// The journals of the cache folder that no running save holds, each locked while it is
// dealt with; the file identity each names, for the filter.
QList<Recovery> recoverWhere(const std::function<bool(const Entry &)> &concerns)
{
    QList<Recovery> done;
    const QString folder = keptCopyFolder();
    if (folder.isEmpty())
        return done;
    QDirIterator it(folder, {QStringLiteral("*.journal")}, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QByteArray path = FileName::toNative(it.next());
        const Descriptor fd(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        // A running save holds this lock, so its journal is passed over. Once taken, the lock
        // lasts until fd goes out of scope, after the unlink.
        if (!fd.isOpen() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        Entry entry;
        // This comes before the filter, so recovering one file also clears unready journals of
        // other files.
        if (!decodeEntry(readAll(fd.get()), &entry)) {
            // Cut short before the save wrote a byte of its file: its copy is not needed.
            ::unlink((path.first(path.size() - JournalSuffix.size()) + CopySuffix).constData());
            ::unlink(path.constData());
            continue;
        }
        // A journal of another file stays for a later call.
        if (!concerns(entry))
            continue;
        const Recovery recovery = putBack(entry);
        // An empty message means the copy was already gone: there is nothing to tell, but the
        // journal still goes.
        if (!recovery.message.isEmpty())
            done.append(recovery);
        ::unlink(path.constData());
    }
    return done;
}

} // namespace

// "a.old" gives "a.journal", and a path without the suffix just gets ".journal" added.
// recoverWhere() does the reverse, so both must keep to the same rule.
QByteArray journalPathFor(const QByteArray &copyPath)
{
    return (copyPath.endsWith(CopySuffix) ? copyPath.first(copyPath.size() - CopySuffix.size()) : copyPath)
        + JournalSuffix;
}

namespace {

// 0 or the errno of a write that failed or fell short.
int writeAndSync(int fd, const QByteArray &bytes)
{
    const ssize_t written = retried([&] { return ::write(fd, bytes.constData(), size_t(bytes.size())); });
    if (written < 0)
        return errno;
    // A short write sets no errno, so one is chosen for it.
    if (written != bytes.size())
        return ENOSPC;
    return syncData(fd) == 0 ? 0 : errno;
}

} // namespace

FileResult Journal::begin(const QByteArray &copyPath, const QByteArray &target, const struct stat &info)
{
    const QByteArray path = journalPathFor(copyPath);
    m_fd.reset(
        retried([&] { return ::open(path.constData(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600); }));
    if (!m_fd.isOpen())
        return FileResult::at(FileName::fromNative(path), systemReason(errno));
    // Set only once O_EXCL has made the file, so finish() cannot delete a journal that belongs to
    // another save.
    m_path = path;
    ::flock(m_fd.get(), LOCK_EX);
    if (const int error =
            writeAndSync(m_fd.get(), encodeEntry({target, copyPath, info.st_dev, info.st_ino, qint64(info.st_size)}))) {
        // This empties m_path, which is why the message below uses the local path.
        finish();
        return FileResult::at(FileName::fromNative(path), systemReason(error));
    }
    // The journal's name is an entry in the folder, which syncing the file alone need not put on
    // the disk.
    syncFolder(FileName::toNative(keptCopyFolder()));
    return FileResult::success();
}

// Needs a begin() that succeeded: the line goes through the same descriptor and so lands right
// after the fields.
FileResult Journal::ready()
{
    if (const int error = writeAndSync(m_fd.get(), ReadyLine))
        return FileResult::at(FileName::fromNative(m_path), systemReason(error));
    return FileResult::success();
}

// May be called again, as the destructor does: an empty m_path deletes nothing. The name goes
// before the descriptor, since a lock dropped first would let a recovery take the journal of a
// save that is just ending.
void Journal::finish()
{
    if (!m_path.isEmpty())
        ::unlink(m_path.constData());
    m_path.clear();
    m_fd.reset();
}

QList<Recovery> recoverAll()
{
    return recoverWhere([](const Entry &) { return true; });
}

// Matching by device and inode finds the journal under any hard link: one written for "a" is found
// through "b" too. A path that cannot be looked up gives an empty list and leaves the journals to
// recoverAll().
QList<Recovery> recover(const QString &fileName)
{
    struct stat info;
    if (::stat(FileName::toNative(fileName).constData(), &info) != 0)
        return {};
    return recoverWhere(
        [&info](const Entry &entry) { return entry.device == info.st_dev && entry.inode == info.st_ino; });
}

} // namespace SaveJournal

#else

namespace SaveJournal {

// Journals are written only by the Unix code above, so there is nothing to look for here.
QList<Recovery> recoverAll()
{
    return {};
}

QList<Recovery> recover(const QString &)
{
    return {};
}

} // namespace SaveJournal

#endif
