#include "codepages/textplausibility.h"

#include <algorithm>

namespace TextPlausibility {
namespace {

bool isAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Letters and the marks that combine with them make up words.
bool isWordCharacter(char32_t c)
{
    if (c < 0x80)
        return isAsciiLetter(c);
    const QChar::Category category = QChar::category(c);
    return (category >= QChar::Mark_NonSpacing && category <= QChar::Mark_Enclosing)
        || (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other);
}

bool isUnusable(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Other_Surrogate:
        return true;
    default:
        return c == QChar::ReplacementCharacter;
    }
}

// The full-width and half-width forms are the East Asian pages' second spelling of Latin
// letters and kana, seldom used in names.
bool isWidthForm(char32_t c)
{
    return c >= 0xFF00 && c <= 0xFFEF;
}

class Tally
{
public:
    explicit Tally(const Scripts &scripts)
        : m_scripts(scripts)
        , m_latin(std::find(scripts.own.begin(), scripts.own.end(), QChar::Script_Latin) != scripts.own.end())
    {
    }

    void add(char32_t c)
    {
        if (isWordCharacter(c)) {
            addToWord(c);
            return;
        }
        endWord();
        if (c < 0x80)
            return;
        ++m_counted;
        if (isUnusable(c))
            m_sum -= 2;
    }

    double score()
    {
        endWord();
        return m_counted ? m_sum / double(m_counted) : 0.0;
    }

private:
    void addToWord(char32_t c)
    {
        // A capital right after a small letter: what single bytes of a multi-byte text
        // look like in Latin, Greek or Cyrillic ("ƒŠƒ").
        const QChar::Category category =
            c < 0x80 ? (c >= 'a' ? QChar::Letter_Lowercase : QChar::Letter_Uppercase) : QChar::category(c);
        if (m_word.afterSmall && (category == QChar::Letter_Uppercase || category == QChar::Letter_Titlecase))
            m_word.sound = false;
        m_word.afterSmall = category == QChar::Letter_Lowercase;
        if (c < 0x80) {
            m_word.plainLetters = true;
            if (!m_latin)
                m_word.sound = false;
            return;
        }
        ++m_word.beyondAscii;
        // Letters of no script in particular (the Japanese long vowel mark, the micro sign)
        // and combining marks count with the page's own; tolerated ones count for nothing.
        const QChar::Script script = QChar::script(c);
        if (isWidthForm(c) || script == m_scripts.tolerated)
            return;
        if (script == QChar::Script_Common || script == QChar::Script_Inherited
            || std::find(m_scripts.own.begin(), m_scripts.own.end(), script) != m_scripts.own.end())
            ++m_word.own;
        else
            m_word.sound = false;
    }

    void endWord()
    {
        if (m_word.beyondAscii > 0) {
            // Latin words are mostly plain letters: a run of two or more others with no
            // plain one among them is how a multi-byte text read as single bytes looks.
            if (m_latin && !m_word.plainLetters && m_word.beyondAscii > 1)
                m_word.sound = false;
            m_counted += m_word.beyondAscii;
            m_sum += m_word.sound ? m_word.own : -m_word.beyondAscii;
        }
        m_word = {};
    }

    struct Word {
        qsizetype beyondAscii = 0; // characters of the word beyond ASCII
        qsizetype own = 0;         // of those, the ones that count for the page
        bool plainLetters = false; // holds an ASCII letter
        bool afterSmall = false;   // the last letter was a small one
        bool sound = true;
    };

    const Scripts &m_scripts;
    const bool m_latin;
    Word m_word;
    qsizetype m_counted = 0;
    double m_sum = 0;
};

} // namespace

double score(QStringView text, const Scripts &scripts)
{
    Tally tally(scripts);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        tally.add(c);
    }
    return tally.score();
}

} // namespace TextPlausibility
