/*
 * Keeps one map in the user settings, from a monster file's absolute path to its two choices.
 * remember also prunes the map against the recent files, so it does not grow with each file ever
 * opened.
 */
#include "app/recentchoices.h"

#include "app/recentfiles.h"
#include "widgets/usersettings.h"

#include <QFileInfo>
#include <QVariantMap>

namespace RecentChoices {
namespace {

const QString Key = QStringLiteral("recentFileChoices");
const QString ItemKey = QStringLiteral("itemDatabase");
const QString CodePageKey = QStringLiteral("codePage");

} // namespace

Choices of(const QString &monsterFile)
{
    const QVariantMap all = userSettings()->value(Key).toMap();
    // A file with no entry gives an empty map and so two empty strings, the same as no choice
    // made.
    const QVariantMap one = all.value(QFileInfo(monsterFile).absoluteFilePath()).toMap();
    return {one.value(ItemKey).toString(), one.value(CodePageKey).toString()};
}

void remember(const QString &monsterFile, const Choices &choices)
{
    QVariantMap all = userSettings()->value(Key).toMap();
    all.insert(QFileInfo(monsterFile).absoluteFilePath(),
               QVariantMap{{ItemKey, choices.itemDatabase}, {CodePageKey, choices.codePage}});
    // Only the files Open Recent still lists.
    const QStringList recent = RecentFiles::list();
    // The file just remembered is spared even when the recent list does not hold it yet. erase
    // returns the entry after the removed one, so the loop moves on either way.
    for (auto it = all.begin(); it != all.end();)
        it = recent.contains(it.key()) || it.key() == QFileInfo(monsterFile).absoluteFilePath() ? std::next(it)
                                                                                                : all.erase(it);
    userSettings()->setValue(Key, all);
}

} // namespace RecentChoices
