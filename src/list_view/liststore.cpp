/*
 * Keeps a list's rows as raw bytes in one block and finds the fields in them on demand. A loaded
 * row is scanned for commas, helped by the starts of its first fields noted in head; a row built
 * from fields or edited has its field starts in m_bounds, and firstBound tells the two kinds
 * apart. Reads return views into the block, so a later change to the list can leave them dangling.
 * Edits go through rebuildRow(), which writes the whole row anew, and changes are announced by
 * signals once the data is in place.
 */
#include "list_view/liststore.h"

#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

constexpr char Separator = ',';

// Most fields are a few bytes long, shorter than memchr takes to set up, and some run to
// dozens: test eight bytes at a time in a plain register.
const char *findSeparator(const char *from, const char *end)
{
    // One set bit per byte, so multiplying by it copies the separator into all eight bytes.
    constexpr quint64 Ones = 0x0101010101010101ull;
    constexpr quint64 Highs = 0x8080808080808080ull;
    constexpr quint64 Separators = Ones * quint64(Separator);
    for (; end - from >= 8; from += 8) {
        // A byte of x is zero where the text holds a comma; the lowest flagged byte is
        // always a true one.
        const quint64 x = qFromLittleEndian<quint64>(from) ^ Separators;
        // The little-endian load makes the first character the lowest byte, so the lowest flag is
        // the first comma. In "ab,cdefg" that is bit 23, and 23 / 8 gives offset 2.
        const quint64 flagged = (x - Ones) & ~x & Highs;
        if (flagged)
            return from + qCountTrailingZeroBits(flagged) / 8;
    }
    // Fewer than eight bytes are left, and loading eight would read past the end.
    for (; from < end; ++from)
        if (*from == Separator)
            return from;
    return nullptr;
}

} // namespace

RowBlock::RowBlock(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    // Room for the rows of lines of 64 bytes and more, so that growing never copies them;
    // what a file of longer lines leaves unused is never touched.
    m_rows.reserve(size_t(m_bytes.size() / 64 + 1));
}

namespace {

using Row = RowBlock::Row;

// The start of field k of a scanned row, or NoField when its line does not reach it.
quint32 scannedStart(const char *base, const Row &row, int k)
{
    if (k == 0)
        return 0;
    if (k >= row.fieldCount)
        return RowBlock::NoField;
    // head[0] belongs to field 1, as field 0 needs no entry.
    if (k <= int(row.head.size()))
        return row.head[size_t(k - 1)];
    quint32 pos = row.head.back();
    const char *end = base + row.length;
    // Walks on from field 3, one comma a field. In "a,b,c,d,e,f" field 3 starts at 6, so field 5
    // is reached by way of 8 at 10. A line that ends early leaves NoField, which stops the loop.
    for (int field = int(row.head.size()); field < k && pos != RowBlock::NoField; ++field) {
        const char *comma = findSeparator(base + pos, end);
        pos = comma ? quint32(comma + 1 - base) : RowBlock::NoField;
    }
    return pos;
}

// Where field k, which starts at begin, ends: at the next comma or the row's end. The
// first fields, which every search reads, end where the next known field starts.
quint32 scannedEnd(const char *base, const Row &row, int k, quint32 begin)
{
    // head[k] is the start of field k + 1, one past the comma that ends field k.
    if (k < int(row.head.size()) && row.head[size_t(k)] != RowBlock::NoField)
        return row.head[size_t(k)] - 1;
    const char *comma = findSeparator(base + begin, base + row.length);
    return comma ? quint32(comma - base) : row.length;
}

} // namespace

