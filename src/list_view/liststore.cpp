#include "list_view/liststore.h"

#include <cstring>
#include <limits>

namespace {

constexpr char Separator = ',';

const char *findSeparator(const char *from, const char *end)
{
    return static_cast<const char *>(std::memchr(from, Separator, size_t(end - from)));
}

} // namespace

RowBlock::RowBlock(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
}

void RowBlock::addLine(qsizetype begin, qsizetype end, int maxFields, bool keepSurplus, int minFields)
{
    Q_ASSERT(end - begin <= qsizetype(std::numeric_limits<quint32>::max()));
    const char *base = m_bytes.constData();
    const char *lineEnd = base + end;
    Row row;
    row.start = begin;
    row.firstBound = qsizetype(m_bounds.size());
    const char *pos = base + begin;
    const char *comma = findSeparator(pos, lineEnd);
    while (comma && row.fieldCount < maxFields) {
        pos = comma + 1;
        m_bounds.push_back(quint32(pos - (base + begin)));
        ++row.fieldCount;
        comma = findSeparator(pos, lineEnd);
    }
    row.valueEnd = quint32((comma ? comma : lineEnd) - (base + begin));
    row.length = keepSurplus ? quint32(end - begin) : row.valueEnd;
    for (; row.fieldCount < minFields; ++row.fieldCount)
        m_bounds.push_back(row.valueEnd + 1);
    m_rows.push_back(row);
}

void RowBlock::addFields(const QList<QByteArrayView> &fields)
{
    Row row;
    row.start = m_bytes.size();
    row.firstBound = qsizetype(m_bounds.size());
    row.fieldCount = int(qMax<qsizetype>(fields.size(), 1));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            m_bytes.append(Separator);
            m_bounds.push_back(quint32(m_bytes.size() - row.start));
        }
        m_bytes.append(fields[i]);
    }
    row.valueEnd = row.length = quint32(m_bytes.size() - row.start);
    m_rows.push_back(row);
}

ListStore::ListStore(int columnCount, QObject *parent)
    : QObject(parent)
    , m_columnCount(columnCount)
{
}

void ListStore::clear()
{
    Q_EMIT aboutToClear();
    m_block = RowBlock();
    m_selected = 0;
    Q_EMIT cleared();
}

qsizetype ListStore::add(QByteArrayView text)
{
    const qsizetype oldCount = count();
    m_block.addFields({text});
    Q_EMIT rowsAppended(count(), count());
    selectFirstRowOfEmptyList(oldCount);
    return count();
}

void ListStore::add(RowBlock &&block)
{
    if (block.count() == 0)
        return;
    const qsizetype oldCount = count();
    if (oldCount == 0) {
        m_block = std::move(block);
    } else {
        const qsizetype byteOffset = m_block.m_bytes.size();
        const qsizetype boundOffset = qsizetype(m_block.m_bounds.size());
        m_block.m_bytes.append(block.m_bytes);
        m_block.m_bounds.insert(m_block.m_bounds.end(), block.m_bounds.begin(), block.m_bounds.end());
        for (RowBlock::Row row : block.m_rows) {
            row.start += byteOffset;
            row.firstBound += boundOffset;
            m_block.m_rows.push_back(row);
        }
    }
    Q_EMIT rowsAppended(oldCount + 1, count());
    selectFirstRowOfEmptyList(oldCount);
}

void ListStore::selectFirstRowOfEmptyList(qsizetype oldCount)
{
    if (oldCount == 0 && count() > 0)
        setSelected(1);
}

const RowBlock::Row &ListStore::rowAt(qsizetype row) const
{
    Q_ASSERT(row >= 1 && row <= count());
    return m_block.m_rows[size_t(row - 1)];
}

int ListStore::subItemCount(qsizetype row) const
{
    return rowAt(row).fieldCount - 1;
}

