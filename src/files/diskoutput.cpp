#include "files/diskoutput.h"

#include "files/textfile.h"

namespace {

// Runs this long are written from where they lie; shorter ones cost less copied.
constexpr qsizetype DirectRun = 64 * 1024;
// What goes out in one write, and what the buffer gathers before it is written.
constexpr qsizetype Chunk = 1 << 20;

} // namespace

DiskOutput::DiskOutput(QIODevice &device)
    : m_device(device)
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

FileResult DiskOutput::finish()
{
    endRun();
    writeBuffer();
    return m_written;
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
    if (!m_written.ok || bytes.isEmpty())
        return;
    m_written = TextFile::writeAll(m_device, bytes);
}
