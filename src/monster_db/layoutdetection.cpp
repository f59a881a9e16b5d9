/*
 * Judges a database by a sample of its lines. sampleOf() feeds whole lines to a Sample, which
 * tallies the field counts of the records and collects the header comments. detect() then tries
 * the chosen name, a header comment that fits the most common count, and that count itself; the
 * first to answer wins, and Athena stays when none does.
 */
#include "monster_db/layoutdetection.h"

#include "files/general.h"
#include "files/linereader.h"

#include <QCoreApplication>
#include <QtEndian>

#include <map>

namespace LayoutDetection {
namespace {

// A file larger than HeadBytes + Windows x WindowBytes is judged by its head, where the
// header comments are, and that many windows spread evenly over it; a smaller one is read
// whole. Some 600 records of 200 bytes: enough to tell the most common count.
constexpr qsizetype HeadBytes = 16 * 1024;
// With these numbers the limit for reading a file whole is 16,384 + 64 x 2,048 = 147,456 bytes.
constexpr qsizetype Windows = 64;
constexpr qsizetype WindowBytes = 2 * 1024;
constexpr int Field3 = 3;
constexpr int FewestHeaderNames = 3;

// The bytes c in the text, eight at a time: a byte of x is zero where the text holds c,
// and its high bit ends up set then alone.
qsizetype countByte(QByteArrayView text, char c)
{
    constexpr quint64 Ones = 0x0101010101010101ull;
    constexpr quint64 Lows = 0x7f7f7f7f7f7f7f7full;
    const quint64 pattern = Ones * quint8(c);
    const char *p = text.data();
    const char *const end = p + text.size();
    qsizetype count = 0;
    for (; end - p >= 8; p += 8) {
        // For a byte equal to c, x is 0x00: adding 0x7f gives 0x7f, and the inverse after | Lows
        // is 0x80, one bit to count. For x = 0x01 the sum is 0x80 and the inverse 0x00. Masking
        // before the addition keeps a byte's sum at 0xfe or less, so no carry spills into the next
        // byte; | x brings back the high bit that the mask dropped.
        const quint64 x = qFromUnaligned<quint64>(p) ^ pattern;
        count += qPopulationCount(~(((x & Lows) + Lows) | x | Lows));
    }
    for (; p < end; ++p)
        count += *p == c;
    return count;
}

// Digits after at most one sign; a sign alone is no number. The size isn't checked, as nothing is
// converted.
bool isWholeNumber(QByteArrayView text)
{
    if (!text.isEmpty() && (text[0] == '-' || text[0] == '+'))
        text = text.sliced(1);
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Counts fields from 0. A line with too few fields gives an empty view, just as an empty field
// does: "a,b,,d" is empty at 2 and at 4.
QByteArrayView fieldAt(QByteArrayView line, int field)
{
    qsizetype begin = 0;
    for (int k = 0; k < field; ++k) {
        begin = line.indexOf(',', begin);
        if (begin < 0)
            return {};
        ++begin;
    }
    const qsizetype end = line.indexOf(',', begin);
    return line.sliced(begin, (end < 0 ? line.size() : end) - begin);
}

// The names of a header comment ("// ID,Name,..."), or none.
QStringList headerNames(QByteArrayView line)
{
    const QByteArrayView text = commentText(line);
    if (!text.startsWith("ID,"))
        return {};
    QStringList names = QString::fromUtf8(text).split(u',');
    for (QString &name : names)
        name = name.trimmed();
    return names;
}

struct Sample {
    std::map<int, qsizetype> counts; // field count -> records
    QList<QStringList> headers;      // in file order
    qsizetype numbersAt3 = 0;        // 57-field records whose field 3 is a number
    qsizetype textAt3 = 0;           // and those where it is other text

    void addLine(QByteArrayView line)
    {
        if (line.isEmpty())
            return;
        if (General::IsComment(line)) {
            QStringList names = headerNames(line);
            if (names.size() >= FewestHeaderNames)
                headers.append(std::move(names));
            return;
        }
        // Each comma counts as a separator, so 54 commas make 55 fields, and a trailing comma adds
        // an empty one.
        const int fields = int(countByte(line, ',')) + 1;
        ++counts[fields];
        if (fields == 57) {
            const QByteArrayView field3 = fieldAt(line, Field3);
            if (isWholeNumber(field3))
                ++numbersAt3;
            else if (!field3.isEmpty())
                ++textAt3;
        }
    }

    // The most common count; of two as common, the larger.
    int fieldCount() const
    {
        int best = 0;
        qsizetype most = 0;
        // The map runs from the smallest count to the largest, so >= lets the later one win a tie:
        // 10 records of 55 fields and 10 of 57 give 57. Without records the result is 0.
        for (const auto &[fields, records] : counts)
            if (records >= most) {
                best = fields;
                most = records;
            }
        return best;
    }
};

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The whole lines of bytes [begin, end): a line cut by either end is left out.
void sampleWindow(QByteArrayView bytes, qsizetype begin, qsizetype end, Sample &sample)
{
    if (end <= begin)
        return;
    const QByteArrayView window = bytes.sliced(begin, end - begin);
    // A cut line would show too few fields and skew the tally. The byte just outside the window
    // tells: if it is a line end, the line at that edge is whole.
    const bool cutAtStart = begin > 0 && !isLineEnd(bytes[begin - 1]);
    const bool cutAtEnd = end < bytes.size() && !isLineEnd(bytes[end]);
    bool first = true;
    LineReader::forEachLine(window, [&](qsizetype lineBegin, qsizetype lineEnd) {
        const bool cut = (first && cutAtStart) || (lineEnd == window.size() && cutAtEnd);
        first = false;
        if (!cut)
            sample.addLine(window.sliced(lineBegin, lineEnd - lineBegin));
    });
}

Sample sampleOf(QByteArrayView bytes)
{
    Sample sample;
    if (bytes.size() <= HeadBytes + Windows * WindowBytes) {
        sampleWindow(bytes, 0, bytes.size(), sample);
        return sample;
    }
    sampleWindow(bytes, 0, HeadBytes, sample);
    // The file is larger than the limit here, so spacing is at least WindowBytes: the windows
    // don't overlap and the last one ends inside the file. At 1,000,000 bytes spacing is 15,369
    // and the last window runs from 984,631 to 986,679.
    const qsizetype spacing = (bytes.size() - HeadBytes) / Windows;
    for (qsizetype w = 0; w < Windows; ++w) {
        const qsizetype begin = HeadBytes + spacing * w;
        sampleWindow(bytes, begin, begin + WindowBytes, sample);
    }
    return sample;
}

// count must not exceed the length of either list.
bool namesMatch(const QStringList &names, const QStringList &wanted, qsizetype count)
{
    for (qsizetype k = 0; k < count; ++k)
        if (names[k].compare(wanted[k], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

bool headerNamesLayout(const QStringList &names, const RecordLayout &layout)
{
    if (names.size() != layout.count())
        return false;
    if (namesMatch(names, layout.headers(), names.size()))
        return true;
    for (const QStringList &start : layout.otherHeaderStarts)
        if (start.size() <= names.size() && namesMatch(names, start, start.size()))
            return true;
    return false;
}

RecordLayout layoutOfHeader(const QStringList &names, const QList<RecordLayout> &known)
{
    for (const RecordLayout &layout : known)
        if (headerNamesLayout(names, layout))
            return layout;
    return RecordLayout::fromNames(
        QCoreApplication::translate("LayoutDetection", "Header (%1 fields)").arg(names.size()), names);
}

const RecordLayout &builtIn(QStringView name)
{
    for (const RecordLayout &layout : RecordLayout::builtIn())
        if (layout.name == name)
            return layout;
    return RecordLayout::athena();
}

std::optional<RecordLayout> layoutOfCount(const Sample &sample, int fieldCount, const QList<RecordLayout> &known)
{
    switch (fieldCount) {
    case 55:
        return RecordLayout::athena();
    case 58:
        return builtIn(u"eAthena");
    case 57:
        // A tie, including 0 to 0 when field 3 is empty throughout, goes to Auriga.
        return builtIn(sample.textAt3 > sample.numbersAt3 ? u"rAthena" : u"Auriga");
    default:
        break;
    }
    // Reached only for other counts: a known layout of 55, 57 or 58 fields of its own can be
    // picked by its header or by name, but not by its count.
    for (const RecordLayout &layout : known)
        if (layout.count() == fieldCount)
            return layout;
    return std::nullopt;
}

} // namespace

QByteArrayView commentText(QByteArrayView commentLine)
{
    // The line must have at least two bytes, or sliced() is called out of range.
    QByteArrayView text = commentLine.sliced(2);
    while (!text.isEmpty() && (text[0] == ' ' || text[0] == '\t'))
        text = text.sliced(1);
    return text;
}

Detected detect(QByteArrayView bytes, const QList<RecordLayout> &known, QStringView chosen)
{
    const Sample sample = sampleOf(bytes);
    Detected detected{RecordLayout::athena(), Reason::Default, sample.fieldCount()};
    // A chosen name that find() doesn't know is no error; detection goes on as if none were given.
    // fieldCount comes from the sample even when the choice wins, so it can differ from the
    // layout's own count.
    if (!chosen.isEmpty())
        if (std::optional<RecordLayout> layout = RecordLayout::find(chosen, known)) {
            detected.layout = std::move(*layout);
            detected.reason = Reason::Chosen;
            return detected;
        }
    // The first fitting header in file order wins. Without records fieldCount is 0, which no
    // header of three or more names equals, so a header alone decides nothing.
    for (const QStringList &names : sample.headers)
        if (names.size() == detected.fieldCount) {
            detected.layout = layoutOfHeader(names, known);
            detected.reason = Reason::Header;
            return detected;
        }
    if (std::optional<RecordLayout> layout = layoutOfCount(sample, detected.fieldCount, known)) {
        detected.layout = std::move(*layout);
        detected.reason = Reason::FieldCount;
    }
    return detected;
}

} // namespace LayoutDetection
