#include "rows/rowsort.h"

#include "rows/liststore.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

std::optional<qint64> wholeNumber(QByteArrayView cell)
{
    const char *begin = cell.data();
    const char *end = begin + cell.size();
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    if (begin < end && *begin == '+')
        ++begin;
    qint64 value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

namespace {

// Small, so that the sort's many comparisons stay in the cache, and sorted itself rather
// than the rows' numbers: a number, or the first characters of a text, which settle most
// comparisons without reading the cells.
struct Key {
    quint64 order; // the number, biased to compare unsigned; or the text's prefix
    quint32 row;
    quint32 text; // Number, Plain, or the index of the decoded text
};
static_assert(sizeof(Key) == 16);

constexpr quint32 Number = 0xffffffff;
constexpr quint32 Plain = 0xfffffffe; // bytes that are their ASCII characters in the page

constexpr int PrefixLength = 8;

quint64 numberOrder(qint64 value)
{
    return quint64(value) ^ (quint64(1) << 63);
}

// Up to eight characters, one byte each, in the order QString compares them: an ASCII
// character as itself, a character beyond ASCII as 0xff, after which the prefix ends. Two
// texts whose prefixes differ compare as the prefixes do; equal prefixes say nothing.
template<typename Unit>
quint64 prefixOf(const Unit *units, qsizetype size)
{
    quint64 prefix = 0;
    for (int i = 0; i < PrefixLength; ++i) {
        const quint32 unit = i < size ? quint32(units[i]) : 0;
        prefix = prefix << 8 | (unit < 0x80 ? unit : 0xff);
        if (unit >= 0x80) {
            prefix <<= 8 * (PrefixLength - 1 - i);
            break;
        }
    }
    return prefix;
}

bool isPlain(QByteArrayView cell)
{
    for (const char c : cell) {
        const auto byte = quint8(c);
        if ((byte < 0x20 || byte >= 0x7f) && byte != '\t' && byte != '\r' && byte != '\n')
            return false;
    }
    return true;
}

// Steps between two looks at the progress: a few milliseconds of work.
constexpr qsizetype Step = 1 << 16;

class KeyedRows
{
public:
    // Decodes through the codec, which no other thread may use meanwhile.
    KeyedRows(const ListStore &list, int column, const TextCodec &codec)
        : m_list(list)
        , m_column(column)
        , m_codec(codec)
        , m_plainBytes(codec.isAsciiCompatible())
    {
    }

    // False when cancelled.
    bool makeKeys(Progress *progress, qint64 total)
    {
        const qsizetype count = m_list.count();
        m_keys.reserve(size_t(count));
        for (qsizetype row = 1; row <= count; ++row) {
            if (progress && row % Step == 0) {
                if (progress->isCancelled())
                    return false;
                progress->advance(row, total);
            }
            m_keys.push_back(keyOf(row));
        }
        return true;
    }

    bool less(const Key &x, const Key &y) const
    {
        const bool xNumber = x.text == Number, yNumber = y.text == Number;
        if (xNumber != yNumber)
            return xNumber;
        if (x.order != y.order)
            return x.order < y.order;
        return !xNumber && textLess(x, y);
    }

    std::vector<Key> &keys() { return m_keys; }

private:
    Key keyOf(qsizetype row) const
    {
        const QByteArrayView cell = m_list.cell(row, m_column);
        const auto index = quint32(row - 1);
        if (const std::optional<qint64> number = wholeNumber(cell))
            return {numberOrder(*number), index, Number};
        if (m_plainBytes && isPlain(cell))
            return {prefixOf(reinterpret_cast<const quint8 *>(cell.data()), cell.size()), index, Plain};
        m_texts.push_back(m_codec.decode(cell));
        const QString &text = m_texts.back();
        return {prefixOf(text.utf16(), text.size()), index, quint32(m_texts.size() - 1)};
    }

    // The whole texts, for two keys of the same prefix.
    bool textLess(const Key &x, const Key &y) const
    {
        if (x.text == Plain && y.text == Plain) {
            const QByteArrayView a = m_list.cell(x.row + 1, m_column), b = m_list.cell(y.row + 1, m_column);
            return std::string_view(a.data(), size_t(a.size())) < std::string_view(b.data(), size_t(b.size()));
        }
        return textOf(x) < textOf(y);
    }

    QString textOf(const Key &key) const
    {
        if (key.text != Plain)
            return m_texts[key.text];
        return QString::fromLatin1(m_list.cell(key.row + 1, m_column));
    }

    const ListStore &m_list;
    const int m_column;
    const TextCodec &m_codec;
    const bool m_plainBytes;
    std::vector<Key> m_keys;
    mutable std::vector<QString> m_texts;
};

// A stable merge sort in steps: blocks sorted apart, then merged in passes, the progress
// told and a cancel heeded between steps. False when cancelled.
template<typename Less>
bool sortKeys(std::vector<Key> &keys, Less less, Progress *progress, qint64 done, qint64 total)
{
    const size_t count = keys.size();
    const auto tell = [&](size_t steps) {
        done += qint64(steps);
        if (!progress)
            return true;
        progress->advance(done, total);
        return !progress->isCancelled();
    };
    for (size_t begin = 0; begin < count; begin += size_t(Step)) {
        const size_t end = std::min(count, begin + size_t(Step));
        std::stable_sort(keys.begin() + qsizetype(begin), keys.begin() + qsizetype(end), less);
        if (!tell(end - begin))
            return false;
    }
    std::vector<Key> merged(count);
    for (size_t width = size_t(Step); width < count; width *= 2) {
        for (size_t begin = 0; begin < count; begin += 2 * width) {
            const auto from = keys.begin() + qsizetype(begin);
            const auto middle = keys.begin() + qsizetype(std::min(count, begin + width));
            const auto end = keys.begin() + qsizetype(std::min(count, begin + 2 * width));
            std::merge(from, middle, middle, end, merged.begin() + qsizetype(begin), less);
            if (!tell(size_t(end - from)))
                return false;
        }
        keys.swap(merged);
    }
    return true;
}

int mergePasses(qsizetype count)
{
    int passes = 0;
    for (qsizetype width = Step; width < count; width *= 2)
        ++passes;
    return passes;
}

std::optional<std::vector<quint32>> sortWith(const ListStore &list, int column, Qt::SortOrder order,
                                             const TextCodec &codec, Progress *progress)
{
    KeyedRows keyed(list, column, codec);
    // Keys, blocks, then each merge pass: one step a row each.
    const qint64 total = qint64(list.count()) * (2 + mergePasses(list.count()));
    if (!keyed.makeKeys(progress, total))
        return std::nullopt;
    std::vector<Key> &keys = keyed.keys();
    const auto ascending = [&keyed](const Key &a, const Key &b) { return keyed.less(a, b); };
    const auto descending = [&keyed](const Key &a, const Key &b) { return keyed.less(b, a); };
    const bool sorted = order == Qt::AscendingOrder ? sortKeys(keys, ascending, progress, list.count(), total)
                                                    : sortKeys(keys, descending, progress, list.count(), total);
    if (!sorted)
        return std::nullopt;
    std::vector<quint32> rows(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        rows[i] = keys[i].row;
    return rows;
}

} // namespace

std::vector<quint32> sortedOrder(const ListStore &list, int column, Qt::SortOrder order)
{
    return *sortWith(list, column, order, list.codec(), nullptr);
}

std::optional<std::vector<quint32>> sortedOrder(const ListStore &list, int column, Qt::SortOrder order,
                                                Progress &progress)
{
    // The list's codec keeps state while it decodes: this thread needs one of its own.
    const TextCodec codec = TextCodec::forName(list.codec().name());
    return sortWith(list, column, order, codec.isValid() ? codec : TextCodec(), &progress);
}
