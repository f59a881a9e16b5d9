#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Reading, writing and comparing the files a test made.
namespace TestFiles {

// What read() gives for a file that is missing or cannot be read.
inline const QByteArray Unreadable = "<unreadable>";

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : Unreadable;
}

// The file's bytes with field `field` of its last line (a record ended by LF) replaced:
// what a save of that one edit must write.
inline QByteArray withFieldOfLastLine(QByteArray file, int field, const QByteArray &value)
{
    const qsizetype start = file.lastIndexOf('\n', file.size() - 2) + 1;
    QByteArrayList fields = file.mid(start, file.size() - 1 - start).split(',');
    fields[field] = value;
    return file.left(start) + fields.join(',') + '\n';
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry below the folder, with the bytes of each file, the target of each link and
// the kind of anything else (never opened: a FIFO would wait for a writer). A failed save
// must leave it exactly as it was, with no partial or temporary file.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = QDir(folder).relativeFilePath(info.filePath());
        struct stat status;
        if (info.isSymLink())
            entries[name] = "link to " + QFile::encodeName(info.symLinkTarget());
        else if (info.isDir())
            entries[name] = "folder";
        else if (::lstat(QFile::encodeName(info.filePath()).constData(), &status) == 0 && !S_ISREG(status.st_mode))
            entries[name] = "special, mode " + QByteArray::number(status.st_mode, 8);
        else
            entries[name] = read(info.filePath());
    }
    return entries;
}

// Makes a Unix socket at the path, as a server would, and leaves it there.
// A second name for the file at existing, as ln without -s gives it.
inline bool hardLink(const QString &existing, const QString &newName)
{
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(newName).constData()) == 0;
}

inline bool makeSocket(const QString &path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}


// By a name's bytes, with open(2) and readdir(3): QFile and QDir lose those that are no
// UTF-8.
inline bool writeAtBytes(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
    return ::close(fd) == 0 && written;
}

inline QByteArray readAtBytes(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<unreadable>";
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

// The names in the folder, sorted.
inline QByteArrayList namesAtBytes(const QByteArray &folder)
{
    QByteArrayList names;
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        return {"<unreadable>"};
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

// Removes a file, or a folder with the files in it, when the test ends: QTemporaryDir
// cannot, by such names.
struct RemovedAtEnd {
    QByteArray path;
    ~RemovedAtEnd()
    {
        for (const QByteArray &name : namesAtBytes(path))
            ::unlink((path + '/' + name).constData());
        ::rmdir(path.constData());
        ::unlink(path.constData());
    }
};

} // namespace TestFiles
