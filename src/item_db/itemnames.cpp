/*
 * Builds a hash from numeric ID to name out of a loaded item list and answers lookups by ID text.
 */
#include "item_db/itemnames.h"

#include "rows/liststore.h"
#include "search/textnumber.h"

ItemNames ItemNames::fromList(const ListStore &items, int nameColumn)
{
    ItemNames names;
    names.m_names.reserve(items.count());
    for (qsizetype row = 1; row <= items.count(); ++row) {
        // Rows count from 1. A row whose ID is no number is skipped.
        const std::optional<qint32> id = TextNumber::toInt32(items.text(row));
        if (id && !names.m_names.contains(*id))
            names.m_names.insert(*id, items.cellText(row, nameColumn));
    }
    return names;
}

std::optional<QString> ItemNames::nameOf(QStringView idText) const
{
    const std::optional<qint32> id = TextNumber::toInt32(idText);
    if (!id)
        return std::nullopt;
    const auto found = m_names.constFind(*id);
    if (found == m_names.constEnd())
        return std::nullopt;
    // An item with an empty name gives an empty string, not nullopt.
    return *found;
}
