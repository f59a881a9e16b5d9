#include "editor/okayrule.h"

#include "monster_db/monsterfields.h"

namespace OkayRule {

int writtenFieldCount(const QStringList &boxTexts, int pCount)
{
    Q_ASSERT(boxTexts.size() == MonsterFields::Count);
    Q_ASSERT(pCount >= 0 && pCount < MonsterFields::Count);
    for (int k = pCount; k < MonsterFields::Count; ++k)
        if (!boxTexts[k].isEmpty())
            return MonsterFields::Count;
    return pCount + 1;
}

QList<QByteArray> rowAfterOkay(QList<QByteArray> current, const QList<QByteArray> &boxBytes, int written)
{
    Q_ASSERT(written >= 1 && written <= boxBytes.size());
    if (current.size() < written)
        current.resize(written);
    for (int k = 0; k < written; ++k)
        current[k] = boxBytes[k];
    return current;
}

} // namespace OkayRule
