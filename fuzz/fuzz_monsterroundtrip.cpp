// The monster loader and writer as a pair: whatever a file holds, loading it gives the
// rows a plain split of its lines gives; a few edits of sub-items change exactly those
// cells; saving gives back the file byte for byte but for the edited rows, which are
// written from their fields with their own line ends; loading the saved bytes gives the
// same rows again; and saving those gives the same bytes. A file is refused exactly when
// no code page is named and it is in UTF-16 or UTF-32, with a message, and then the list
// stays empty; a page found is one of those the user can choose from and reads the whole
// file without an invalid sequence.
//
// The input is the file, except its last byte or bytes, which choose the code page and up
// to three edits. Edits stay off column 0 (the editor never changes the ID) and put no
// comma or line end in a cell: the writer writes a cell as it is, so a typed comma is
// meant to split it on the next load.

#include "fuzzsupport.h"
#include "monsterfile.h"

#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "rows/liststore.h"
#include "support/storeedits.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using MonsterFile::FileName;
using MonsterFile::load;
using MonsterFile::save;

// An empty name lets the loader find the code page; the last name is unknown.
constexpr const char *Encodings[] = {"", "", "", "", "windows-31j", "windows-1252", "UTF-8", "no-such-code-page"};

using Row = FuzzSupport::Record;

struct Edit {
    quint16 row;
    quint8 column;
    quint8 length;
    quint16 offset;
};

QList<Row> expectedRows(QByteArrayView file)
{
    QList<Row> rows;
    for (QByteArrayView line : FuzzSupport::lines(file)) {
        if (line.isEmpty() || FuzzSupport::isComment(line))
            continue;
        Row row;
        row.fields = FuzzSupport::fields(line, MonsterFields::Count, &row.surplus);
        rows.append(row);
    }
    return rows;
}

void checkRows(const ListStore &list, const QList<Row> &rows)
{
    FUZZ_CHECK(list.count() == rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const Row &row = rows[r];
        const qsizetype n = r + 1;
        FUZZ_CHECK(list.subItemCount(n) == row.fields.size() - 1);
        for (int c = 0; c < MonsterFields::Count + 1; ++c)
            FUZZ_CHECK(list.cell(n, c) == (c < row.fields.size() ? QByteArrayView(row.fields[c]) : QByteArrayView()));
        FUZZ_CHECK(list.surplus(n) == row.surplus);
    }
}

// A cell value taken from the file itself, with the bytes that would split it replaced.
QByteArray editValue(QByteArrayView file, const Edit &edit)
{
    if (file.isEmpty())
        return {};
    const qsizetype from = edit.offset % file.size();
    QByteArray value = file.sliced(from, qMin<qsizetype>(edit.length % 24, file.size() - from)).toByteArray();
    for (char &c : value)
        if (c == ',' || c == '\r' || c == '\n')
            c = '_';
    return value;
}

void applyEdit(ListStore &list, QList<Row> &rows, QByteArrayView file, const Edit &edit)
{
    if (rows.isEmpty())
        return;
    const qsizetype r = edit.row % rows.size();
    const int column = 1 + edit.column % (MonsterFields::Count - 1);
    const QByteArray value = editValue(file, edit);
    StoreEdits::setCell(list, r + 1, column, value);
    QList<QByteArray> &fields = rows[r].fields;
    while (fields.size() <= column)
        fields.append(QByteArray());
    fields[column] = value;
    rows[r].edited = true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const quint8 plan = input.ConsumeIntegral<quint8>();
    const QString encoding = QString::fromLatin1(Encodings[plan % std::size(Encodings)]);
    QList<Edit> edits;
    for (int i = 0; i < (plan >> 3) % 4; ++i)
        edits.append({input.ConsumeIntegral<quint16>(), input.ConsumeIntegral<quint8>(),
                      input.ConsumeIntegral<quint8>(), input.ConsumeIntegral<quint16>()});
    const std::vector<char> rest = input.ConsumeRemainingBytes<char>();
    const QByteArray file(rest.data(), qsizetype(rest.size()));

    ListStore list(MonsterFields::Count);
    const DatabaseReader::LoadResult loaded = load(file, list, encoding);
    if (encoding == QLatin1String("no-such-code-page")) {
        FUZZ_CHECK(!loaded.ok && loaded.error.contains(QLatin1String(FileName)) && list.count() == 0);
        return 0;
    }
    // Only a file found to be in UTF-16 or UTF-32, where commas and line ends are not
    // single bytes, is refused, and every such file is; never one in a named 8-bit page.
    FUZZ_CHECK_SAID(loaded.ok == (!encoding.isEmpty() || !FuzzSupport::isWideTextFile(file)), loaded.error);
    if (!loaded.ok) {
        FUZZ_CHECK_SAID(loaded.error.contains(QLatin1String("UTF-16"))
                            || loaded.error.contains(QLatin1String("UTF-32")),
                        loaded.error);
        FUZZ_CHECK(loaded.error.contains(QLatin1String(FileName)) && list.count() == 0);
        return 0;
    }
    FUZZ_CHECK(loaded.error.isEmpty());
    // A page found is one the user could have chosen, and one that reads the whole file.
    FUZZ_CHECK_SAID(!encoding.isEmpty() || FuzzSupport::isOffered(list.codec()), list.codec().name());
    FUZZ_CHECK_SAID(!encoding.isEmpty() || FuzzSupport::decodesWithoutError(file, list.codec()), list.codec().name());
    FUZZ_CHECK(loaded.size == file.size());
    QList<Row> rows = expectedRows(file);
    FUZZ_CHECK(loaded.count == rows.size());
    checkRows(list, rows);

    for (const Edit &edit : edits)
        applyEdit(list, rows, file, edit);
    checkRows(list, rows);

    const QByteArray saved = save(list);
    FUZZ_CHECK(saved == FuzzSupport::withEditedRecords(file, rows));

    // An edited row without sub-items is written with one comma, so it comes back with
    // one, empty.
    for (Row &row : rows)
        if (row.edited && row.fields.size() == 1)
            row.fields.append(QByteArray());
    ListStore again(MonsterFields::Count);
    // A file the program saved loads again, whatever its code page was taken for; but for
    // one whose edits gave it the zero bytes of UTF-16 or UTF-32 across the file (a byte
    // order mark at its first record it keeps, as it was).
    const DatabaseReader::LoadResult reloaded = load(saved, again, encoding);
    if (!reloaded.ok && encoding.isEmpty() && !FuzzSupport::startsWithOrderMark(saved)
        && FuzzSupport::isWideTextFile(saved))
        return 0;
    FUZZ_CHECK_SAID(reloaded.ok && reloaded.count == rows.size(), reloaded.error);
    checkRows(again, rows);
    FUZZ_CHECK(save(again) == saved);
    return 0;
}
