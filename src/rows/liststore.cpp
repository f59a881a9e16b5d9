/*
 * Keeps a list's rows as small records that point at their bytes, in the loaded file (m_file) or
 * in a pool of lines built one by one (m_pool). Cells are found by their commas when asked for,
 * helped by the field starts a row remembers. A change takes two steps: new rows are built in the
 * pool and gathered in a RowEdit, then apply() puts them in and leaves the edit holding its own
 * reverse. Callers number rows from 1, splices and orders from 0.
 */
#include "rows/liststore.h"

#include "rows/fieldscan.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// A field that the row's line does not reach.
constexpr quint32 Missing = std::numeric_limits<quint32>::max();

} // namespace

ListStore::ListStore(int columnCount, QObject *parent)
    : QObject(parent)
    , m_columnCount(columnCount)
{
}

void ListStore::clear()
{
    // Sent while the rows and the views into their bytes still hold. The column count and the
    // codec outlast the clearing.
    Q_EMIT aboutToClear();
    m_file = QByteArray();
    std::vector<StoredRow>().swap(m_rows);
    std::vector<PoolRow>().swap(m_pool);
    m_head.clear();
    m_tail.clear();
    m_lineEnd = LineEnd::CrLf;
    Q_EMIT cleared();
}

void ListStore::add(RowBlock &&block)
{
    const qsizetype oldCount = count();
    const QByteArrayView rest = block.bytes().sliced(block.m_restStart);
    if (oldCount == 0 && m_head.isEmpty() && m_tail.isEmpty()) {
        m_lineEnd = block.m_lineEnd;
        m_file = std::move(block.m_bytes);
        m_rows = std::move(block.m_rows);
        if (m_rows.empty()) {
            m_head = m_file; // a file of comments alone: they stay first
        } else {
            // The lines before the first record stay first, whatever happens to the record.
            StoredRow &first = m_rows.front();
            // The first row's start is an offset in the file, so the head is all that comes before
            // it. The row's lead is set to 0 below, or the same bytes would belong to both.
            m_head = m_file.first(first.start);
            first.lead = 0;
            // Only the size of rest is used: the block's bytes have moved to m_file, and the tail
            // is cut from their end there.
            m_tail = m_file.sliced(m_file.size() - rest.size());
        }
    } else {
        // Rows that join a list from elsewhere are kept in the pool, with the lines of
        // the list's end before the first of them.
        QByteArray lead = m_tail;
        for (const StoredRow &row : block.m_rows) {
            PoolRow copy;
            copy.lead = lead + block.bytes().sliced(row.start - row.lead, row.lead).toByteArray();
            copy.line = block.bytes().sliced(row.start, row.length).toByteArray();
            // The known field starts are copied along with the row; they count from the start of
            // its line, so they hold in the pool too.
            m_rows.push_back(pooled(std::move(copy), row));
            lead.clear();
        }
        // Without rows in the block, lead still holds the old tail here and the two are joined;
        // after a row it is empty.
        m_tail = lead + rest.toByteArray();
    }
    // A block of comments alone changes the head or the tail and sends no signal.
    if (count() > oldCount)
        Q_EMIT rowsAppended(oldCount + 1, count());
}

void ListStore::take(ListStore &other)
{
    clear();
    std::swap(m_columnCount, other.m_columnCount);
    std::swap(m_file, other.m_file);
    std::swap(m_rows, other.m_rows);
    std::swap(m_pool, other.m_pool);
    std::swap(m_head, other.m_head);
    std::swap(m_tail, other.m_tail);
    std::swap(m_lineEnd, other.m_lineEnd);
    // Set directly: setCodec would send rowsChanged for rows that rowsAppended has not announced
    // yet.
    m_codec = other.m_codec;
    other.clear();
    if (count() > 0)
        Q_EMIT rowsAppended(1, count());
}

const StoredRow &ListStore::rowAt(qsizetype row) const
{
    Q_ASSERT(row >= 1 && row <= count());
    return m_rows[size_t(row - 1)];
}

