#pragma once

#include <QByteArrayView>
#include <QList>

#include <cstring>

// The fields of a record line, split at its commas in one walk into fields: the first
// `count` of them (fields past the line's last comma empty), or all of them for a count
// below 0.
inline void splitLine(QByteArrayView line, int count, QList<QByteArrayView> &fields)
{
    fields.clear();
    if (count > 0)
        fields.reserve(count);
    qsizetype start = 0;
    while (count < 0 ? start <= line.size() : fields.size() < count) {
        if (start > line.size()) {
            fields.append(QByteArrayView());
            continue;
        }
        const void *comma = std::memchr(line.data() + start, ',', size_t(line.size() - start));
        const qsizetype end = comma ? static_cast<const char *>(comma) - line.data() : line.size();
        fields.append(line.sliced(start, end - start));
        start = end + 1;
    }
}

inline QList<QByteArrayView> fieldsOfLine(QByteArrayView line, int count = -1)
{
    QList<QByteArrayView> fields;
    splitLine(line, count, fields);
    return fields;
}
