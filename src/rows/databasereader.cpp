/*
 * Turns the bytes of a file into rows of a list. A failed read or code page detection returns
 * before the list is touched; otherwise the bytes move into a block of rows, filled line by line
 * through addLine, which joins the list last.
 */
#include "rows/databasereader.h"

#include "codepages/codepage.h"
#include "files/general.h"
#include "files/linereader.h"
#include "rows/liststore.h"

#include <limits>

namespace DatabaseReader {

LoadResult read(TextFile::ReadResult read, const QString &fileName, ListStore &list, const QString &encodingName,
                AddLine addLine)
{
    if (!read.ok)
        return failed<LoadResult>(read);
    const CodePage::Detection detected = CodePage::detect(read.bytes, fileName, encodingName);
    if (!detected.ok)
        return failed<LoadResult>(detected);
    LoadResult result;
    // Rows keep 32-bit offsets into their line; the read stops at that size.
    static_assert(TextFile::MaxSize <= std::numeric_limits<quint32>::max());
    result.size = read.bytes.size();
    RowBlock rows(std::move(read.bytes), list.columnCount());
    LineReader::forEachLine(rows.bytes(),
                            [&rows, addLine](qsizetype begin, qsizetype end) { addLine(rows, begin, end); });
    result.count = rows.count();
    result.stamp = read.stamp;
    // Set before add(), whose rowsAppended may make listeners decode the new rows at once.
    list.setCodec(detected.codec);
    list.add(std::move(rows));
    result.ok = true;
    return result;
}

} // namespace DatabaseReader