void RowBlock::addLine(qsizetype begin, qsizetype end, int maxFields, bool keepSurplus, bool padded)
{
    // Offsets within a row are 32 bits wide and count from the row's start; only the start itself
    // is a full-size position.
    Q_ASSERT(end - begin <= qsizetype(std::numeric_limits<quint32>::max()));
    const char *base = m_bytes.constData() + begin;
    const char *lineEnd = m_bytes.constData() + end;
    Row row;
    row.start = begin;
    row.length = quint32(end - begin);
    row.fieldCount = maxFields;
    row.padded = padded;
    const char *pos = base;
    // Stops short of maxFields, so the comma that ends the last field is never noted as the start
    // of another.
    for (int field = 1; field < maxFields && field <= int(row.head.size()); ++field) {
        const char *comma = findSeparator(pos, lineEnd);
        if (!comma)
            break;
        pos = comma + 1;
        row.head[size_t(field - 1)] = quint32(pos - base);
    }
    // With at most 2 fields, "a,b,c,d" is cut to "a,b", length 3. Kept whole, its surplus is
    // ",c,d". A line that does not reach its last field has nothing to cut.
    if (!keepSurplus) {
        const quint32 last = scannedStart(base, row, maxFields - 1);
        if (last != NoField)
            row.length = scannedEnd(base, row, maxFields - 1, last);
    }
    m_rows.push_back(row);
}

