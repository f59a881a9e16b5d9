#include "editor/fieldedit.h"

#include <algorithm>

namespace FieldEdit {
namespace {

using Cut = TextCodec::Cut;

qsizetype commonPrefix(QStringView a, QStringView b)
{
    const qsizetype n = qMin(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

qsizetype commonSuffix(QStringView a, QStringView b, qsizetype limit)
{
    qsizetype i = 0;
    while (i < limit && a[a.size() - 1 - i] == b[b.size() - 1 - i])
        ++i;
    return i;
}

// The last cut at or before a number of characters, and the first at or after one.
const Cut &cutAtOrBefore(const std::vector<Cut> &cuts, qsizetype characters)
{
    auto after = std::upper_bound(cuts.begin(), cuts.end(), characters,
                                  [](qsizetype n, const Cut &cut) { return n < cut.characters; });
    return *(after - 1);
}

const Cut &cutAtOrAfter(const std::vector<Cut> &cuts, qsizetype characters)
{
    return *std::lower_bound(cuts.begin(), cuts.end(), characters,
                             [](const Cut &cut, qsizetype n) { return cut.characters < n; });
}

} // namespace

Shown show(QByteArrayView bytes, const TextCodec &codec)
{
    return {bytes.toByteArray(), codec.decodeWithCuts(bytes)};
}

std::optional<QByteArray> bytesFor(const Shown &shown, QStringView text, const TextCodec &codec)
{
    const QString &before = shown.text();
    if (text == before)
        return shown.bytes;
    const qsizetype prefix = commonPrefix(before, text);
    const qsizetype suffix = commonSuffix(before, text, qMin(before.size(), text.size()) - prefix);
    const Cut &head = cutAtOrBefore(shown.decoded.cuts, prefix);
    const Cut &tail = cutAtOrAfter(shown.decoded.cuts, before.size() - suffix);
    const QStringView middle =
        text.sliced(head.characters, text.size() - head.characters - (before.size() - tail.characters));
    const std::optional<QByteArray> encoded = codec.encode(middle);
    if (!encoded)
        return std::nullopt;
    QByteArray bytes = shown.bytes.first(head.bytes) + *encoded + shown.bytes.sliced(tail.bytes);
    // Kept bytes that read otherwise next to new ones (a code page that keeps a state
    // between characters) would change the text: then the whole text is written anew.
    if (codec.decodeWithCuts(bytes).text != text)
        return codec.encode(text);
    return bytes;
}

namespace {

bool splitsRecord(QByteArrayView bytes)
{
    return bytes.contains(',') || bytes.contains('\r') || bytes.contains('\n');
}

// The characters of the text that the page cannot store alone.
QString lackingCharacters(QStringView text, const TextCodec &codec)
{
    QString lacking;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = text.sliced(i, length);
        if (!codec.encode(character) && !lacking.contains(character))
            lacking += character;
        i += length;
    }
    return lacking;
}

} // namespace

Encoded encode(const Shown &shown, QStringView text, const TextCodec &codec)
{
    if (text.contains(u',') || text.contains(u'\r') || text.contains(u'\n'))
        return {{}, Refusal::SplitsRecord, {}};
    if (const std::optional<QByteArray> bytes = bytesFor(shown, text, codec))
        return splitsRecord(*bytes) ? Encoded{{}, Refusal::SplitsRecord, {}} : Encoded{*bytes, Refusal::None, {}};
    // The marks shown for unreadable bytes have no encoding either, so only the text that is
    // not the field's own counts.
    const QString lacking = lackingCharacters(text, codec);
    const QString &before = shown.text();
    QString typedLacking;
    for (const QChar c : lacking)
        if (c != QChar(QChar::ReplacementCharacter) || text.count(c) > before.count(c))
            typedLacking += c;
    if (typedLacking.isEmpty())
        return {{}, Refusal::JoinsUnreadable, {}};
    return {{}, Refusal::NotStorable, typedLacking};
}

} // namespace FieldEdit
