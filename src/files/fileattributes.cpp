/*
 * Copies the extended attributes of one open file to another: the names are listed first, then
 * each value is read from the source and set on the target. Both reads ask for a size, allocate
 * that much and start over when the data has grown in between. The first error ends the copying,
 * and attributes already given stay on the target.
 */
#include "files/fileattributes.h"

#ifdef Q_OS_UNIX

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <sys/xattr.h>

namespace SafeSave::Support {
namespace {

// The names of the file's attributes, or an empty list with errno set (ENOTSUP: none can
// be there).
QList<QByteArray> attributeNames(int fd, bool *ok)
{
    *ok = false;
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return {};
        // At least one byte, since with a size of 0 the call would only report the length again.
        QByteArray names(qMax<ssize_t>(size, 1), '\0');
        const ssize_t got = ::flistxattr(fd, names.data(), size_t(names.size()));
        if (got < 0 && errno == ERANGE)
            continue; // one was added meanwhile
        if (got < 0)
            return {};
        *ok = true;
        // Each name ends with a zero byte: "a\0b\0" splits into "a", "b" and an empty piece, which
        // is dropped.
        QList<QByteArray> list = names.first(got).split('\0');
        list.removeAll(QByteArray());
        return list;
    }
}

int copyAttribute(int from, int to, const QByteArray &name)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(from, name.constData(), nullptr, 0);
        // ENODATA means the attribute was removed after the names were listed: nothing is left to
        // copy, so it counts as done.
        if (size < 0)
            return errno == ENODATA ? 0 : errno;
        QByteArray value(qMax<ssize_t>(size, 1), '\0');
        const ssize_t got = ::fgetxattr(from, name.constData(), value.data(), size_t(value.size()));
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return errno == ENODATA ? 0 : errno;
        return ::fsetxattr(to, name.constData(), value.constData(), size_t(got), 0) == 0 ? 0 : errno;
    }
}

} // namespace

int copyExtendedAttributes(int from, int to)
{
    bool ok = false;
    const QList<QByteArray> names = attributeNames(from, &ok);
    if (!ok)
        return errno == ENOTSUP ? 0 : errno;
    for (const QByteArray &name : names)
        if (const int error = copyAttribute(from, to, name))
            return error;
    return 0;
}

} // namespace SafeSave::Support

#endif
