#include "monster_db/codepage.h"

#include <QCoreApplication>

#include <uchardet/uchardet.h>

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
    if (data.isValidUtf8())
        return TextCodec();
    const QString guessed = guessWithUchardet(data);
    if (!guessed.isEmpty()) {
        TextCodec codec = TextCodec::forName(guessed);
        if (codec.isValid())
            return usable(codec, error);
    }
    return TextCodec::forName(QStringLiteral("windows-1252"));
}

} // namespace CodePage
