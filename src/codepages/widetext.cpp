#include "codepages/widetext.h"

#include "files/general.h"

#include <algorithm>
#include <cstring>

namespace WideText {
namespace {

bool isFieldEnd(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

// Where the first record's ID starts: the bytes before the first comma of the first line
// that is neither empty nor a comment, at most 64 of them. An ID of zero bytes alone is
// passed over: in UTF-16 and UTF-32 the zero bytes of a line end's character are left at
// the start of the next line or on a line of their own. Saving never changes an ID and,
// unless the list was sorted, keeps the first record first, so a file and its save show
// the same one.
QByteArrayView firstRecordId(QByteArrayView data)
{
    constexpr qsizetype IdBytes = 64;
    for (qsizetype start = 0; start < data.size();) {
        qsizetype end = start;
        bool zeros = true;
        while (end < data.size() && !isFieldEnd(data[end]) && (zeros || end - start < IdBytes)) {
            zeros = zeros && data[end] == '\0';
            ++end;
        }
        const QByteArrayView id = data.sliced(start, end - start).first(std::min(end - start, IdBytes));
        const bool emptyLine = id.isEmpty() && (end == data.size() || data[end] != ',');
        if (!emptyLine && !General::IsComment(id) && !(zeros && !id.isEmpty()))
            return id;
        while (end < data.size() && data[end] != '\r' && data[end] != '\n')
            ++end;
        start = end + 1;
    }
    return {};
}

QString byOrderMark(QByteArrayView id)
{
    if (id.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) || id.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return QStringLiteral("UTF-32");
    if (id.startsWith("\xFF\xFE") || id.startsWith("\xFE\xFF"))
        return QStringLiteral("UTF-16");
    return {};
}

// Whether the bytes read as characters of the width, low byte first or last: two of them
// at least; the byte at the high end zero in a quarter of them or more (ASCII and Latin-1)
// and the low byte seldom zero; and commas and line ends mostly characters of their own,
// their other bytes zero, seldom a byte in another place of a character (U+2C47 holds a
// comma byte, U+0D2A a CR). One zero byte here and there, a run of them, or a name with a
// zero after each letter among 8-bit text then reads as no such file.
bool readsAsWide(QByteArrayView bytes, qsizetype width, bool lowFirst)
{
    const qsizetype characters = bytes.size() / width;
    if (characters < 2)
        return false;
    const qsizetype low = lowFirst ? 0 : width - 1;
    const qsizetype high = lowFirst ? width - 1 : 0;
    qsizetype zeroHigh = 0;
    qsizetype zeroLow = 0;
    qsizetype wideEnds = 0;  // commas and line ends as characters of the width
    qsizetype strayEnds = 0; // their bytes elsewhere in a character
    for (qsizetype c = 0; c < characters; ++c) {
        const char *character = bytes.data() + c * width;
        zeroHigh += character[high] == '\0';
        zeroLow += character[low] == '\0';
        bool othersZero = true;
        for (qsizetype b = 0; b < width; ++b) {
            if (b == low)
                continue;
            othersZero = othersZero && character[b] == '\0';
            strayEnds += isFieldEnd(character[b]);
        }
        wideEnds += othersZero && isFieldEnd(character[low]);
    }
    return zeroHigh * 4 >= characters && zeroLow * 8 <= zeroHigh && strayEnds * 2 <= wideEnds;
}

} // namespace

QString codePageOf(QByteArrayView data)
{
    const QString marked = byOrderMark(firstRecordId(data));
    if (!marked.isEmpty())
        return marked;
    const QByteArrayView sample = data.first(std::min<qsizetype>(data.size(), 1 << 20));
    // Most files hold no zero byte at all.
    if (!std::memchr(sample.data(), 0, size_t(sample.size())))
        return {};
    for (const bool lowFirst : {true, false}) {
        if (readsAsWide(sample, 4, lowFirst))
            return QStringLiteral("UTF-32");
    }
    for (const bool lowFirst : {true, false}) {
        if (readsAsWide(sample, 2, lowFirst))
            return QStringLiteral("UTF-16");
    }
    return {};
}

} // namespace WideText
