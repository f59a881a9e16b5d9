#include "monster_db/diskoutput.h"

#include "monster_db/textfile.h"

#include <QFileDevice>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace {

// Runs this long are written from where they lie; shorter ones cost less copied.
constexpr qsizetype DirectRun = 64 * 1024;
// What goes out in one write, and what the buffer gathers before it is written.
constexpr qsizetype Chunk = 1 << 20;
// How much is written before the disk is asked to take it: enough for long writes to it.
constexpr qint64 HandOnEvery = 4 << 20;

// Starts the disk writing the bytes without waiting for it. Where the platform has no way
// to, the sync at the end writes them all.
void handOn(QIODevice &device, qint64 from, qint64 to)
{
#ifdef Q_OS_LINUX
    const auto *file = qobject_cast<QFileDevice *>(&device);
    if (file && file->handle() >= 0)
        sync_file_range(file->handle(), from, to - from, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(device);
    Q_UNUSED(from);
    Q_UNUSED(to);
#endif
}

} // namespace

DiskOutput::DiskOutput(QIODevice &device, QString *reason)
    : m_device(device)
    , m_reason(reason)
{
    m_buffer.reserve(Chunk + DirectRun);
}

void DiskOutput::add(QByteArrayView piece)
{
    if (piece.isEmpty())
        return;
    if (piece.data() != m_runEnd) {
        endRun();
        m_runStart = piece.data();
    }
    m_runEnd = piece.data() + piece.size();
    if (m_runEnd - m_runStart >= Chunk)
        endRun();
}

bool DiskOutput::finish()
{
    endRun();
    writeBuffer();
    return !m_failed;
}

void DiskOutput::endRun()
{
    const QByteArrayView run(m_runStart, m_runEnd);
    m_runStart = m_runEnd = nullptr;
    if (run.size() >= DirectRun) {
        writeBuffer();
        write(run);
        return;
    }
    m_buffer.append(run);
    if (m_buffer.size() >= Chunk)
        writeBuffer();
}

void DiskOutput::writeBuffer()
{
    write(m_buffer);
    // Keeps the buffer's memory: clear() would free it, and refilling fresh pages after
    // every write costs more than the writing.
    m_buffer.resize(0);
}

void DiskOutput::write(QByteArrayView bytes)
{
    if (m_failed || bytes.isEmpty())
        return;
    if (!TextFile::writeAll(m_device, bytes, m_reason)) {
        m_failed = true;
        return;
    }
    m_written += bytes.size();
    if (m_written - m_handedOn >= HandOnEvery) {
        handOn(m_device, m_handedOn, m_written);
        m_handedOn = m_written;
    }
}
