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

class KeyedRows
{
public:
    KeyedRows(const ListStore &list, int column)
        : m_list(list)
        , m_column(column)
        , m_plainBytes(list.codec().isAsciiCompatible())
    {
        const qsizetype count = list.count();
        m_keys.reserve(size_t(count));
        for (qsizetype row = 1; row <= count; ++row)
            m_keys.push_back(keyOf(row));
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
        m_texts.push_back(m_list.codec().decode(cell));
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
    const bool m_plainBytes;
    std::vector<Key> m_keys;
    mutable std::vector<QString> m_texts;
};

} // namespace

std::vector<quint32> sortedOrder(const ListStore &list, int column, Qt::SortOrder order)
{
    KeyedRows keyed(list, column);
    std::vector<Key> &keys = keyed.keys();
    const auto less = [&keyed](const Key &a, const Key &b) { return keyed.less(a, b); };
    if (order == Qt::AscendingOrder)
        std::stable_sort(keys.begin(), keys.end(), less);
    else
        std::stable_sort(keys.begin(), keys.end(), [&less](const Key &a, const Key &b) { return less(b, a); });
    std::vector<quint32> rows(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        rows[i] = keys[i].row;
    return rows;
}
