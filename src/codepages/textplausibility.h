#pragma once

#include <QChar>
#include <QStringView>

#include <array>

// How much a text decoded in some code page reads like text of the scripts that page is
// meant for. Bytes read in the wrong page still decode more often than not (most pages
// give every byte some character), but what comes out is seldom letters of the page's own
// scripts standing as those scripts' letters stand.
namespace TextPlausibility {

struct Scripts {
    // Letters of these count for the page; Script_Unknown fills the unused places.
    std::array<QChar::Script, 3> own{};
    // Letters of this script may stand among the page's own without counting either way.
    QChar::Script tolerated = QChar::Script_Unknown;
};

// The mean over the characters beyond ASCII: 1 for a letter or mark of the page's own
// scripts (or of none in particular) in a word that reads as a word of them, -1 for each
// in a word that does not, -2 for a character no text holds (a control, private use,
// unassigned, the replacement mark), 0 for the rest (punctuation, symbols, digits, spaces,
// tolerated letters, full-width and half-width forms). A text without such characters
// scores 0. A word is a run of letters and marks; it reads as a word of the page's
// scripts when all of its letters are of them (or of none in particular), when no capital
// follows a small letter, and, in Latin, when it holds a plain ASCII letter or no more
// than one other.
double score(QStringView text, const Scripts &scripts);

} // namespace TextPlausibility
