#pragma once

#include "files/fileresult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

// Writes pieces of bytes to a device in order. Pieces that follow each other in memory, as
// the lines of a file still as it was read do, join into runs; a run of 64 KB or more goes
// out straight from where it lies, in chunks, and shorter runs and the other pieces are
// gathered in a buffer first. A piece must stay where it is until finish().
class DiskOutput
{
public:
    explicit DiskOutput(QIODevice &device);
    DiskOutput(const DiskOutput &) = delete;
    DiskOutput &operator=(const DiskOutput &) = delete;

    void add(QByteArrayView piece);
    // Writes what is still gathered; the reason of the first write that failed, if any.
    FileResult finish();

private:
    void endRun();
    void writeBuffer();
    void write(QByteArrayView bytes);

    QIODevice &m_device;
    FileResult m_written = FileResult::success();
    QByteArray m_buffer;
    const char *m_runStart = nullptr; // the pieces so far that follow each other in memory
    const char *m_runEnd = nullptr;
};
