#include "codepages/doublebytepage.h"

#include "codepages/freshdecoder.h"

namespace {

// What some bytes decode to on their own, through a decoder that keeps a sequence the
// bytes leave unfinished.
struct Probe {
    int units = 0; // UTF-16 units out
    char16_t unit = 0;
    bool error = false;
};

Probe decode(FreshDecoder &decoder, const char *bytes, int size)
{
    decoder.restart();
    QChar out[16]; // ample for two bytes, whatever the page makes of them
    const QChar *end = decoder.appendToBuffer(out, QByteArrayView(bytes, size));
    Probe probe;
    probe.units = int(end - out);
    probe.unit = probe.units > 0 ? out[0].unicode() : 0;
    probe.error = decoder.hasError();
    return probe;
}

} // namespace

std::unique_ptr<DoubleBytePage> DoubleBytePage::probe(const char *codecName)
{
    FreshDecoder decoder(codecName);
    if (!decoder.isValid())
        return nullptr;
    auto page = std::make_unique<DoubleBytePage>();
    std::bitset<65536> seen;
    const auto count = [&](char16_t unit) {
        if (seen[unit])
            page->ambiguous[unit] = true;
        seen[unit] = true;
    };
    for (int first = 0; first < 256; ++first) {
        const char byte = char(first);
        const Probe alone = decode(decoder, &byte, 1);
        if (alone.units == 1 && !alone.error) {
            page->kinds[size_t(first)] = Single;
            count(alone.unit);
            continue;
        }
        for (int second = 0; second < 256; ++second) {
            const char pair[2] = {byte, char(second)};
            const Probe both = decode(decoder, pair, 2);
            if (both.error)
                continue;
            // Still unfinished, or more than one unit: characters this table cannot describe.
            if (both.units != 1)
                return nullptr;
            page->kinds[size_t(first)] = Lead;
            page->pairs[size_t(first) << 8 | size_t(second)] = true;
            count(both.unit);
        }
    }
    return page;
}
