/*
 * Builds the failure results that name a device's error or a path, each path written as
 * FileName::shown() gives it.
 */
#include "files/fileresult.h"

#include "files/filename.h"

#include <QCoreApplication>
#include <QIODevice>

FileResult FileResult::writeFailure(const QIODevice &device)
{
    return failure(device.errorString());
}

FileResult FileResult::cannotRead(const QString &path, const QString &reason)
{
    // One arg() call fills both places, so a "%2" inside the path is not mistaken for the place of
    // the reason.
    return failure(
        QCoreApplication::translate("TextFile", "Cannot read \"%1\": %2").arg(FileName::shown(path), reason));
}

FileResult FileResult::cannotSave(const QString &path, const QString &reason)
{
    return failure(QCoreApplication::translate("General", "Cannot save \"%1\": %2").arg(FileName::shown(path), reason));
}

FileResult FileResult::at(const QString &path, const QString &reason)
{
    return failure(QStringLiteral("\"%1\": %2").arg(FileName::shown(path), reason));
}
