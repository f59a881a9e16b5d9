#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <limits>

// A device that lets the program down as a disk does. Reading, it serves its data a chunk
// at a time and fails once it has served failAfter bytes (never when failAfter is
// negative), as a read that breaks off. Writing, it takes capacity bytes and then reports
// a full disk; like write(2), what fits of a write goes, with the error for the rest.
class FailDevice : public QIODevice
{
public:
    static constexpr qint64 Unlimited = std::numeric_limits<qint64>::max();

    // A source of data that fails after failAfter bytes.
    FailDevice(QByteArray data, qint64 failAfter, qint64 chunk = Unlimited, bool sequential = true)
        : m_data(std::move(data))
        , m_failAfter(failAfter)
        , m_chunk(chunk)
        , m_sequential(sequential)
    {
    }
    // A sink that takes capacity bytes.
    explicit FailDevice(qint64 capacity)
        : m_capacity(capacity)
    {
    }

    bool isSequential() const override { return m_sequential; }
    qint64 size() const override { return m_sequential ? 0 : m_data.size(); }

    // What the device took before it was full.
    QByteArray written;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_failAfter >= 0 && m_served >= m_failAfter) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        qint64 n = std::min({maxSize, m_chunk, qint64(m_data.size() - m_served)});
        if (m_failAfter >= 0)
            n = std::min(n, m_failAfter - m_served);
        std::memcpy(data, m_data.constData() + m_served, size_t(n));
        m_served += n;
        return n;
    }

    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 room = m_capacity - written.size();
        if (room < size)
            setErrorString(QStringLiteral("No space left on device"));
        if (room <= 0)
            return -1;
        written.append(data, std::min(size, room));
        return std::min(size, room);
    }

private:
    QByteArray m_data;
    qint64 m_served = 0;
    qint64 m_failAfter = -1;
    qint64 m_chunk = Unlimited;
    bool m_sequential = true;
    qint64 m_capacity = 0;
};
