#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>

class ListStore;

// The names of the items of an item database by ID, to show beside the item IDs a
// monster's fields hold.
class ItemNames
{
public:
    // From a loaded item list: of two rows with one ID, the first names it, as the item
    // browser selects the first.
    // The name is the cell of nameColumn.
    static ItemNames fromList(const ListStore &items, int nameColumn = 1);

    bool isEmpty() const { return m_names.isEmpty(); }

    // The name of the item whose ID the text reads as; none for text that is no ID of
    // the database.
    std::optional<QString> nameOf(QStringView idText) const;

private:
    QHash<qint32, QString> m_names;
};
