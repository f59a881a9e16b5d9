// The item loader against a plain split: every line that is not a comment, empty lines
// included, gives one row of exactly three cells, the first three comma-separated fields
// of the line; nothing after the third comma is kept. A file is refused exactly when it is
// in UTF-16 or UTF-32, with a message, and then the list stays empty; the page found is one
// of those the user can choose from and reads the whole file without an invalid sequence.

#include "fuzzsupport.h"

#include "item_db/itemloader.h"
#include "rows/liststore.h"

#include <QBuffer>

namespace {

constexpr const char *FileName = "item_db.txt";
constexpr int ItemColumns = 3;

QList<QList<QByteArray>> expectedRows(QByteArrayView file)
{
    QList<QList<QByteArray>> rows;
    for (QByteArrayView line : FuzzSupport::lines(file)) {
        if (FuzzSupport::isComment(line))
            continue;
        QList<QByteArray> cells = FuzzSupport::fields(line, ItemColumns);
        while (cells.size() < ItemColumns)
            cells.append(QByteArray());
        rows.append(cells);
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer;
    buffer.setData(file);
    FUZZ_CHECK(buffer.open(QIODevice::ReadOnly));
    ListStore list(ItemColumns);
    const DatabaseReader::LoadResult loaded = General::LoadItemDatabase(buffer, QString::fromLatin1(FileName), list);
    // Only a file in UTF-16 or UTF-32, where commas and line ends are not single bytes, is
    // refused, and every such file is.
    FUZZ_CHECK_SAID(loaded.ok == !FuzzSupport::isWideTextFile(file), loaded.error);
    if (!loaded.ok) {
        FUZZ_CHECK_SAID(loaded.error.contains(QLatin1String(FileName)), loaded.error);
        FUZZ_CHECK(list.count() == 0);
        return 0;
    }
    FUZZ_CHECK(loaded.error.isEmpty() && loaded.size == file.size());
    FUZZ_CHECK_SAID(FuzzSupport::isOffered(list.codec()), list.codec().name());
    FUZZ_CHECK_SAID(FuzzSupport::decodesWithoutError(file, list.codec()), list.codec().name());

    const QList<QList<QByteArray>> rows = expectedRows(file);
    FUZZ_CHECK(loaded.count == rows.size() && list.count() == rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const qsizetype n = r + 1;
        FUZZ_CHECK(list.subItemCount(n) == ItemColumns - 1);
        for (int c = 0; c < ItemColumns; ++c)
            FUZZ_CHECK(list.cell(n, c) == rows[r][c]);
        FUZZ_CHECK(list.cell(n, ItemColumns).isEmpty());
        FUZZ_CHECK(list.surplus(n).isEmpty());
    }
    return 0;
}
