#include "editor/okayrule.h"

namespace OkayRule {

int writtenFieldCount(const QStringList &boxTexts, int pCount)
{
    const int count = int(boxTexts.size());
    Q_ASSERT(pCount >= 0 && pCount < count);
    for (int k = pCount; k < count; ++k)
        if (!boxTexts[k].isEmpty())
            return count;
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