namespace {

// Where field k of a row that is found by scanning starts, from the furthest of its
// first fields that the row knows; Missing when its line does not reach the field.
quint32 scannedStart(const char *base, const StoredRow &row, int k, int columnCount)
{
    if (k == 0)
        return 0;
    if (k >= columnCount)
        return Missing;
    quint32 pos = 0;
    int field = 0;
    // The start of field j is in head[j - 1]. NoField means the line ends before field j, so field
    // k is out of reach as well; Far gives no offset, and the search falls back to an earlier
    // field, or to the start of the line.
    for (int j = qMin(k, int(row.head.size())); j >= 1; --j) {
        const quint16 start = row.head[size_t(j - 1)];
        if (start == StoredRow::NoField)
            return Missing;
        if (start != StoredRow::Far) {
            pos = start;
            field = j;
            break;
        }
    }
    const char *end = base + row.length;
    // In "10,Orc,5", field 2 sought from the line's start takes pos from 0 to 3 to 7, each time
    // the byte after a comma.
    for (; field < k; ++field) {
        const char *comma = FieldScan::findSeparator(base + pos, end);
        if (!comma)
            return Missing;
        pos = quint32(comma + 1 - base);
    }
    return pos;
}

// Where field k, which starts at begin, ends: at the next comma or the row's end. The
// first fields, which every search reads, end where the next known field starts.
quint32 scannedEnd(const char *base, const StoredRow &row, int k, quint32 begin)
{
    // Here head[k] is the start of field k + 1, one past the comma that ends field k. In
    // "10,Orc,5", field 1 ends at 7 - 1 = 6.
    if (k < int(row.head.size())) {
        const quint16 next = row.head[size_t(k)];
        if (next != StoredRow::NoField && next != StoredRow::Far)
            return next - 1u;
    }
    const char *comma = FieldScan::findSeparator(base + begin, base + row.length);
    return comma ? quint32(comma - base) : row.length;
}

} // namespace

int ListStore::fieldCount(const StoredRow &r) const
{
    if (r.isEdited())
        return int(m_pool[r.start].bounds.size()) + 1;
    // A padded row counts as having all columns, even those its line does not reach, for which
    // anyCell gives an empty view.
    if (r.isPadded())
        return m_columnCount;
    int count = 1;
    quint32 pos = 0;
    // Far leaves the loop without counting the field: the scan below starts at the last known
    // field and finds it by its comma.
    for (size_t j = 0; j < r.head.size() && count < m_columnCount; ++j) {
        if (r.head[j] == StoredRow::NoField)
            return count;
        if (r.head[j] == StoredRow::Far)
            break;
        pos = r.head[j];
        ++count;
    }
    const char *base = lineStart(r);
    const char *end = base + r.length;
    // Stops at the column count, as commas after the last column belong to the surplus.
    for (const char *from = base + pos; count < m_columnCount; ++count) {
        const char *comma = FieldScan::findSeparator(from, end);
        if (!comma)
            break;
        from = comma + 1;
    }
    return count;
}

int ListStore::subItemCount(qsizetype row) const
{
    return fieldCount(rowAt(row)) - 1;
}

// Tells whether subItemCount(row) is above 0 without a scan, since head[0] shows whether the line
// reaches a second field.
bool ListStore::hasSubItems(qsizetype row) const
{
    const StoredRow &r = rowAt(row);
    if (r.isEdited())
        return !m_pool[r.start].bounds.empty();
    if (r.isPadded())
        return m_columnCount > 1;
    return m_columnCount > 1 && r.head[0] != StoredRow::NoField;
}

QByteArrayView ListStore::anyCell(const StoredRow &r, int column) const
{
    if (column < 0 || column >= m_columnCount)
        return {};
    const char *base = lineStart(r);
    quint32 begin = 0;
    quint32 end = 0;
    if (r.isEdited()) {
        const PoolRow &p = m_pool[r.start];
        const int fields = int(p.bounds.size()) + 1;
        if (column >= fields)
            return {};
        begin = column == 0 ? 0 : p.bounds[size_t(column - 1)];
        // The start of field k + 1 is bounds[k], so a field ends one byte before the next start,
        // at the comma. The last one ends at valueEnd, where the surplus begins.
        end = column == fields - 1 ? p.valueEnd : p.bounds[size_t(column)] - 1;
    } else {
        begin = scannedStart(base, r, column, m_columnCount);
        if (begin == Missing)
            return {};
        end = scannedEnd(base, r, column, begin);
    }
    // An empty field and one the line does not reach both give a view without data, so its pointer
    // tells no position.
    if (begin >= end)
        return {};
    return QByteArrayView(base + begin, qsizetype(end - begin));
}

