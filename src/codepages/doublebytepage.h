#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <array>
#include <bitset>
#include <memory>

// Where the characters of a double-byte code page (Shift-JIS, GBK, Big5, EUC-KR and the
// like) begin and end in its bytes, so that text can be searched as bytes without
// decoding it: every character is one byte, or a lead byte and one more. Found once by
// decoding every byte and every pair of bytes.
struct DoubleBytePage {
    // What a byte is as the first byte of a character.
    enum Kind : quint8 {
        Unclear, // decodes to nothing clean alone or with any byte after it
        Single,  // a character of its own
        Lead,    // the first of two bytes
    };

    // Probes the code page; nullptr when some of its characters are longer than two bytes,
    // or one pair of bytes gives two UTF-16 units (the page is then no double-byte page).
    static std::unique_ptr<DoubleBytePage> probe(const char *codecName);

    // The length of the character that starts at p, before end: 1 or 2, or 0 where the
    // bytes do not decode cleanly and only the decoder can tell what they give.
    int characterLength(const char *p, const char *end) const
    {
        const auto byte = quint8(*p);
        switch (kinds[byte]) {
        case Single:
            return 1;
        case Lead:
            return end - p >= 2 && pairs[size_t(byte) << 8 | quint8(p[1])] ? 2 : 0;
        case Unclear:
            break;
        }
        return 0;
    }

    std::array<Kind, 256> kinds{};
    std::bitset<65536> pairs;     // lead << 8 | trail: one character, decoded without error
    std::bitset<65536> ambiguous; // UTF-16 units that more than one byte sequence decodes to
};
