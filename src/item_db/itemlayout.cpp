/*
 * Decides, from the header comments at the top of an item database, which of its fields is the
 * name and which the second name; Athena's order is the fallback.
 */
#include "item_db/itemlayout.h"

#include "files/general.h"
#include "files/linereader.h"
#include "monster_db/layoutdetection.h"

namespace {

// The header comments stand on top.
constexpr qsizetype HeadBytes = 16 * 1024;

bool namesAegisFirst(QByteArrayView line)
{
    const QByteArrayView text = LayoutDetection::commentText(line);
    // The literal is 13 characters long, so a shorter comment never matches.
    return QByteArrayView("ID,AegisName,").compare(text.first(qMin<qsizetype>(text.size(), 13)), Qt::CaseInsensitive)
        == 0;
}

} // namespace

ItemLayout ItemLayout::athena()
{
    return {
        QStringLiteral("Athena"), {QStringLiteral("ItemID"), QStringLiteral("Name"), QStringLiteral("JName")}, 1, 2};
}

ItemLayout ItemLayout::eathena()
{
    // Fields count from 0: in "ID,AegisName,Name" the name is field 2.
    return {QStringLiteral("eAthena"),
            {QStringLiteral("ItemID"), QStringLiteral("AegisName"), QStringLiteral("Name")},
            2,
            1};
}

ItemLayout ItemLayout::detect(QByteArrayView bytes)
{
    const QByteArrayView head = bytes.first(qMin(bytes.size(), HeadBytes));
    bool aegisFirst = false;
    if (!head.isEmpty())
        LineReader::forEachLine(head, [&](qsizetype begin, qsizetype end) {
            const QByteArrayView line = head.sliced(begin, end - begin);
            // One matching comment settles it; later lines cannot undo it.
            aegisFirst = aegisFirst || (General::IsComment(line) && namesAegisFirst(line));
        });
    return aegisFirst ? eathena() : athena();
}