// What the line holds after its last column, comma included: with 3 columns, "1,2,3,4" gives ",4".
// It is empty when the line ends with that column or before it.
QByteArrayView ListStore::surplusOf(const StoredRow &r) const
{
    const char *base = lineStart(r);
    quint32 begin = r.length;
    if (r.isEdited()) {
        begin = m_pool[r.start].valueEnd;
    } else {
        const int last = m_columnCount - 1;
        const quint32 lastStart = scannedStart(base, r, last, m_columnCount);
        if (lastStart != Missing)
            begin = scannedEnd(base, r, last, lastStart);
    }
    return QByteArrayView(base + begin, qsizetype(r.length - begin));
}

QByteArrayView ListStore::surplus(qsizetype row) const
{
    return surplusOf(rowAt(row));
}

QByteArrayView ListStore::line(qsizetype row) const
{
    const StoredRow &r = rowAt(row);
    return QByteArrayView(lineStart(r), qsizetype(r.length));
}

// Lead, line and line end lie side by side in the file, so one view covers all three.
QByteArrayView ListStore::bytesAsRead(qsizetype row) const
{
    const StoredRow &r = rowAt(row);
    // Known from the row alone: reading the byte after its line would cost a cache miss a
    // row on a save.
    if (r.inPool() || r.isCutShort())
        return {};
    const qsizetype size = qsizetype(r.lead + r.length) + lineEndBytes(r.lineEnd).size();
    return QByteArrayView(m_file).sliced(qsizetype(r.start - r.lead), size);
}

QByteArrayView ListStore::leadOf(const StoredRow &r) const
{
    // A pooled row has its lead in the pool entry, and its own lead count is 0.
    if (r.inPool())
        return m_pool[r.start].lead;
    return QByteArrayView(m_file.constData() + r.start - r.lead, qsizetype(r.lead));
}

QByteArrayView ListStore::lead(qsizetype row) const
{
    return leadOf(rowAt(row));
}

QList<QByteArrayView> ListStore::fields(qsizetype row) const
{
    const int fields = fieldCount(rowAt(row));
    QList<QByteArrayView> views;
    views.reserve(fields);
    for (int k = 0; k < fields; ++k)
        views.append(cell(row, k));
    return views;
}

StoredRow ListStore::pooled(PoolRow &&poolRow, const StoredRow &like)
{
    Q_ASSERT(m_pool.size() + m_detached.size() < std::numeric_limits<quint32>::max());
    StoredRow row = like;
    // Detached entries are numbered as if they already followed the pool: with 100 in m_pool and 3
    // in m_detached the next gets 103, its place once endDetachedRows(true) has appended them.
    // Until then m_pool has no such entry, so the row must not be read through it.
    row.start = quint32(m_pool.size() + m_detached.size());
    row.length = quint32(poolRow.line.size());
    row.lead = 0;
    row.flags |= StoredRow::InPool;
    (m_detaching ? m_detached : m_pool).push_back(std::move(poolRow));
    return row;
}

void ListStore::beginDetachedRows()
{
    m_detached.clear();
    m_detaching = true;
}

// Without keep the entries are dropped, and rows built since beginDetachedRows must not be used,
// as their indexes point past the pool.
void ListStore::endDetachedRows(bool keep)
{
    m_detaching = false;
    if (keep) {
        std::move(m_detached.begin(), m_detached.end(), std::back_inserter(m_pool));
    }
    m_detached = {};
}

namespace {

// A line of the fields joined by commas, and where each field after the first starts.
void joinFields(const QList<QByteArrayView> &fields, QByteArray &line, std::vector<quint32> &bounds)
{
    qsizetype size = qMax<qsizetype>(fields.size() - 1, 0);
    for (const QByteArrayView field : fields)
        size += field.size();
    line.reserve(size);
    bounds.reserve(size_t(qMax<qsizetype>(fields.size() - 1, 0)));
    // The fields "10", "Orc" and "5" give the line "10,Orc,5" and the bounds 3 and 7. No fields
    // give an empty line without bounds.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line.append(FieldScan::Separator);
            bounds.push_back(quint32(line.size()));
        }
        line.append(fields[i]);
    }
}

} // namespace

