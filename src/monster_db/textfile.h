#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

// Reading a whole text file as bytes, with an error text that names the file.
namespace TextFile {

struct ReadResult {
    bool ok = false;
    QByteArray bytes;
    QString error;
};

// Opens the path in binary mode; a folder, a missing or unreadable file is an error.
ReadResult read(const QString &path);
// Reads the device to its end; fileName is the name the error text gives.
ReadResult read(QIODevice &device, const QString &fileName);

QString errorText(const QString &fileName, const QString &reason);

// Writes all of the bytes, going on after a short write, so that a failure comes with its
// real reason (in *reason) rather than as a count that fell short.
bool writeAll(QIODevice &device, QByteArrayView bytes, QString *reason);

} // namespace TextFile
