#include "rows/rowblock.h"

#include "rows/fieldscan.h"

#include <cstring>
#include <limits>

namespace {

// The file's first line end, found where its first CR or LF stands. LF first: in the
// usual LF file a CR is then looked for only before it, not through the whole file.
LineEnd firstLineEnd(QByteArrayView bytes)
{
    const char *data = bytes.data();
    const auto *lf = static_cast<const char *>(std::memchr(data, '\n', size_t(bytes.size())));
    const qsizetype scan = lf ? lf - data : bytes.size();
    const auto *cr = static_cast<const char *>(std::memchr(data, '\r', size_t(scan)));
    if (cr)
        return lineEndAt(bytes.sliced(cr - data));
    if (lf)
        return LineEnd::Lf;
    return LineEnd::CrLf;
}

} // namespace

RowBlock::RowBlock(QByteArray bytes, int maxFields)
    : m_bytes(std::move(bytes))
    , m_maxFields(maxFields)
    , m_lineEnd(firstLineEnd(m_bytes))
{
    // Room for the rows of lines of 64 bytes and more, so that growing never copies them;
    // what a file of longer lines leaves unused is never touched.
    m_rows.reserve(size_t(m_bytes.size() / 64 + 1));
}

void RowBlock::addLine(qsizetype begin, qsizetype end, bool keepSurplus, bool padded)
{
    Q_ASSERT(begin >= m_restStart && end <= m_bytes.size());
    Q_ASSERT(m_bytes.size() <= qsizetype(std::numeric_limits<quint32>::max()));
    const char *base = m_bytes.constData() + begin;
    const char *lineEnd = m_bytes.constData() + end;
    // Filled where it stays: a row put together apart and then copied costs more than
    // finding its fields.
    StoredRow &row = m_rows.emplace_back();
    row.start = quint32(begin);
    row.length = quint32(end - begin);
    row.lead = quint32(begin - m_restStart);
    row.lineEnd = lineEndAt(QByteArrayView(lineEnd, m_bytes.constData() + m_bytes.size()));
    row.flags = padded ? StoredRow::Padded : 0;
    const char *pos = base;
    int field = 1;
    for (; field < m_maxFields; ++field) {
        if (keepSurplus && field > int(row.head.size()))
            break; // the rest is found when asked for
        const char *comma = FieldScan::findSeparator(pos, lineEnd);
        if (!comma)
            break;
        pos = comma + 1;
        if (field <= int(row.head.size())) {
            const qsizetype offset = pos - base;
            row.head[size_t(field - 1)] = offset < StoredRow::Far ? quint16(offset) : StoredRow::Far;
        }
    }
    // Without the surplus the row ends where its last field does.
    if (!keepSurplus && field == m_maxFields) {
        const char *comma = FieldScan::findSeparator(pos, lineEnd);
        if (comma) {
            row.length = quint32(comma - base);
            row.flags |= StoredRow::CutShort;
        }
    }
    m_restStart = end + lineEndBytes(row.lineEnd).size();
}
