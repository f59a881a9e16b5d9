#pragma once

#include "monster_db/fieldkind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One field of a record layout.
struct LayoutField {
    QString name;    // the list's column header and the editor's caption
    QString tooltip; // empty when the layout says nothing more
    FieldKind kind = FieldKind::Text;
    bool operator==(const LayoutField &) const = default;
};

// A field that holds an item's ID, and the field of that item's chance (-1 when it has none).
struct ItemField {
    int id = -1;
    int chance = -1;
    bool operator==(const ItemField &) const = default;
};

// Which fields a monster record holds, in line order, and what each is. The list, the
// editor, the searches and the checks read a record through its layout, never by position.
struct RecordLayout {
    QString name; // shown in the status bar and chosen by this name
    QList<LayoutField> fields;
    int idField = 0;
    int nameField = 1;           // the frozen name column, the box "Name" and "By monster name"
    int secondNameField = 2;     // the box "JName" and "By monster Jname"
    QList<int> lockedFields;     // the editor shows them read-only
    QList<ItemField> itemFields; // in line order
    // Header comments that name this layout though their names are not its own: the first
    // names of such a header (a server that calls the same fields by other names).
    QList<QStringList> otherHeaderStarts;
    bool operator==(const RecordLayout &) const = default;

    int count() const { return int(fields.size()); }
    QStringList headers() const;
    bool isLocked(int field) const { return lockedFields.contains(field); }
    bool isItemField(int field) const;
    // The field of that name (case-blind), -1 when the layout has none.
    int fieldNamed(QStringView fieldName) const;

    // The 55 fields of the 2004 Athena file, the default.
    static const RecordLayout &athena();
    // Athena, Auriga (and Freya), eAthena and rAthena before its YAML databases.
    static const QList<RecordLayout> &builtIn();
    // The layout of that name among those (case-blind).
    static std::optional<RecordLayout> find(QStringView layoutName, const QList<RecordLayout> &layouts);
    // A layout over the field names: kinds, tooltips, item fields, names and locks follow
    // from the names (item fields by Drop*id, DropCardid, MVP*id, Item1, Item2 in any case;
    // the ID and the first two name fields locked as Athena locks its ID and Name).
    static RecordLayout fromNames(const QString &layoutName, const QStringList &fieldNames);
    // Sets the item fields from the kinds: each ItemId field, with the chance of its name.
    void findItemFields();
};
