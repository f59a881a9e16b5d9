#pragma once

#include <QString>

// What went with each monster file the user opened: the item database chosen for it and
// the code page it was read in, kept in the user's settings so that Open Recent brings
// both back.
namespace RecentChoices {

struct Choices {
    QString itemDatabase; // empty: none was chosen, the one beside the file or the configuration's
    QString codePage;     // empty: found from the file's bytes
};

Choices of(const QString &monsterFile);
void remember(const QString &monsterFile, const Choices &choices);

} // namespace RecentChoices
