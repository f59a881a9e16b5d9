/*
 * Hashes bytes as they arrive and can do so on a worker thread. add() gathers input into 32-byte
 * stripes for the four lanes and keeps the rest pending; result() folds lanes, total length and
 * pending bytes into one value without changing the object, so more may be added afterwards.
 * PendingHash runs the same code on the global thread pool and passes the value on through a
 * future.
 */
#include "files/contenthash.h"

#include <QPromise>
#include <QThreadPool>
#include <QtEndian>

#include <bit>
#include <cstring>
#include <memory>

namespace {

constexpr quint64 Prime1 = 0x9E3779B185EBCA87ULL;
constexpr quint64 Prime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr quint64 Prime3 = 0x165667B19E3779F9ULL;
constexpr quint64 Prime4 = 0x85EBCA77C2B2AE63ULL;
constexpr quint64 Prime5 = 0x27D4EB2F165667C5ULL;

quint64 load64(const unsigned char *p)
{
    // Copied because p need not be aligned for a 64-bit read; the fixed byte order gives the same
    // hash on every machine.
    quint64 value;
    std::memcpy(&value, p, sizeof value);
    return qFromLittleEndian(value);
}

quint32 load32(const unsigned char *p)
{
    quint32 value;
    std::memcpy(&value, p, sizeof value);
    return qFromLittleEndian(value);
}

// Unsigned arithmetic wraps modulo 2^64, and the hash relies on that here and below.
quint64 round(quint64 lane, quint64 input)
{
    return std::rotl(lane + input * Prime2, 31) * Prime1;
}

quint64 merge(quint64 hash, quint64 lane)
{
    return (hash ^ round(0, lane)) * Prime1 + Prime4;
}

} // namespace

// The starting lanes of XXH64 with seed 0.
ContentHash::ContentHash()
    : m_lanes{Prime1 + Prime2, Prime2, 0, 0 - Prime1}
{
}

void ContentHash::addStripes(const unsigned char *data, qsizetype stripes)
{
    // Locals, so that the four lanes stay in registers.
    quint64 a = m_lanes[0], b = m_lanes[1], c = m_lanes[2], d = m_lanes[3];
    for (const unsigned char *end = data + stripes * StripeSize; data < end; data += StripeSize) {
        a = round(a, load64(data));
        b = round(b, load64(data + 8));
        c = round(c, load64(data + 16));
        d = round(d, load64(data + 24));
    }
    m_lanes[0] = a, m_lanes[1] = b, m_lanes[2] = c, m_lanes[3] = d;
}

void ContentHash::add(QByteArrayView bytes)
{
    auto data = reinterpret_cast<const unsigned char *>(bytes.data());
    qsizetype size = bytes.size();
    m_total += quint64(size);
    // Pending bytes come first in the stream, so their stripe is filled before the new data is
    // read directly. With 20 pending and 50 added, 12 complete the stripe, the other 38 give one
    // more, and 6 stay pending.
    if (m_pendingSize > 0) {
        const qsizetype taken = qMin<qsizetype>(size, StripeSize - m_pendingSize);
        std::memcpy(m_pending + m_pendingSize, data, size_t(taken));
        m_pendingSize += int(taken);
        data += taken;
        size -= taken;
        if (m_pendingSize < StripeSize)
            return;
        addStripes(m_pending, 1);
        m_pendingSize = 0;
    }
    const qsizetype stripes = size / StripeSize;
    addStripes(data, stripes);
    data += stripes * StripeSize;
    size -= stripes * StripeSize;
    if (size > 0)
        std::memcpy(m_pending, data, size_t(size));
    // Always below StripeSize between calls, so there is room for at least one more byte.
    m_pendingSize = int(size);
}

quint64 ContentHash::result() const
{
    quint64 hash;
    // The total decides, not the pending bytes: after exactly 64 bytes nothing is pending, yet the
    // lanes hold the data. Below 32 bytes no stripe has reached them.
    if (m_total >= StripeSize) {
        hash =
            std::rotl(m_lanes[0], 1) + std::rotl(m_lanes[1], 7) + std::rotl(m_lanes[2], 12) + std::rotl(m_lanes[3], 18);
        for (quint64 lane : m_lanes)
            hash = merge(hash, lane);
    } else {
        hash = Prime5;
    }
    hash += m_total;
    const unsigned char *p = m_pending;
    const unsigned char *const end = m_pending + m_pendingSize;
    // The tail of at most 31 bytes goes in as eights, then one four, then single bytes: 15 bytes
    // are 8 + 4 + 1 + 1 + 1.
    for (; end - p >= 8; p += 8)
        hash = std::rotl(hash ^ round(0, load64(p)), 27) * Prime1 + Prime4;
    if (end - p >= 4) {
        hash = std::rotl(hash ^ (quint64(load32(p)) * Prime1), 23) * Prime2 + Prime3;
        p += 4;
    }
    for (; p < end; ++p)
        hash = std::rotl(hash ^ (*p * Prime5), 11) * Prime1;
    // The shifts carry high bits down, which multiplying alone cannot do, so that each input bit
    // can reach the whole result.
    hash ^= hash >> 33;
    hash *= Prime2;
    hash ^= hash >> 29;
    hash *= Prime3;
    hash ^= hash >> 32;
    return hash;
}

quint64 ContentHash::of(QByteArrayView bytes)
{
    ContentHash hash;
    hash.add(bytes);
    return hash.result();
}

PendingHash::PendingHash(quint64 value)
    : m_value(QtFuture::makeReadyFuture(value))
{
}

PendingHash PendingHash::of(const QByteArray &bytes)
{
    // A QPromise cannot be copied; the shared pointer lets the job be copied and keeps the promise
    // alive until it has run.
    auto promise = std::make_shared<QPromise<quint64>>();
    PendingHash pending;
    pending.m_value = promise->future();
    // Started here and not in the job, so that a caller asking for the value at once finds a
    // running future to wait for.
    promise->start();
    // The pool's threads are started once: a thread of its own would cost each load more
    // than hashing a small file does.
    QThreadPool::globalInstance()->start([promise, bytes] {
        promise->addResult(ContentHash::of(bytes));
        promise->finish();
    });
    return pending;
}
