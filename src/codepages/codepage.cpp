#include "codepages/codepage.h"

#include "codepages/fieldsafety.h"
#include "codepages/textplausibility.h"
#include "codepages/widetext.h"
#include "files/general.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <uchardet/uchardet.h>

#include <algorithm>
#include <cstring>

namespace CodePage {
namespace {

using Scripts = TextPlausibility::Scripts;

struct Page {
    const char *name;     // as the platform's converter knows it
    const char *label;    // as a list shows it
    Scripts scripts;      // what text in it is written in
    const char *uchardet; // what uchardet calls it, names separated by blanks
    bool singleByte;      // one byte, one character
};

constexpr Scripts Japanese{{QChar::Script_Han, QChar::Script_Hiragana, QChar::Script_Katakana}};
constexpr Scripts Chinese{{QChar::Script_Han}, QChar::Script_Bopomofo};
// Hanja stand among Hangul now and then, but seldom make a name on their own.
constexpr Scripts Korean{{QChar::Script_Hangul}, QChar::Script_Han};
constexpr Scripts Latin{{QChar::Script_Latin}};

// In the order a list shows them, which is also the order of preference between pages
// that read a file equally well. Each keeps fields apart (FieldSafety; a test holds them
// to it), so they need no probe at run time. UTF-8 is only ever taken for a file that is valid UTF-8.
// clang-format off
const Page Pages[] = {
    {"UTF-8", QT_TRANSLATE_NOOP("CodePage", "Unicode (UTF-8)"), {}, "", false},
    {"windows-31j", QT_TRANSLATE_NOOP("CodePage", "Japanese (Shift-JIS)"), Japanese, "SHIFT_JIS", false},
    {"EUC-JP", QT_TRANSLATE_NOOP("CodePage", "Japanese (EUC-JP)"), Japanese, "EUC-JP", false},
    // uchardet names the whole family after GB18030; GBK, first, is taken when both read a file.
    {"GBK", QT_TRANSLATE_NOOP("CodePage", "Chinese Simplified (GBK)"), Chinese, "GB18030", false},
    {"GB18030", QT_TRANSLATE_NOOP("CodePage", "Chinese Simplified (GB18030)"), Chinese, "GB18030", false},
    {"Big5", QT_TRANSLATE_NOOP("CodePage", "Chinese Traditional (Big5)"), Chinese, "BIG5", false},
    {"EUC-KR", QT_TRANSLATE_NOOP("CodePage", "Korean (EUC-KR)"), Korean, "EUC-KR UHC", false},
    {"windows-1252", QT_TRANSLATE_NOOP("CodePage", "Western European (windows-1252)"), Latin,
     "WINDOWS-1252 ISO-8859-1 ISO-8859-15", true},
    {"windows-1250", QT_TRANSLATE_NOOP("CodePage", "Central European (windows-1250)"), Latin,
     "WINDOWS-1250 ISO-8859-2", true},
    {"windows-1251", QT_TRANSLATE_NOOP("CodePage", "Cyrillic (windows-1251)"), {{QChar::Script_Cyrillic}},
     "WINDOWS-1251", true},
    {"windows-1253", QT_TRANSLATE_NOOP("CodePage", "Greek (windows-1253)"), {{QChar::Script_Greek}},
     "WINDOWS-1253 ISO-8859-7", true},
    {"windows-1254", QT_TRANSLATE_NOOP("CodePage", "Turkish (windows-1254)"), Latin, "WINDOWS-1254 ISO-8859-9", true},
    {"windows-1255", QT_TRANSLATE_NOOP("CodePage", "Hebrew (windows-1255)"), {{QChar::Script_Hebrew}},
     "WINDOWS-1255 ISO-8859-8", true},
    {"windows-1256", QT_TRANSLATE_NOOP("CodePage", "Arabic (windows-1256)"), {{QChar::Script_Arabic}},
     "WINDOWS-1256", true},
    {"windows-1257", QT_TRANSLATE_NOOP("CodePage", "Baltic (windows-1257)"), Latin, "WINDOWS-1257 ISO-8859-13", true},
    {"windows-1258", QT_TRANSLATE_NOOP("CodePage", "Vietnamese (windows-1258)"), Latin, "WINDOWS-1258", true},
};
// clang-format on

// What a page uchardet names adds to how plausible it reads. uchardet knows how often
// each letter and pair of letters comes in each language, and is right about long texts;
// on a few characters it guesses (a single Shift-JIS name among ASCII lines it takes for
// windows-1252). So its page wins among those that read about as plausibly, and loses to
// one that reads better by more than this.
constexpr double UchardetWeight = 0.4;

bool isFieldEnd(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

const char *findBeyondAscii(const char *from, const char *end)
{
    // Most of a database file is ASCII: 32 bytes a step while it lasts, then closer.
    for (; end - from >= 32; from += 32) {
        quint64 words[4];
        std::memcpy(words, from, sizeof words);
        if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ull)
            break;
    }
    for (; end - from >= 8; from += 8) {
        quint64 word;
        std::memcpy(&word, from, sizeof word);
        if (word & 0x8080808080808080ull)
            break;
    }
    while (from < end && static_cast<unsigned char>(*from) < 0x80)
        ++from;
    return from;
}

// The fields (the bytes between commas and line ends) that hold a byte beyond ASCII, each
// followed by LF. In every page of the list a character of several bytes starts with a
// byte beyond ASCII and holds no comma or line end, and ASCII reads the same in all of
// them, so a page decodes these fields without error exactly when it so decodes the file.
QByteArray fieldsBeyondAscii(QByteArrayView data)
{
    QByteArray fields;
    const char *const end = data.data() + data.size();
    for (const char *from = data.data();;) {
        const char *const beyond = findBeyondAscii(from, end);
        if (beyond == end)
            return fields;
        const char *start = beyond;
        while (start > from && !isFieldEnd(start[-1]))
            --start;
        const char *stop = beyond;
        while (stop < end && !isFieldEnd(*stop))
            ++stop;
        fields.append(start, stop - start).append('\n');
        from = stop;
    }
}

QByteArray guessWithUchardet(QByteArrayView data)
{
    uchardet_t detector = uchardet_new();
    QByteArray name;
    if (uchardet_handle_data(detector, data.data(), size_t(data.size())) == 0) {
        uchardet_data_end(detector);
        name = QByteArray(uchardet_get_charset(detector)).toUpper();
    }
    uchardet_delete(detector);
    return name;
}

bool namedBy(const Page &page, const QByteArray &uchardetName)
{
    return !uchardetName.isEmpty() && QByteArray(page.uchardet).split(' ').contains(uchardetName);
}

// The fields that hold a byte beyond ASCII, and how much of them is scored.
struct Sample {
    explicit Sample(QByteArrayView data)
        : fields(fieldsBeyondAscii(data))
    {
        if (fields.isEmpty())
            return;
        const qsizetype wholeFields = fields.indexOf('\n', std::min(ScoredBytes, fields.size()) - 1) + 1;
        // A field of megabytes is cut, maybe inside a character: decoders that keep their
        // state across the cut read on from there.
        scored = QByteArrayView(fields).first(wholeFields <= LongestScored ? wholeFields : ScoredBytes);
    }

