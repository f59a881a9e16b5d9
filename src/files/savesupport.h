#pragma once

// What the parts of a save share: descriptors, system calls retried after a signal, the
// bytes of a path, and the sink that counts and hashes what the file took. Used inside the
// file layer only.

#include "files/contenthash.h"
#include "files/filestamp.h"
#include "files/safesave.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

class QFileDevice;

namespace SafeSave::Support {

QString systemReason(int error);
// "Cannot save" the file, for the reason.
SafeSave::SaveResult failure(const QString &fileName, const QString &reason);
// A save that wrote the stamp's bytes.
SafeSave::SaveResult saved(const FileStamp &stamp);

// Passes the content on to the file, and counts and hashes what the file took. Every few
// megabytes the file took go on to the disk at once, so that the sync at the end waits for
// the last of them alone: the save streams at the disk's pace.
class HashingSink : public QIODevice
{
public:
    explicit HashingSink(QIODevice &file);

    bool isSequential() const override { return true; }
    qint64 written() const { return m_written; }
    FileStamp stamp(const QFileDevice &file) const;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    QIODevice &m_file;
    ContentHash m_hash;
    qint64 m_written = 0;
    qint64 m_handedOn = 0; // bytes the disk was asked to write
};

#ifdef Q_OS_UNIX

// The start of a file name of at most maxBytes, cut between characters of UTF-8, so that a
// name made of it and a few ASCII letters stays within the 255 bytes a name may have.
QByteArray nameStart(const QByteArray &name, qsizetype maxBytes);
QByteArray randomSuffix();
constexpr int SuffixLength = 6;

// A file descriptor, closed when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd = -1);

private:
    int m_fd;
};

// The errno of a system call that failed, after retrying those a signal broke off.
template<typename Call>
auto retried(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

// The data on the disk before the file is renamed into place or its kept copy is relied on;
// fdatasync where there is one, since the size is all the metadata needed.
int syncData(int fd);
// The entries of a folder on the disk: a rename or a new name survives a power cut.
void syncFolder(const QByteArray &folder);
bool sameFile(const struct stat &a, const struct stat &b);

// Copies the first length bytes (all of them when negative) from one file to the other at
// the same offsets, going on after short writes. The count copied, or -1 with errno set.
qint64 copyRange(int from, int to, qint64 length);
// Whether the first length bytes of both files are the same and the second is no longer.
bool sameContent(int a, int b, qint64 length);

// Where the copies and journals of in-place saves are kept; empty when there is none.
QString keptCopyFolder();

#endif

} // namespace SafeSave::Support