StoredRow ListStore::newRow(const QList<QByteArrayView> &fields)
{
    PoolRow poolRow;
    joinFields(fields, poolRow.line, poolRow.bounds);
    poolRow.valueEnd = quint32(poolRow.line.size());
    StoredRow like;
    like.lineEnd = m_lineEnd;
    like.flags = StoredRow::Edited;
    return pooled(std::move(poolRow), like);
}

StoredRow ListStore::rowWithFields(qsizetype row, const QList<QByteArrayView> &fields)
{
    // The views may point into the row itself: the new row is built before anything moves.
    PoolRow poolRow;
    poolRow.lead = lead(row).toByteArray();
    joinFields(fields, poolRow.line, poolRow.bounds);
    // Taken before the surplus is appended, because it marks where the surplus begins.
    poolRow.valueEnd = quint32(poolRow.line.size());
    poolRow.line.append(surplus(row));
    StoredRow like = rowAt(row);
    // Assigned, not added: the flags of the old row do not carry over to the rebuilt line. InPool
    // is set by pooled().
    like.flags = StoredRow::Edited;
    return pooled(std::move(poolRow), like);
}

StoredRow ListStore::withLead(const StoredRow &row, const QByteArray &lead)
{
    PoolRow poolRow;
    poolRow.lead = lead;
    poolRow.line = QByteArray(lineStart(row), row.length);
    // Other rows have no bounds; they are still scanned, with the field starts and flags that
    // pooled() copies from the row.
    if (row.isEdited()) {
        poolRow.bounds = m_pool[row.start].bounds;
        poolRow.valueEnd = m_pool[row.start].valueEnd;
    }
    return pooled(std::move(poolRow), row);
}

// Only builds the new row and the edit; the list shows it after apply().
RowEdit ListStore::replacement(qsizetype row, const QList<QByteArrayView> &cells)
{
    const StoredRow replaced = rowWithFields(row, cells);
    return RowEdit::ofSplice(row - 1, {storedRow(row)}, {replaced});
}

RowEdit ListStore::removal(QList<qsizetype> rows)
{
    // Sorted and without duplicates, neighbours form runs: 5, 2, 3, 3 becomes 2-3 and 5, one
    // splice each. The splices thus come out in rising order, as applySplices needs.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<RowEdit::Splice> splices;
    std::optional<QByteArray> tail;
    for (qsizetype i = 0; i < rows.size();) {
        const qsizetype first = rows[i];
        qsizetype last = first;
        while (i + 1 < rows.size() && rows[i + 1] == last + 1)
            last = rows[++i];
        ++i;
        Q_ASSERT(first >= 1 && last <= count());
        RowEdit::Splice splice;
        splice.at = first - 1;
        QByteArray leads;
        for (qsizetype row = first; row <= last; ++row) {
            splice.removed.push_back(storedRow(row));
            leads += lead(row);
        }
        // The comments and empty lines before a removed record stay in their place.
        if (!leads.isEmpty()) {
            if (last == count()) {
                // No row follows to carry the leads, so they go before the list's tail. Only the
                // last run can get here.
                tail = leads + m_tail;
            } else {
                // The row after the run is not being removed itself, or the run would include it.
                // It is taken out and put back with the leads before its own, so removing rows 2-3
                // may replace rows 2-4 by one row.
                splice.removed.push_back(storedRow(last + 1));
                splice.inserted.push_back(withLead(storedRow(last + 1), leads + lead(last + 1).toByteArray()));
            }
        }
        splices.push_back(std::move(splice));
    }
    return RowEdit::ofSplices(std::move(splices), std::move(tail));
}

void ListStore::apply(RowEdit &edit)
{
    // Made before anything is applied, since applying turns the edit into its reverse.
    const RowMap map = edit.map(count());
    Q_EMIT aboutToEdit(map);
    if (!edit.m_order.empty())
        applyOrder(edit);
    else
        applySplices(edit);
    // Swapped, so the edit keeps the old tail for the way back.
    if (edit.m_tail)
        std::swap(*edit.m_tail, m_tail);
    Q_EMIT edited(map);
    // The rows a run kept have new cells, as after setFields.
    qsizetype shift = 0;
    for (const RowMap::Run &run : map.runs()) {
        const qsizetype kept = qMin(run.removed, run.inserted);
        // The kept rows are the last of those inserted, and shift carries the run to the new
        // numbering. A run at 1 with 3 removed and 1 inserted, as removal() makes, keeps one row
        // and reports row 2.
        const qsizetype first = run.at + shift + (run.inserted - kept) + 1;
        if (kept > 0)
            Q_EMIT rowsChanged(first, first + kept - 1);
        shift += run.inserted - run.removed;
    }
}