QByteArrayView ListStore::cell(qsizetype row, int column) const
{
    // Indexed here rather than through rowAt: every search reads every row through this.
    Q_ASSERT(row >= 1 && row <= count());
    const RowBlock::Row &r = m_block.m_rows[size_t(row - 1)];
    if (column < 0 || column >= r.fieldCount)
        return {};
    const quint32 *bounds = m_block.m_bounds.data() + r.firstBound;
    const quint32 begin = column == 0 ? 0 : bounds[column - 1];
    const quint32 end = column == r.fieldCount - 1 ? r.valueEnd : bounds[column] - 1;
    if (begin >= end) // empty, or a field the line did not reach
        return {};
    return QByteArrayView(m_block.m_bytes.constData() + r.start + begin, qsizetype(end - begin));
}

QByteArrayView ListStore::surplus(qsizetype row) const
{
    const RowBlock::Row &r = rowAt(row);
    return QByteArrayView(m_block.m_bytes.constData() + r.start + r.valueEnd,
                          qsizetype(r.length - r.valueEnd));
}

QByteArrayView ListStore::line(qsizetype row) const
{
    const RowBlock::Row &r = rowAt(row);
    return QByteArrayView(m_block.m_bytes.constData() + r.start, qsizetype(r.length));
}

void ListStore::setCell(qsizetype row, int column, QByteArrayView bytes)
{
    Q_ASSERT(column >= 0);
    const int fieldCount = qMax(rowAt(row).fieldCount, column + 1);
    QList<QByteArrayView> fields;
    fields.reserve(fieldCount);
    for (int k = 0; k < fieldCount; ++k)
        fields.append(k == column ? bytes : cell(row, k));
    rebuildRow(row, fields, surplus(row));
}

void ListStore::setFields(qsizetype row, const QList<QByteArray> &fields)
{
    Q_ASSERT(!fields.isEmpty());
    QList<QByteArrayView> views(fields.cbegin(), fields.cend());
    rebuildRow(row, views, surplus(row));
}

void ListStore::rebuildRow(qsizetype row, const QList<QByteArrayView> &fields, QByteArrayView surplus)
{
    // The views may point into the block's bytes, which the append below can move.
    RowBlock rebuilt;
    rebuilt.addFields(fields);
    const RowBlock::Row &built = rebuilt.m_rows.front();
    rebuilt.m_bytes.append(surplus);
    const quint32 length = quint32(rebuilt.m_bytes.size());

    RowBlock::Row &target = m_block.m_rows[size_t(row - 1)];
    // A row edited again and again reuses the tail of the block instead of growing it.
    if (target.start + target.length == m_block.m_bytes.size())
        m_block.m_bytes.truncate(target.start);
    target.start = m_block.m_bytes.size();
    m_block.m_bytes.append(rebuilt.m_bytes);

    const size_t oldBounds = size_t(target.fieldCount - 1);
    const size_t newBounds = rebuilt.m_bounds.size();
    if (size_t(target.firstBound) + oldBounds == m_block.m_bounds.size())
        m_block.m_bounds.resize(size_t(target.firstBound));
    else if (newBounds > oldBounds)
        target.firstBound = qsizetype(m_block.m_bounds.size());
    if (size_t(target.firstBound) + newBounds > m_block.m_bounds.size())
        m_block.m_bounds.resize(size_t(target.firstBound) + newBounds);
    std::copy(rebuilt.m_bounds.begin(), rebuilt.m_bounds.end(),
              m_block.m_bounds.begin() + target.firstBound);

    target.fieldCount = built.fieldCount;
    target.valueEnd = built.valueEnd;
    target.length = length;
    Q_EMIT rowsChanged(row, row);
}

QString ListStore::cellText(qsizetype row, int column) const
{
    return m_codec.decode(cell(row, column));
}

void ListStore::setCodec(const TextCodec &codec)
{
    m_codec = codec;
    if (count() > 0)
        for (qsizetype row = 1; row <= count(); ++row)
            Q_EMIT rowsChanged(row, row);
}

void ListStore::setSelected(qsizetype row)
{
    if (row < 1 || row > count() || row == m_selected)
        return;
    m_selected = row;
    Q_EMIT selectionChanged(row);
}

void ListStore::setFocus()
{
    Q_EMIT focusRequested();
}
