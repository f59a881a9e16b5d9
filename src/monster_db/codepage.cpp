#include "monster_db/codepage.h"

#include "monster_db/general.h"

#include <QCoreApplication>

#include <uchardet/uchardet.h>

#include <cstring>

namespace CodePage {
namespace {

QString guessWithUchardet(QByteArrayView data)
{
    uchardet_t detector = uchardet_new();
    QString name;
    if (uchardet_handle_data(detector, data.data(), size_t(data.size())) == 0) {
        uchardet_data_end(detector);
        name = QString::fromLatin1(uchardet_get_charset(detector));
    }
    uchardet_delete(detector);
    // uchardet's SHIFT_JIS is in practice Windows' superset of it.
    if (name.compare(QLatin1String("SHIFT_JIS"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("windows-31j");
    return name;
}

// Commas and line ends are found as bytes, so a code page such as UTF-16 that writes
// them otherwise cannot be edited without breaking the file.
std::optional<TextCodec> usable(TextCodec codec, QString *error)
{
    if (codec.isAsciiCompatible())
        return codec;
    if (error)
        *error = QCoreApplication::translate("CodePage", "it is written in %1, which is not an 8-bit code page")
                     .arg(codec.name());
    return std::nullopt;
}

// The first line that is neither empty nor a comment: saving drops the lines before it
// and keeps it as it is, so what it starts with is the same in a file and in its save.
QByteArrayView firstRecordLine(QByteArrayView data)
{
    for (qsizetype start = 0; start < data.size();) {
        qsizetype end = start;
        while (end < data.size() && data[end] != '\r' && data[end] != '\n')
            ++end;
        const QByteArrayView line = data.sliced(start, end - start);
        if (!line.isEmpty() && !General::IsComment(line))
            return line;
        start = end + 1;
    }
    return {};
}

// uchardet knows UTF-16 and UTF-32 by their byte order mark alone, and only at the very
// start of a file of three bytes or more; a file whose leading comment hid the mark, or
// one of two bytes, would load and then be refused once saved. So the mark is looked for
// at the start of the first record.
QString wideCodePageByMark(QByteArrayView line)
{
    if (line.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) || line.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return QStringLiteral("UTF-32");
    if (line.startsWith("\xFF\xFE") || line.startsWith("\xFE\xFF"))
        return QStringLiteral("UTF-16");
    return {};
}

// Qt's test, after a quicker pass over the ASCII that most database files are made of:
// 32 bytes at a time, up to the first block that holds another byte.
bool isValidUtf8(QByteArrayView data)
{
    const char *p = data.data();
    const char *const end = p + data.size();
    for (; end - p >= 32; p += 32) {
        quint64 words[4];
        std::memcpy(words, p, sizeof words);
        if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ull)
            break;
    }
    return QByteArrayView(p, end).isValidUtf8();
}

} // namespace

std::optional<TextCodec> detect(QByteArrayView data, const QString &configuredName, QString *error)
{
    if (!configuredName.isEmpty()) {
        TextCodec codec = TextCodec::forName(configuredName);
        if (codec.isValid())
            return usable(codec, error);
        if (error)
            *error = QCoreApplication::translate("CodePage", "the encoding \"%1\" is not known").arg(configuredName);
        return std::nullopt;
    }
    if (isValidUtf8(data))
        return TextCodec();
    const QString wide = wideCodePageByMark(firstRecordLine(data));
    if (!wide.isEmpty())
        return usable(TextCodec::forName(wide), error);
    const QString guessed = guessWithUchardet(data);
    if (!guessed.isEmpty()) {
        TextCodec codec = TextCodec::forName(guessed);
        if (codec.isValid())
            return usable(codec, error);
    }
    return TextCodec::forName(QStringLiteral("windows-1252"));
}

} // namespace CodePage
