// The editor's path from a box to the file: load a file, change the text of a few boxes of
// a few monsters as a user types (characters the code page cannot hold included), run
// Okay's rules, save and load again. Every byte the edits did not touch comes back as it
// was: the lines of other rows, every comment and empty line in its place, and in an
// edited field the bytes of its unchanged beginning and end. An Okay that would store a
// comma, a line break or a character the code page lacks writes nothing.
//
// The input is the file, except its first bytes, which choose the code page and the edits.
// The code page is any of those a file may be read in, or one that must be refused.

#include "fuzzsupport.h"
#include "monsterfile.h"

#include "editor/fieldedit.h"
#include "editor/okayrule.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "rows/liststore.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using MonsterFile::FileName;
using MonsterFile::load;
using MonsterFile::save;

// An empty name lets the loader find the code page; then every page the user is offered
// and other 8-bit pages a configuration may name.
constexpr const char *Accepted[] = {"",
                                    "UTF-8",
                                    "windows-31j",
                                    "EUC-JP",
                                    "GBK",
                                    "GB18030",
                                    "Big5",
                                    "EUC-KR",
                                    "windows-1252",
                                    "windows-1250",
                                    "windows-1251",
                                    "windows-1253",
                                    "windows-1254",
                                    "windows-1255",
                                    "windows-1256",
                                    "windows-1257",
                                    "windows-1258",
                                    "ISO-8859-5",
                                    "KOI8-R",
                                    "IBM437",
                                    "Big5-HKSCS",
                                    "EUC-TW",
                                    "TIS-620",
                                    "windows-874"};
// Pages in which a comma or a line end can be a byte of another character, or a byte
// reads otherwise after what came before: a file is never loaded in them.
constexpr const char *Refused[] = {"ISO-2022-JP", "ISO-2022-CN", "ISO-2022-KR", "SCSU",   "LMBCS-1",
                                   "HZ-GB-2312",  "BOCU-1",      "UTF-7",       "UTF-16", "UTF-32"};

// What a user may type: plain text, characters of the pages, ones no 8-bit page holds, the
// mark the box shows for bytes it cannot decode, and what Okay must refuse.
const char16_t *const Typed[] = {u"7", u"a", u" ",      u"PORING",     u"ポ", u"纊", u"亂",   u"é",   u"€",     u"한",
                                 u"Ж", u"ก", u"\u0500", u"\U0001F600", u",",  u"\n", u"\r\n", u"0,1", u"\uFFFD"};

using Record = FuzzSupport::Record;

using ListFiles::rowFields;

// How many characters of the old text the typed one begins with: every length is tried,
// from the longest down, as a whole.
qsizetype keptHead(QStringView before, QStringView typed)
{
    for (qsizetype length = qMin(before.size(), typed.size()); length > 0; --length)
        if (typed.startsWith(before.first(length)))
            return length;
    return 0;
}

// Where the end of the old text that the typed one ends with begins, among the characters
// after the kept head whose rest still fits in the typed text beside that head: every
// start is tried, from the earliest on.
qsizetype keptTailStart(QStringView before, QStringView typed, qsizetype head)
{
    for (qsizetype start = head; start < before.size(); ++start)
        if (before.size() - start <= typed.size() - head && typed.endsWith(before.sliced(start)))
            return start;
    return before.size();
}

// The bytes of an edited field keep those of what the user left at its beginning and end:
// those of the whole characters of the kept head, and of the kept tail, both at once.
// untouched is where the user's own edit began: the head reaches at least that far.
void checkKeptEnds(const FieldEdit::Shown &shown, const QString &typed, const QByteArray &bytes, qsizetype untouched)
{
    const QString &before = shown.text();
    const qsizetype head = keptHead(before, typed);
    const qsizetype tailStart = keptTailStart(before, typed, head);
    FUZZ_CHECK(head >= untouched);
    qsizetype headBytes = 0;
    qsizetype tailBytes = shown.bytes.size();
    for (const TextCodec::Cut &cut : shown.decoded.cuts) {
        if (cut.characters <= head)
            headBytes = qMax(headBytes, cut.bytes);
        if (cut.characters >= tailStart)
            tailBytes = qMin(tailBytes, cut.bytes);
    }
    FUZZ_CHECK(bytes.startsWith(shown.bytes.first(headBytes)));
    FUZZ_CHECK(bytes.endsWith(shown.bytes.sliced(tailBytes)));
    FUZZ_CHECK(headBytes + (shown.bytes.size() - tailBytes) <= bytes.size());
}