void ListStore::applySplices(RowEdit &edit)
{
    std::vector<RowEdit::Splice> &splices = edit.m_splices;
    const bool replacesOnly = std::all_of(
        splices.begin(), splices.end(), [](const RowEdit::Splice &s) { return s.removed.size() == s.inserted.size(); });
    qsizetype shift = 0;
    if (replacesOnly || splices.size() == 1) {
        // In place: one run moves the rows after it once, replacements move nothing.
        for (RowEdit::Splice &splice : splices) {
            const auto at = m_rows.begin() + splice.at + shift;
            const auto removedEnd = at + qsizetype(splice.removed.size());
            std::vector<StoredRow> taken(at, removedEnd);
            // The rows both sides have are overwritten in place, so only the difference in size
            // moves the rows behind.
            const auto common = qsizetype(qMin(splice.removed.size(), splice.inserted.size()));
            std::copy(splice.inserted.begin(), splice.inserted.begin() + common, at);
            if (splice.inserted.size() > splice.removed.size())
                m_rows.insert(removedEnd, splice.inserted.begin() + common, splice.inserted.end());
            else
                m_rows.erase(at + common, removedEnd);
            splice.at += shift;
            shift += qsizetype(splice.inserted.size()) - qsizetype(splice.removed.size());
            splice.removed = std::move(splice.inserted);
            splice.inserted = std::move(taken);
        }
        return;
    }
    // Many runs: the rows are laid out anew in one pass.
    std::vector<StoredRow> rows;
    qsizetype newSize = count();
    for (const RowEdit::Splice &splice : splices)
        newSize += qsizetype(splice.inserted.size()) - qsizetype(splice.removed.size());
    rows.reserve(size_t(newSize));
    qsizetype from = 0;
    for (RowEdit::Splice &splice : splices) {
        // Copies the untouched rows since the last splice. Splices must be in rising order and not
        // overlap, or from would lie past splice.at.
        rows.insert(rows.end(), m_rows.begin() + from, m_rows.begin() + splice.at);
        const qsizetype newAt = qsizetype(rows.size());
        rows.insert(rows.end(), splice.inserted.begin(), splice.inserted.end());
        from = splice.at + qsizetype(splice.removed.size());
        std::vector<StoredRow> taken(m_rows.begin() + splice.at, m_rows.begin() + from);
        // The reverse edit starts from the new list, so it needs places there: removing places 0
        // and 5 leaves splices at 0 and 4.
        splice.at = newAt;
        splice.removed = std::move(splice.inserted);
        splice.inserted = std::move(taken);
    }
    rows.insert(rows.end(), m_rows.begin() + from, m_rows.end());
    m_rows.swap(rows);
}

void ListStore::applyOrder(RowEdit &edit)
{
    std::vector<quint32> &order = edit.m_order;
    Q_ASSERT(order.size() == m_rows.size());
    std::vector<StoredRow> rows(m_rows.size());
    std::vector<quint32> inverse(order.size());
    // Place i gets the row that was at order[i], so order must name each old place once. For A, B,
    // C the order 2, 0, 1 gives C, A, B; the inverse 1, 2, 0 brings back A, B, C.
    for (size_t i = 0; i < order.size(); ++i) {
        rows[i] = m_rows[order[i]];
        inverse[order[i]] = quint32(i);
    }
    m_rows.swap(rows);
    order.swap(inverse);
}

QString ListStore::cellText(qsizetype row, int column) const
{
    return m_codec.decode(cell(row, column));
}

void ListStore::setCodec(const TextCodec &codec)
{
    m_codec = codec;
    // The bytes stay as they are, but the text decoded from them may differ in every row.
    if (count() > 0)
        Q_EMIT rowsChanged(1, count());
}
