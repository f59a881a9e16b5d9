#include "codepages/fieldsafety.h"

#include <QHash>
#include <QMutex>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace FieldSafety {
namespace {

bool isFieldEnd(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

// Every character but the three, encoded: no byte of what comes out may be one of them.
bool encodesWithoutFieldEnds(const QByteArray &name)
{
    QString text;
    text.reserve(0x10000 + 0x2000);
    for (char32_t c = 1; c < 0x10000; ++c) {
        if ((c >= 0xD800 && c < 0xE000) || c == ',' || c == '\r' || c == '\n')
            continue;
        text += QChar(c);
    }
    for (char32_t c = 0x10000; c < 0x110000; c += 0x80)
        text += QString::fromUcs4(&c, 1);
    QStringEncoder encoder(name.constData(), QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return encoder.isValid() && std::none_of(bytes.begin(), bytes.end(), isFieldEnd);
}

// The bytes, each piece of them followed by ",\r\n", decoded: every comma, CR and LF comes
// out as itself, none taken into a character or read in another state.
bool decodesFieldEnds(const QByteArray &name, const QList<QByteArray> &pieces)
{
    QByteArray bytes;
    for (const QByteArray &piece : pieces)
        bytes += piece + ",\r\n";
    QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    const qsizetype expected = pieces.size();
    return decoder.isValid() && text.count(QLatin1Char(',')) == expected && text.count(QLatin1Char('\r')) == expected
        && text.count(QLatin1Char('\n')) == expected;
}

bool probe(const QByteArray &name)
{
    if (!encodesWithoutFieldEnds(name))
        return false;
    QList<QByteArray> singles;
    for (int byte = 0; byte < 256; ++byte)
        if (!isFieldEnd(char(byte)))
            singles.append(QByteArray(1, char(byte)));
    if (!decodesFieldEnds(name, singles))
        return false;
    for (int lead = 0x80; lead < 0x100; ++lead) {
        QList<QByteArray> pairs;
        for (int second = 0x80; second < 0x100; ++second)
            pairs.append(QByteArray(1, char(lead)) + char(second));
        if (!decodesFieldEnds(name, pairs))
            return false;
    }
    return true;
}

} // namespace

bool keepsFieldsApart(const QString &codecName)
{
    static QMutex mutex;
    static QHash<QString, bool> known;
    const QMutexLocker lock(&mutex);
    const auto found = known.constFind(codecName);
    if (found != known.constEnd())
        return *found;
    const bool safe = probe(codecName.toLatin1());
    known.insert(codecName, safe);
    return safe;
}

} // namespace FieldSafety
