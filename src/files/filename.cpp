#include "files/filename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QUrl>

namespace FileName {
namespace {

constexpr char16_t EscapeBase = 0xDC00;

bool isContinuation(uchar byte, uchar low = 0x80, uchar high = 0xBF)
{
    return byte >= low && byte <= high;
}

// The length of the valid UTF-8 sequence that starts the bytes, 0 when they start with
// none: overlong forms, encoded surrogates and code points past U+10FFFF are invalid.
qsizetype sequenceLength(QByteArrayView bytes)
{
    const uchar lead = uchar(bytes[0]);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || bytes.size() < length || !isContinuation(uchar(bytes[1]), low, high))
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (!isContinuation(uchar(bytes[i])))
            return 0;
    }
    return length;
}

// A byte order mark is a character of the name like any other: fromUtf8() would drop it.
QString decoded(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

bool isEscapedByte(QChar c)
{
    return c.unicode() >= EscapeBase + 0x80 && c.unicode() <= EscapeBase + 0xFF;
}

// A surrogate that is half of a pair stands for a character, not for a byte.
bool isEscapedByteAt(const QString &name, qsizetype i)
{
    return isEscapedByte(name[i]) && !(i > 0 && name[i - 1].isHighSurrogate());
}

} // namespace

#ifdef Q_OS_UNIX

QString fromNative(const QByteArray &name)
{
    QString result;
    result.reserve(name.size());
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < name.size()) {
        const qsizetype length = sequenceLength(QByteArrayView(name).sliced(i));
        if (length > 0) {
            i += length;
            continue;
        }
        result += decoded(QByteArrayView(name).sliced(runStart, i - runStart));
        result += QChar(char16_t(EscapeBase + uchar(name[i])));
        runStart = ++i;
    }
    result += decoded(QByteArrayView(name).sliced(runStart));
    return result;
}

QByteArray toNative(const QString &name)
{
    QByteArray result;
    result.reserve(name.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isEscapedByteAt(name, i))
            continue;
        result += QStringView(name).sliced(runStart, i - runStart).toUtf8();
        result += char(name[i].unicode() - EscapeBase);
        runStart = i + 1;
    }
    result += QStringView(name).sliced(runStart).toUtf8();
    return result;
}

#else

// Elsewhere names are UTF-16 already and Qt hands them over unchanged.
QString fromNative(const QByteArray &name)
{
    return QFile::decodeName(name);
}

QByteArray toNative(const QString &name)
{
    return QFile::encodeName(name);
}

#endif

QString shown(const QString &name)
{
    QString result;
    result.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isEscapedByteAt(name, i))
            result += QStringLiteral("\\x") + QString::number(name[i].unicode() - EscapeBase, 16).toUpper();
        else
            result += name[i];
    }
    return QDir::toNativeSeparators(result);
}

QString fromUrl(const QUrl &url)
{
#ifdef Q_OS_UNIX
    if (url.isLocalFile() && url.host().isEmpty())
        return fromNative(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
#endif
    return url.toLocalFile();
}

QStringList arguments(int argc, const char *const *argv)
{
#ifndef Q_OS_UNIX
    // Qt reads them from the system as UTF-16 there.
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    return QCoreApplication::arguments();
#else
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(fromNative(QByteArray(argv[i])));
    return arguments;
#endif
}

} // namespace FileName