// One Okay of the editor on the row, with one box's text changed: the rules of the window,
// without the window. False when Okay refuses and writes nothing.
bool okay(ListStore &list, qsizetype row, int box, FuzzedDataProvider &input, Record &record)
{
    const TextCodec &codec = list.codec();
    const int pCount = qMin(list.subItemCount(row), MonsterFields::Count - 1);
    QList<FieldEdit::Shown> shown;
    QStringList texts;
    for (int k = 0; k < MonsterFields::Count; ++k) {
        shown.append(k <= pCount ? FieldEdit::show(list.cell(row, k), codec) : FieldEdit::Shown{});
        texts.append(shown.last().text());
    }
    QString &text = texts[box];
    const qsizetype at = text.isEmpty() ? 0 : input.ConsumeIntegralInRange<qsizetype>(0, text.size());
    const qsizetype cut = input.ConsumeIntegralInRange<qsizetype>(0, text.size() - at);
    QString inserted;
    for (int n = input.ConsumeIntegralInRange(0, 3); n > 0; --n)
        inserted += QString::fromUtf16(Typed[input.ConsumeIntegralInRange<size_t>(0, std::size(Typed) - 1)]);
    text.replace(at, cut, inserted);

    QList<QByteArray> bytes;
    for (int k = 0; k < MonsterFields::Count; ++k) {
        const FieldEdit::Encoded encoded = FieldEdit::encode(shown[k], texts[k], codec);
        if (encoded.refusal != FieldEdit::Refusal::None)
            return false;
        // What Okay writes can never split a record, whatever was typed.
        FUZZ_CHECK(!encoded.bytes.contains(',') && !encoded.bytes.contains('\r') && !encoded.bytes.contains('\n'));
        if (texts[k] == shown[k].text())
            FUZZ_CHECK(encoded.bytes == shown[k].bytes);
        else
            checkKeptEnds(shown[k], texts[k], encoded.bytes, at);
        FUZZ_CHECK(codec.decode(encoded.bytes) == texts[k]);
        bytes.append(encoded.bytes);
    }
    const QList<QByteArray> current = rowFields(list, row);
    const QList<QByteArray> fields = OkayRule::rowAfterOkay(current, bytes, OkayRule::writtenFieldCount(texts, pCount));
    if (fields == current)
        return true;
    RowEdit edit = list.replacement(row, QList<QByteArrayView>(fields.cbegin(), fields.cend()));
    list.apply(edit);
    record.fields = fields;
    record.edited = true;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const size_t page = input.ConsumeIntegralInRange<size_t>(0, std::size(Accepted) + std::size(Refused) - 1);
    const bool refused = page >= std::size(Accepted);
    const QString encoding = QString::fromLatin1(refused ? Refused[page - std::size(Accepted)] : Accepted[page]);
    const int editCount = input.ConsumeIntegralInRange(1, 4);
    struct Plan {
        quint16 row;
        quint8 box;
    };
    QList<Plan> plans;
    for (int i = 0; i < editCount; ++i)
        plans.append({input.ConsumeIntegral<quint16>(), input.ConsumeIntegral<quint8>()});
    const std::string rest = input.ConsumeRandomLengthString(32768);
    const QByteArray file(rest.data(), qsizetype(rest.size()));
    // The edits' own choices come after the file, from what is left.
    ListStore list(MonsterFields::Count);
    const DatabaseReader::LoadResult loaded = load(file, list, encoding);
    if (refused) {
        FUZZ_CHECK_SAID(!loaded.ok && loaded.error.contains(encoding) && list.count() == 0, loaded.error);
        return 0;
    }
    if (!loaded.ok || list.count() == 0)
        return 0;

    QList<Record> records;
    for (qsizetype row = 1; row <= list.count(); ++row) {
        Record record;
        record.fields = rowFields(list, row);
        record.surplus = list.surplus(row).toByteArray();
        records.append(record);
    }
    for (const Plan &plan : plans) {
        const qsizetype row = 1 + plan.row % list.count();
        const int box = plan.box % MonsterFields::Count;
        Record before = records[row - 1];
        if (!okay(list, row, box, input, records[row - 1]))
            FUZZ_CHECK(rowFields(list, row) == before.fields); // refused: nothing written
        FUZZ_CHECK(rowFields(list, row) == records[row - 1].fields);
    }

    const QByteArray saved = save(list);
    FUZZ_CHECK(saved == FuzzSupport::withEditedRecords(file, records));

    // Loaded again in the same code page: the same rows, and saved, the same bytes.
    ListStore again(MonsterFields::Count);
    const DatabaseReader::LoadResult reloaded = load(saved, again, list.codec().name());
    FUZZ_CHECK_SAID(reloaded.ok && again.count() == list.count(), reloaded.error);
    for (qsizetype row = 1; row <= again.count(); ++row) {
        QList<QByteArray> expected = records[row - 1].fields;
        // An edited row without sub-items is written with one comma: it comes back with one.
        if (records[row - 1].edited && expected.size() == 1)
            expected.append(QByteArray());
        FUZZ_CHECK(rowFields(again, row) == expected);
    }
    FUZZ_CHECK(save(again) == saved);
    return 0;
}
