#pragma once

#include <QString>

class QIODevice;

// What every step of the file layer that can fail returns, alone or as the first part of a
// result that carries more: whether it went well and, when it did not, a text that names
// the file and the reason. The readers' and savers' texts are the messages the windows
// show. Writing to a device that the writer knows no name of gives the reason alone: the
// save that named the file puts it into its message.
struct FileResult {
    bool ok = false;
    QString error; // when !ok

    static FileResult success() { return {true, {}}; }
    static FileResult failure(const QString &error) { return {false, error}; }
    // A write to the device failed: the device's reason.
    static FileResult writeFailure(const QIODevice &device);
    // "Cannot read "PATH": REASON"
    static FileResult cannotRead(const QString &path, const QString &reason);
    // "Cannot save "PATH": REASON"
    static FileResult cannotSave(const QString &path, const QString &reason);
    // ""PATH": REASON", for a step inside a save that names the file it was at
    static FileResult at(const QString &path, const QString &reason);
};

// A result of that kind that failed as the file result says; its other members as they
// are by default.
template<typename Result>
Result failed(const FileResult &failure)
{
    Result result;
    static_cast<FileResult &>(result) = failure;
    return result;
}
