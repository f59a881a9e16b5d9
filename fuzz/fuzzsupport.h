#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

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

// The lines of a file, line ends left out: CR LF, CR alone and LF alone each end a line,
// and text after the last line end is a line only when there is some. Written as a
// byte-by-byte walk, unlike the readers' faster scans.
inline QList<QByteArrayView> lines(QByteArrayView data)
{
    QList<QByteArrayView> result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        result.append(data.sliced(start, i - start));
        if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < data.size())
        result.append(data.sliced(start));
    return result;
}

// The same lines, each with the line end that follows it (empty for a last line without).
struct Line {
    QByteArrayView text;
    QByteArrayView end;
};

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

// The program takes a file whose first record starts with the byte order mark of UTF-16
// or UTF-32 for a file in that code page, and refuses it.
inline bool startsWithWideMark(QByteArrayView file)
{
    for (QByteArrayView line : lines(file)) {
        if (line.isEmpty() || isComment(line))
            continue;
        return line.startsWith("\xFF\xFE") || line.startsWith("\xFE\xFF")
            || line.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
    }
    return false;
}

inline void report(const QString &error)
{
    std::fprintf(stderr, "reader's error: \"%s\"\n", qUtf8Printable(error));
}

} // namespace FuzzSupport

#define FUZZ_CHECK(condition) \
    ((condition) ? void() : FuzzSupport::fail(__FILE__, __LINE__, #condition))
// The same, showing the reader's error text when it fails.
#define FUZZ_CHECK_SAID(condition, error) \
    ((condition) ? void() : (FuzzSupport::report(error), FuzzSupport::fail(__FILE__, __LINE__, #condition)))
