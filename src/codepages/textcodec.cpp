#include "codepages/textcodec.h"

#include "codepages/doublebytepage.h"
#include "codepages/freshdecoder.h"

namespace {
constexpr QChar Sub(0x1a);
}

struct TextCodec::Converters {
    explicit Converters(const QString &codecName)
        : requestedName(codecName.toLatin1())
        , decoder(codecName.toLatin1().constData(), QStringConverter::Flag::Stateless)
        , encoder(codecName.toLatin1().constData(), QStringConverter::Flag::Stateless)
    {
        if (!decoder.isValid() || !encoder.isValid())
            return;
        asciiCompatible = true;
        singleByte = true;
        for (int byte = 0; byte < 256; ++byte) {
            const char c = char(byte);
            const QString decoded = decode(QByteArrayView(&c, 1));
            // Shift-JIS as the platform maps it swaps a few control codes; what counts is
            // that text, tabs, commas and line ends are the ASCII bytes.
            const bool textByte = (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\r' || byte == '\n';
            if (textByte && decoded != QChar(byte))
                asciiCompatible = false;
            if (decoded.size() != 1 || decoded == QChar(QChar::ReplacementCharacter))
                singleByte = false;
        }
        utf8 = QStringConverter::encodingForName(codecName.toLatin1().constData()) == QStringConverter::Utf8;
    }

    QString decode(QByteArrayView bytes)
    {
        decoder.restart();
        return decoder.decode(bytes);
    }

    QByteArray requestedName;
    FreshDecoder decoder;
    QStringEncoder encoder;
    bool asciiCompatible = false;
    bool singleByte = false;
    bool utf8 = false;
    // Probed on first use: only searches ask, and only in pages of more than one byte.
    // Like the decoder above, used from one thread only.
    bool pageProbed = false;
    std::unique_ptr<DoubleBytePage> page;
};

TextCodec::TextCodec()
    : TextCodec(std::make_shared<Converters>(QStringLiteral("UTF-8")))
{
}

TextCodec::TextCodec(std::shared_ptr<Converters> converters)
    : m_converters(std::move(converters))
{
}

TextCodec TextCodec::forName(const QString &name)
{
    return TextCodec(std::make_shared<Converters>(name));
}

bool TextCodec::isValid() const
{
    return m_converters->decoder.isValid() && m_converters->encoder.isValid();
}

QString TextCodec::name() const
{
    // The platform has no name for some pages it converts (TIS-620, EUC-TW); the name asked
    // for then still finds the same page again.
    const char *name = m_converters->decoder.name();
    return QString::fromLatin1(name && *name ? name : m_converters->requestedName.constData());
}

QString TextCodec::decode(QByteArrayView bytes) const
{
    if (bytes.isEmpty())
        return {};
    QString text = m_converters->decode(bytes);
    if (m_converters->decoder.hasError() || text.contains(Sub))
        return decodeWithCuts(bytes).text;
    return text;
}

bool TextCodec::hasErrors(QByteArrayView bytes) const
{
    m_converters->decode(bytes);
    return m_converters->decoder.hasError();
}

TextCodec::Decoded TextCodec::decodeWithCuts(QByteArrayView bytes) const
{
    // Byte by byte through a decoder that keeps its state: whenever characters come out,
    // the bytes so far decode to the text so far.
    QStringDecoder decoder(m_converters->requestedName.constData());
    Decoded decoded;
    qsizetype chunkStart = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        QString piece = decoder.decode(bytes.sliced(i, 1));
        if (piece.isEmpty())
            continue;
        // The platform stands SUB in for a sequence it cannot decode (and some of its pages
        // for the byte 7F): a control character that shows nothing. One that the file
        // really holds, as the byte 1A, stays.
        const QByteArrayView chunk = bytes.sliced(chunkStart, i + 1 - chunkStart);
        if (piece.contains(Sub) && (chunk != QByteArrayView("\x1a") || hasErrors(chunk)))
            piece.replace(Sub, QChar(QChar::ReplacementCharacter));
        decoded.text += piece;
        chunkStart = i + 1;
        decoded.cuts.push_back({decoded.text.size(), chunkStart});
    }
    // A sequence cut off by the end of the bytes.
    if (chunkStart < bytes.size()) {
        decoded.text += QChar(QChar::ReplacementCharacter);
        decoded.cuts.push_back({decoded.text.size(), bytes.size()});
    }
    return decoded;
}

std::optional<QByteArray> TextCodec::encode(QStringView text) const
{
    // A fresh encoder each time: some of the platform's converters keep refusing every
    // text once one character could not be encoded, even after resetState().
    QStringEncoder encoder(m_converters->requestedName.constData(), QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    // Some converters substitute silently; a text that does not come back is not representable.
    if (decode(bytes) != text)
        return std::nullopt;
    return bytes;
}

bool TextCodec::bytesMatchAsCharacters() const
{
    return m_converters->utf8 || m_converters->singleByte;
}

bool TextCodec::isAsciiCompatible() const
{
    return m_converters->asciiCompatible;
}

const DoubleBytePage *TextCodec::doubleBytePage() const
{
    Converters &c = *m_converters;
    if (!isValid() || !c.asciiCompatible || c.singleByte || c.utf8)
        return nullptr;
    if (!c.pageProbed) {
        c.page = DoubleBytePage::probe(c.requestedName.constData());
        c.pageProbed = true;
    }
    return c.page.get();
}
