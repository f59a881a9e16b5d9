#pragma once

#include <QByteArrayView>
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