// The views must not point into this block's own bytes, which the appends can move. The fields
// "a", "bc" and "d" give the bytes "a,bc,d", bounds 2 and 5 and a valueEnd of 6.
void RowBlock::addFields(const QList<QByteArrayView> &fields)
{
    Row row;
    row.start = m_bytes.size();
    row.firstBound = qsizetype(m_bounds.size());
    // A row has at least its text, so no fields at all still make one empty field.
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

// The column count is only kept to be asked for; rows are neither cut nor padded to it here.
ListStore::ListStore(int columnCount, QObject *parent)
    : QObject(parent)
    , m_columnCount(columnCount)
{
}

void ListStore::clear()
{
    // Sent while the rows are still there; cleared() follows when they are gone. The selection
    // falls back to 0 without a selectionChanged().
    Q_EMIT aboutToClear();
    m_block = RowBlock();
    m_selected = 0;
    Q_EMIT cleared();
}

qsizetype ListStore::add(QByteArrayView text)
{
    const qsizetype oldCount = count();
    m_block.addFields({text});
    // The row is announced before it can be selected, so listeners know of it when
    // selectionChanged() arrives.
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
            // Only positions within the whole block need moving: a row at 20 joining 100 bytes
            // starts at 120. The values in m_bounds and head count from the row's start and stay.
            // Scanned is a marker, not a position, and must not be shifted.
            row.start += byteOffset;
            if (row.firstBound != RowBlock::Scanned)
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

int ListStore::fieldCount(const RowBlock::Row &r) const
{
    // These rows carry a fixed count. For the others fieldCount is only a limit: "a,b" with a
    // limit of 5 has 2 fields, and commas in the surplus are not counted.
    if (r.firstBound != RowBlock::Scanned || r.padded)
        return r.fieldCount;
    const char *base = m_block.m_bytes.constData() + r.start;
    const char *end = base + r.length;
    int count = 1;
    for (const char *pos = base; count < r.fieldCount; ++count) {
        const char *comma = findSeparator(pos, end);
        if (!comma)
            break;
        pos = comma + 1;
    }
    return count;
}

int ListStore::subItemCount(qsizetype row) const
{
    return fieldCount(rowAt(row)) - 1;
}

bool ListStore::hasSubItems(qsizetype row) const
{
    const RowBlock::Row &r = rowAt(row);
    // The first comma was noted on loading, so no scan is needed.
    if (r.firstBound == RowBlock::Scanned && !r.padded)
        return r.head[0] != RowBlock::NoField;
    return r.fieldCount > 1;
}

QByteArrayView ListStore::anyCell(const RowBlock::Row &r, int column) const
{
    if (column < 0 || column >= r.fieldCount)
        return {};
    const char *base = m_block.m_bytes.constData() + r.start;
    quint32 begin = 0;
    quint32 end = 0;
    if (r.firstBound == RowBlock::Scanned) {
        begin = scannedStart(base, r, column);
        if (begin == RowBlock::NoField)
            return {};
        end = scannedEnd(base, r, column, begin);
    } else {
        const quint32 *bounds = m_block.m_bounds.data() + r.firstBound;
        begin = column == 0 ? 0 : bounds[column - 1];
        // The last field ends at valueEnd and not at length, which takes in the surplus. The
        // others end one byte before the next start, at the comma.
        end = column == r.fieldCount - 1 ? r.valueEnd : bounds[column] - 1;
    }
    if (begin >= end)
        return {};
    return QByteArrayView(base + begin, qsizetype(end - begin));
}

QByteArrayView ListStore::surplus(qsizetype row) const
{
    const RowBlock::Row &r = rowAt(row);
    const char *base = m_block.m_bytes.constData() + r.start;
    quint32 begin = r.valueEnd;
    if (r.firstBound == RowBlock::Scanned) {
        const quint32 last = scannedStart(base, r, r.fieldCount - 1);
        // A line too short to reach its last field has no surplus. Otherwise the surplus begins
        // with the comma that ends that field.
        begin = last == RowBlock::NoField ? r.length : scannedEnd(base, r, r.fieldCount - 1, last);
    }
    return QByteArrayView(base + begin, qsizetype(r.length - begin));
}

QByteArrayView ListStore::line(qsizetype row) const
{
    const RowBlock::Row &r = rowAt(row);
    // A padded row shows only the commas its line really has; the missing ones appear once the row
    // is rebuilt.
    return QByteArrayView(m_block.m_bytes.constData() + r.start, qsizetype(r.length));
}

void ListStore::setCell(qsizetype row, int column, QByteArrayView bytes)
{
    Q_ASSERT(column >= 0);
    // Setting column 4 of "a,b" to "x" makes five fields and the line "a,b,,,x".
    const int count = qMax(fieldCount(rowAt(row)), column + 1);
    QList<QByteArrayView> fields;
    fields.reserve(count);
    for (int k = 0; k < count; ++k)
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
    // Copies everything into a block of its own before the list's bytes are touched.
    rebuilt.addFields(fields);
    const RowBlock::Row &built = rebuilt.m_rows.front();
    rebuilt.m_bytes.append(surplus);
    // Taken after the surplus is appended, whereas built.valueEnd still marks the end of the
    // fields.
    const quint32 length = quint32(rebuilt.m_bytes.size());

    RowBlock::Row &target = m_block.m_rows[size_t(row - 1)];
    // A row edited again and again reuses the tail of the block instead of growing it.
    if (target.start + target.length == m_block.m_bytes.size())
        m_block.m_bytes.truncate(target.start);
    // Unless the row was the tail, its old bytes stay behind in the block, no longer used by it.
    target.start = m_block.m_bytes.size();
    m_block.m_bytes.append(rebuilt.m_bytes);

    const size_t newBounds = rebuilt.m_bounds.size();
    if (target.firstBound == RowBlock::Scanned) {
        target.firstBound = qsizetype(m_block.m_bounds.size());
    } else {
        // Needs the old field count, so fieldCount may only be updated further down. Bounds at the
        // tail are dropped and written again; elsewhere they are overwritten in place if the new
        // ones fit, or moved to the end if there are more.
        const size_t oldBounds = size_t(target.fieldCount - 1);
        if (size_t(target.firstBound) + oldBounds == m_block.m_bounds.size())
            m_block.m_bounds.resize(size_t(target.firstBound));
        else if (newBounds > oldBounds)
            target.firstBound = qsizetype(m_block.m_bounds.size());
    }
    if (size_t(target.firstBound) + newBounds > m_block.m_bounds.size())
        m_block.m_bounds.resize(size_t(target.firstBound) + newBounds);
    std::copy(rebuilt.m_bounds.begin(), rebuilt.m_bounds.end(),
              m_block.m_bounds.begin() + target.firstBound);

    // With firstBound set, the row no longer counts as scanned, so its old head and padded values
    // are not read any more.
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
    // The stored bytes stay the same, but each cell may now decode to other text, so all rows are
    // told as changed.
    if (count() > 0)
        Q_EMIT rowsChanged(1, count());
}

void ListStore::setSelected(qsizetype row)
{
    // Row 0 is turned away too, so only clear() takes the selection away. Selecting the same row
    // again sends no signal.
    if (row < 1 || row > count() || row == m_selected)
        return;
    m_selected = row;
    Q_EMIT selectionChanged(row);
}

void ListStore::setFocus()
{
    Q_EMIT focusRequested();
}