    // Every byte beyond ASCII the fields hold, once.
    QByteArray distinctBytes() const
    {
        bool seen[256] = {};
        for (const char c : fields)
            seen[static_cast<unsigned char>(c)] = true;
        QByteArray bytes;
        for (int byte = 0x80; byte < 0x100; ++byte)
            if (seen[byte])
                bytes.append(char(byte));
        return bytes;
    }

    // Plausibility and uchardet's answer are taken from this much of the fields, in whole
    // fields: a few hundred names, which tell as much as all of them would. Scoring every
    // character of a large file in every page, or giving uchardet all of it (3 to 4 MB a
    // second on such text), would take several times the file's load.
    static constexpr qsizetype ScoredBytes = 4 * 1024;
    static constexpr qsizetype LongestScored = 4 * ScoredBytes;

    QByteArray fields;
    QByteArrayView scored;
};

// True when the decoder has met no invalid sequence, the bytes included. The result of
// decode() converts only when it is taken as a string.
bool decodes(QStringDecoder &decoder, QByteArrayView bytes)
{
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// The scored part of the sample in the page, or nothing when a byte sequence of it is not
// valid there. The platform's decoders report every invalid or unassigned sequence, but
// keep reporting it after resetState(), hence a decoder of its own each time. They do not
// report bytes that a page gives as control codes or private use characters (windows-1252
// 0x81, Big5 0x80, Shift-JIS 0xF040): plausibility counts those.
std::optional<QString> decodeScored(const Page &page, const Sample &sample)
{
    // Keeping its state: the scored part may end inside a character.
    QStringDecoder decoder(page.name);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(sample.scored);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// True when the page decodes the whole sample without error too.
bool decodesWhole(const Page &page, const Sample &sample)
{
    // A single-byte page reads each byte alone: the bytes that occur tell for the whole.
    if (page.singleByte) {
        QStringDecoder decoder(page.name, QStringConverter::Flag::Stateless);
        return decodes(decoder, sample.distinctBytes());
    }
    // In pieces, so that a page that fails stops early; the decoder keeps its state across
    // them, and the sample ends with a line end, so nothing is left in it at the end.
    QStringDecoder decoder(page.name);
    constexpr qsizetype Piece = 64 * 1024;
    const QByteArrayView fields(sample.fields);
    for (qsizetype from = 0; from < fields.size(); from += Piece) {
        if (!decodes(decoder, fields.sliced(from, std::min(Piece, fields.size() - from))))
            return false;
    }
    return true;
}

// The page of the list that reads the bytes beyond ASCII best: among those that decode
// them without error, the one whose text is most plausible, uchardet's answer counting too.
// The rank is taken from the scored part alone, so the whole is decoded only in the pages
// that would win, best first, until one decodes it.
QString bestPage(QByteArrayView data)
{
    const Sample sample(data);
    const QByteArray guessed = guessWithUchardet(sample.scored);
    struct Candidate {
        const Page *page;
        double rank;
    };
    QList<Candidate> candidates;
    for (const Page &page : Pages) {
        if (const std::optional<QString> text = decodeScored(page, sample)) {
            const double plausibility = TextPlausibility::score(*text, page.scripts);
            candidates.append({&page, plausibility + (namedBy(page, guessed) ? UchardetWeight : 0)});
        }
    }
    // Between pages that rank alike, the earlier in the list.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.rank > b.rank; });
    for (const Candidate &candidate : candidates)
        if (decodesWhole(*candidate.page, sample))
            return QString::fromLatin1(candidate.page->name);
    // windows-1252 gives every byte a character; it stands in should the platform know none.
    return QStringLiteral("windows-1252");
}

// Qt's test, after a quicker pass over the ASCII that most database files are made of.
bool isValidUtf8(QByteArrayView data)
{
    const char *const end = data.data() + data.size();
    return QByteArrayView(findBeyondAscii(data.data(), end), end).isValidUtf8();
}

// Commas and line ends are found as bytes, so a code page such as UTF-16 that writes
// them otherwise cannot be edited without breaking the file.
Detection refuse(const QString &fileName, const QString &pageName)
{
    return failed<Detection>(FileResult::cannotRead(
        fileName,
        QCoreApplication::translate("CodePage", "it is written in %1, which is not an 8-bit code page").arg(pageName)));
}

Detection found(const TextCodec &codec)
{
    return {FileResult::success(), codec};
}

// The page the configuration or the command line names, when it is one the file can be
// edited in.
Detection byName(const QString &fileName, const QString &configuredName)
{
    TextCodec codec = TextCodec::forName(configuredName);
    if (!codec.isValid())
        return failed<Detection>(FileResult::cannotRead(
            fileName, QCoreApplication::translate("CodePage", "the encoding \"%1\" is not known").arg(configuredName)));
    if (!codec.isAsciiCompatible())
        return refuse(fileName, configuredName);
    if (!FieldSafety::keepsFieldsApart(codec.name()))
        return failed<Detection>(FileResult::cannotRead(
            fileName,
            QCoreApplication::translate("CodePage",
                                        "the encoding \"%1\" cannot be used: in it a comma or a line "
                                        "break can be a byte of another character, or a byte can "
                                        "read otherwise after what came before it, so an edit could "
                                        "split fields and records")
                .arg(configuredName)));
    return found(codec);
}

} // namespace

Detection detect(QByteArrayView data, const QString &fileName, const QString &configuredName)
{
    if (!configuredName.isEmpty())
        return byName(fileName, configuredName);
    const QString wide = WideText::codePageOf(data);
    if (!wide.isEmpty())
        return refuse(fileName, wide);
    if (isValidUtf8(data))
        return found(TextCodec());
    return found(TextCodec::forName(bestPage(data)));
}

QList<Choice> choices()
{
    QList<Choice> list;
    for (const Page &page : Pages) {
        if (QStringDecoder(page.name).isValid())
            list.append({QCoreApplication::translate("CodePage", page.label), QString::fromLatin1(page.name)});
    }
    return list;
}

qsizetype indexOf(const TextCodec &codec)
{
    const QList<Choice> list = choices();
    for (qsizetype i = 0; i < list.size(); ++i)
        if (TextCodec::forName(list[i].name).name() == codec.name())
            return i;
    return -1;
}

QString label(const TextCodec &codec)
{
    const qsizetype index = indexOf(codec);
    return index >= 0 ? choices().at(index).label : codec.name();
}

} // namespace CodePage
