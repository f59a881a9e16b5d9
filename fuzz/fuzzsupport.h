#pragma once

#include "codepages/codepage.h"
#include "codepages/textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: checks that stop the run with a message (libFuzzer then
// keeps the input that failed them), and plain readings of lines and fields to compare
// the readers with.
namespace FuzzSupport {

[[noreturn]] inline void fail(const char *file, int line, const char *what)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

// A line of a file and the line end that follows it (empty for a last line without).
struct Line {
    QByteArrayView text;
    QByteArrayView end;
};

// The lines of a file: CR LF, CR alone and LF alone each end a line, and text after the
// last line end is a line only when there is some. Written as a byte-by-byte walk,
// unlike the readers' faster scans.
inline QList<Line> linesWithEnds(QByteArrayView data)
{
    QList<Line> result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        const qsizetype endLength = data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n' ? 2 : 1;
        result.append({data.sliced(start, i - start), data.sliced(i, endLength)});
        i += endLength - 1;
        start = i + 1;
    }
    if (start < data.size())
        result.append({data.sliced(start), {}});
    return result;
}

// The same lines, line ends left out.
inline QList<QByteArrayView> lines(QByteArrayView data)
{
    QList<QByteArrayView> result;
    for (const Line &line : linesWithEnds(data))
        result.append(line.text);
    return result;
}

inline bool isComment(QByteArrayView line)
{
    return line.startsWith("//");
}

// The line cut at its first maxFields - 1 commas; the rest of the line, from the comma
// that ends the last field on, goes to *rest.
inline QList<QByteArray> fields(QByteArrayView line, int maxFields, QByteArray *rest = nullptr)
{
    QList<QByteArray> result{QByteArray()};
    qsizetype i = 0;
    for (; i < line.size(); ++i) {
        if (line[i] == ',') {
            if (result.size() == maxFields)
                break;
            result.append(QByteArray());
        } else {
            result.last().append(line[i]);
        }
    }
    if (rest)
        *rest = line.sliced(i).toByteArray();
    return result;
}

// The program takes a file for one in UTF-16 or UTF-32, and refuses it, when its first
// record's ID (the bytes before the first comma of the first line that is neither empty
// nor a comment, IDs of nothing but zero bytes passed over) starts with a byte order mark,
// or when the first megabyte, cut into characters of 4 bytes (then of 2), low byte first
// or last, has at least two of them, a zero high byte in a quarter of them or more, a zero
// low byte in at most an eighth as many, and no more commas and line-end bytes in places
// other than the low byte than half of the characters that are a comma or line end alone.
inline bool startsWithOrderMark(QByteArrayView file)
{
    for (QByteArrayView line : lines(file)) {
        if (line.isEmpty() || isComment(line))
            continue;
        QByteArrayView id = line.first(line.contains(',') ? line.indexOf(',') : line.size());
        if (!id.isEmpty() && std::count(id.begin(), id.end(), '\0') == id.size())
            continue;
        return id.startsWith("\xFF\xFE") || id.startsWith("\xFE\xFF")
            || id.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
    }
    return false;
}

inline bool isFieldEndByte(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

inline bool hasWideZeros(QByteArrayView bytes, qsizetype width, bool lowFirst)
{
    const qsizetype count = bytes.size() / width;
    if (count < 2)
        return false;
    qsizetype highZero = 0, lowZero = 0, alone = 0, stray = 0;
    for (qsizetype c = 0; c < count; ++c) {
        const QByteArrayView character = bytes.sliced(c * width, width);
        const char low = lowFirst ? character.front() : character.back();
        const char high = lowFirst ? character.back() : character.front();
        const QByteArrayView rest = lowFirst ? character.sliced(1) : character.first(width - 1);
        highZero += high == '\0';
        lowZero += low == '\0';
        stray += std::count_if(rest.begin(), rest.end(), isFieldEndByte);
        alone += isFieldEndByte(low) && std::count(rest.begin(), rest.end(), '\0') == width - 1;
    }
    return 4 * highZero >= count && 8 * lowZero <= highZero && 2 * stray <= alone;
}

inline bool isWideTextFile(QByteArrayView file)
{
    if (startsWithOrderMark(file))
        return true;
    const QByteArrayView sample = file.first(std::min<qsizetype>(file.size(), 1 << 20));
    for (const qsizetype width : {4, 2})
        for (const bool lowFirst : {true, false})
            if (hasWideZeros(sample, width, lowFirst))
                return true;
    return false;
}

// The code page is one of those the user can choose from.
inline bool isOffered(const TextCodec &codec)
{
    static const QStringList names = [] {
        QStringList list;
        for (const CodePage::Choice &choice : CodePage::choices())
            list.append(TextCodec::forName(choice.name).name());
        return list;
    }();
    return names.contains(codec.name());
}

// The code page reads the whole file without an invalid sequence, as a page found must.
inline bool decodesWithoutError(QByteArrayView file, const TextCodec &codec)
{
    QStringDecoder decoder(codec.name().toLatin1().constData(), QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(file);
    return decoder.isValid() && !decoder.hasError();
}

// A record of the monster database as the fuzz targets expect it: its fields, the text
// after its 55th field, and whether an edit changed it.
struct Record {
    QList<QByteArray> fields;
    QByteArray surplus;
    bool edited = false;
};

// The file with its edited records written anew from their fields, as the writer writes
// them (one comma after a lone field), each with its line's own end: every other byte as
// it was, comments and empty lines where they stood.
inline QByteArray withEditedRecords(QByteArrayView original, const QList<Record> &records)
{
    QByteArray file;
    qsizetype index = 0;
    for (const Line &line : linesWithEnds(original)) {
        const bool isRecord = !line.text.isEmpty() && !isComment(line.text);
        const Record *record = isRecord ? &records[index++] : nullptr;
        if (record && record->edited) {
            file += record->fields.join(',') + record->surplus;
            if (record->fields.size() == 1)
                file += ',';
        } else {
            file += line.text;
        }
        file += line.end;
    }
    return file;
}

inline void report(const QString &error)
{
    std::fprintf(stderr, "reader's error: \"%s\"\n", qUtf8Printable(error));
}

} // namespace FuzzSupport

#define FUZZ_CHECK(condition) ((condition) ? void() : FuzzSupport::fail(__FILE__, __LINE__, #condition))
// The same, showing the reader's error text when it fails.
#define FUZZ_CHECK_SAID(condition, error) \
    ((condition) ? void() : (FuzzSupport::report(error), FuzzSupport::fail(__FILE__, __LINE__, #condition)))
