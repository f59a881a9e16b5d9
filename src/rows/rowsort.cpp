#include "rows/rowsort.h"

#include "rows/liststore.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <optional>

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

// Small, so that the sort's many comparisons stay in the cache: a number, or where the
// cell's text stands among the texts.
struct Key {
    qint64 value; // the number, or the index of the text
    bool isNumber;
};

} // namespace

std::vector<quint32> sortedOrder(const ListStore &list, int column, Qt::SortOrder order)
{
    const qsizetype count = list.count();
    std::vector<Key> keys;
    keys.reserve(size_t(count));
    std::vector<QString> texts;
    for (qsizetype row = 1; row <= count; ++row) {
        const QByteArrayView cell = list.cell(row, column);
        if (const std::optional<qint64> number = wholeNumber(cell)) {
            keys.push_back({*number, true});
        } else {
            keys.push_back({qint64(texts.size()), false});
            texts.push_back(list.codec().decode(cell));
        }
    }
    const auto less = [&keys, &texts](quint32 a, quint32 b) {
        const Key &x = keys[a];
        const Key &y = keys[b];
        if (x.isNumber != y.isNumber)
            return x.isNumber;
        return x.isNumber ? x.value < y.value : texts[size_t(x.value)] < texts[size_t(y.value)];
    };
    std::vector<quint32> rows(static_cast<size_t>(count));
    std::iota(rows.begin(), rows.end(), 0u);
    if (order == Qt::AscendingOrder)
        std::stable_sort(rows.begin(), rows.end(), less);
    else
        std::stable_sort(rows.begin(), rows.end(), [&less](quint32 a, quint32 b) { return less(b, a); });
    return rows;
}
