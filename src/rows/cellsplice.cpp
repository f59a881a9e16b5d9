#include "rows/liststore.h"

#include "rows/fieldscan.h"

#include <cstring>

// A bulk change rewrites one field of many rows: each new row is its old line with the
// field's bytes put in, the field starts found in the same pass.

namespace {

// Where field k of a line starts: after its kth comma (the line reaches the field).
qsizetype fieldStart(const char *line, quint32 length, int k)
{
    const char *at = line;
    for (int field = 0; field < k; ++field) {
        const char *comma = FieldScan::findSeparator(at, line + length);
        if (!comma)
            return length;
        at = comma + 1;
    }
    return at - line;
}

} // namespace

StoredRow ListStore::rowWithCell(qsizetype row, int column, QByteArrayView bytes)
{
    const StoredRow &r = rowAt(row);
    Q_ASSERT(column >= 0 && column < fieldCount(r) && !(r.isPadded() && !r.isEdited()));
    const char *base = lineStart(r);
    const QByteArrayView old = anyCell(r, column);
    // An empty cell gives no place: it starts after the comma before it.
    qsizetype begin = old.data() - base;
    if (old.isEmpty())
        begin = column == 0 ? 0
            : r.isEdited()  ? qsizetype(m_pool[r.start].bounds[size_t(column - 1)])
                            : fieldStart(base, r.length, column);
    const qsizetype end = begin + old.size();
    PoolRow poolRow;
    poolRow.lead = leadOf(r).toByteArray();
    poolRow.line.resize(qsizetype(r.length) - old.size() + bytes.size());
    char *to = poolRow.line.data();
    std::memcpy(to, base, size_t(begin));
    std::memcpy(to + begin, bytes.data(), size_t(bytes.size()));
    std::memcpy(to + begin + bytes.size(), base + end, size_t(qsizetype(r.length) - end));
    const qsizetype delta = bytes.size() - old.size();
    if (r.isEdited()) {
        const PoolRow &was = m_pool[r.start];
        poolRow.bounds = was.bounds;
        for (size_t k = size_t(column); k < poolRow.bounds.size(); ++k)
            poolRow.bounds[k] = quint32(qsizetype(poolRow.bounds[k]) + delta);
        poolRow.valueEnd = quint32(qsizetype(was.valueEnd) + delta);
    } else {
        // The field starts of the line, up to the list's last field; the surplus after it.
        const int fields = m_columnCount;
        poolRow.bounds.reserve(size_t(fields - 1));
        qsizetype at = 0;
        const qsizetype size = poolRow.line.size();
        for (; at < size && int(poolRow.bounds.size()) < fields - 1; ++at)
            if (to[at] == FieldScan::Separator)
                poolRow.bounds.push_back(quint32(at + 1));
        const char *comma = FieldScan::findSeparator(to + qMin(at, size), to + size);
        poolRow.valueEnd =
            int(poolRow.bounds.size()) + 1 < m_columnCount || !comma ? quint32(size) : quint32(comma - to);
    }
    StoredRow like = r;
    like.flags = StoredRow::Edited;
    return pooled(std::move(poolRow), like);
}
