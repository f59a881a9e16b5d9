#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFuture>
#include <QtGlobal>

// A fast 64-bit hash of a stream of bytes, to tell whether a file still holds what the
// program read or wrote: not for security, only against accidental change. It follows
// the construction of XXH64 (four 64-bit lanes of multiply and rotate over 32-byte
// stripes, then an avalanche), so it runs at memory speed and gives the same value
// however the bytes are cut into pieces.
class ContentHash
{
public:
    ContentHash();

    void add(QByteArrayView bytes);
    quint64 result() const;

    static quint64 of(QByteArrayView bytes);

private:
    static constexpr int StripeSize = 32;

    quint64 m_lanes[4];
    quint64 m_total = 0;
    unsigned char m_pending[StripeSize] = {};
    int m_pendingSize = 0;

    void addStripes(const unsigned char *data, qsizetype stripes);
};

// The ContentHash of bytes, worked out on a worker thread so that a load need not wait for
// it: only the rare save that has to compare a file's content waits for it.
class PendingHash
{
public:
    // No bytes hashed: 0.
    PendingHash() = default;
    // A hash known at once.
    explicit PendingHash(quint64 value);
    // Starts hashing the bytes, which it keeps until it is done.
    static PendingHash of(const QByteArray &bytes);

    // The hash, once it is done.
    quint64 value() const { return m_value.isValid() ? m_value.result() : 0; }

    friend bool operator==(const PendingHash &a, const PendingHash &b) { return a.value() == b.value(); }

private:
    QFuture<quint64> m_value;
};
