/*
 * Works out what Okay does to a row without touching any widget: how many fields are written, what
 * the row then holds, and what the user reads when a field is refused. The count from
 * writtenFieldCount() lies between 1 and the number of boxes, which is the range rowAfterOkay()
 * asks for.
 */
#include "editor/okayrule.h"

#include <QCoreApplication>

namespace OkayRule {

int writtenFieldCount(const QStringList &boxTexts, int pCount)
{
    const int count = int(boxTexts.size());
    Q_ASSERT(pCount >= 0 && pCount < count);
    // With 5 boxes and pCount 2, text in box 3 gives 5, while boxes 2 to 4 all empty give 3. A box
    // holding only spaces counts as text.
    for (int k = pCount; k < count; ++k)
        if (!boxTexts[k].isEmpty())
            return count;
    return pCount + 1;
}

QList<QByteArray> rowAfterOkay(QList<QByteArray> current, const QList<QByteArray> &boxBytes, int written)
{
    Q_ASSERT(written >= 1 && written <= boxBytes.size());
    // The row only ever grows here: one of 6 fields with 4 written keeps its fields 4 and 5.
    if (current.size() < written)
        current.resize(written);
    for (int k = 0; k < written; ++k)
        current[k] = boxBytes[k];
    return current;
}

QString refusalMessage(const FieldEdit::Encoded &encoded, const QString &fieldName, const QString &codePage)
{
    using FieldEdit::Refusal;
    switch (encoded.refusal) {
    case Refusal::None:
        break;
    case Refusal::SplitsRecord:
        return QCoreApplication::translate("OkayRule",
                                           "The field %1 holds a comma or a line break, which would split the "
                                           "monster's record in the file. Nothing was written.")
            .arg(fieldName);
    case Refusal::NotStorable: {
        QStringList shown;
        // Going by code points shows a character beyond 16 bits once, not as two surrogates. Short
        // codes are padded to four digits, so E9 reads U+00E9; longer ones stay whole.
        for (const uint c : encoded.lacking.toUcs4())
            shown.append(QStringLiteral("\"%1\" (U+%2)")
                             .arg(QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1),
                                  QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0'))));
        // One arg() call fills all three places, so a %1 inside a field name or a listed character
        // is not replaced in turn.
        return QCoreApplication::translate("OkayRule",
                                           "The field %1 holds characters that the database's code page (%2) "
                                           "cannot store: %3. Nothing was written.")
            .arg(fieldName, codePage, shown.join(QLatin1String(", ")));
    }
    case Refusal::JoinsUnreadable:
        return QCoreApplication::translate("OkayRule",
                                           "In the field %1, what was typed next to bytes that the database's code "
                                           "page (%2) cannot read (shown as \uFFFD) would read together with them "
                                           "as another character. Type it elsewhere in the field, or delete those "
                                           "bytes first. Nothing was written.")
            .arg(fieldName, codePage);
    }
    // Reached when nothing was refused: the message is empty.
    return {};
}

} // namespace OkayRule
