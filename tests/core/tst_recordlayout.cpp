/*
 * Checks how record layouts describe their fields: positions, kinds, tooltips, locked fields and
 * the pairing of item fields with their chances. The Athena layout is compared with the
 * MonsterFields tables, the built-in ones with the positions listed in builtInLayouts_data(), and
 * a layout made by fromNames() shows what follows from the field names alone. The data-driven
 * tests get their layout through the local builtIn() helper; the last test covers
 * RecordLayout::find().
 */
#include "monster_db/fieldkind.h"
#include "monster_db/monsterfields.h"
#include "monster_db/recordlayout.h"

#include <QtTest>

// Test data columns store their values by meta type, which this makes known for FieldKind. The
// macro specialises a Qt template, so it stands outside the unnamed namespace and before the first
// use.
Q_DECLARE_METATYPE(FieldKind)

namespace {

// Matches the name exactly, with case, unlike RecordLayout::find(). An unknown name gives a static
// default layout, so the reference returned is still valid after the call.
const RecordLayout &builtIn(const QString &name)
{
    static const RecordLayout none;
    for (const RecordLayout &layout : RecordLayout::builtIn())
        if (layout.name == name)
            return layout;
    return none;
}

} // namespace

class TestRecordLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void athenaIsTodaysRecord();
    void builtInLayouts_data();
    void builtInLayouts();
    void kindsOfFields_data();
    void kindsOfFields();
    void itemFieldsFoundByNameInAnyCase();
    void layoutsFoundByName();
};

// The default layout is the 55-field record as the list and the editor have always shown it.
void TestRecordLayout::athenaIsTodaysRecord()
{
    const RecordLayout &athena = RecordLayout::athena();
    QCOMPARE(athena.name, QStringLiteral("Athena"));
    // Both sides must have the same number of fields before the loops index them with k; a failed
    // compare ends the test here.
    QCOMPARE(athena.count(), MonsterFields::Count);
    QCOMPARE(athena.headers(), MonsterFields::headers());
    for (int k = 0; k < MonsterFields::Count; ++k)
        QCOMPARE(athena.fields[k].tooltip, QString::fromUtf8(MonsterFields::fields[size_t(k)].tooltip));
    QCOMPARE(athena.idField, 0);
    QCOMPARE(athena.nameField, 1);
    QCOMPARE(athena.secondNameField, 2);
    for (int k = 0; k < MonsterFields::Count; ++k)
        QCOMPARE(athena.isLocked(k), MonsterFields::fields[size_t(k)].readOnly);
    // Collected in order: the compare also fails when the same item fields come in another order
    // than in itemFieldBoxes.
    QList<int> items;
    for (const ItemField &item : athena.itemFields)
        items.append(item.id);
    QCOMPARE(items, QList<int>(MonsterFields::itemFieldBoxes.begin(), MonsterFields::itemFieldBoxes.end()));
}

void TestRecordLayout::builtInLayouts_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<int>("mvp1id");
    QTest::addColumn<int>("mvp1per");
    QTest::addColumn<int>("card"); // DropCardid, -1 for none
    QTest::addColumn<int>("itemFields");
    QTest::addColumn<int>("mode");

    QTest::newRow("Athena") << "Athena" << 55 << "JName" << 49 << 50 << -1 << 13 << 24;
    // Positions count from 0. The card pair is at 47 and 48 here, before mvp1id at 51; in eAthena
    // it is at 56 and 57, the last two of 58 fields. A position from one layout therefore can't be
    // used in another.
    QTest::newRow("Auriga") << "Auriga" << 57 << "JName" << 51 << 52 << 47 << 13 << 24;
    QTest::newRow("eAthena") << "eAthena" << 58 << "kROName" << 32 << 33 << 56 << 13 << 25;
    QTest::newRow("rAthena") << "rAthena" << 57 << "kROName" << 31 << 32 << 55 << 13 << 25;
}

// Each layout's fields stand where its own header names them.
void TestRecordLayout::builtInLayouts()
{
    QFETCH(QString, layout);
    const RecordLayout &found = builtIn(layout);
    QCOMPARE(found.name, layout);
    QFETCH(int, count);
    QCOMPARE(found.count(), count);
    QCOMPARE(found.fields[found.idField].name, QStringLiteral("ID"));
    QCOMPARE(found.idField, 0);
    QCOMPARE(found.nameField, 1);
    QFETCH(QString, secondName);
    QCOMPARE(found.fields[found.secondNameField].name, secondName);
    QCOMPARE(found.lockedFields, (QList<int>{0, 1}));
    QFETCH(int, mvp1id);
    QFETCH(int, mvp1per);
    QCOMPARE(found.fieldNamed(u"mvp1id"), mvp1id);
    QVERIFY(found.itemFields.contains(ItemField{mvp1id, mvp1per}));
    QFETCH(int, card);
    // Athena has no such field and expects -1, so fieldNamed() must give -1 for a name the layout
    // lacks.
    QCOMPARE(found.fieldNamed(u"DropCardid"), card);
    if (card >= 0)
        QVERIFY(found.itemFields.contains(ItemField{card, card + 1}));
    QFETCH(int, itemFields);
    QCOMPARE(found.itemFields.size(), itemFields);
    // A chance of -1 marks an item field without one; it must be ruled out before it is used as an
    // index.
    for (const ItemField &item : found.itemFields) {
        QCOMPARE(found.fields[item.id].kind, FieldKind::ItemId);
        if (item.chance >= 0)
            QCOMPARE(found.fields[item.chance].kind, FieldKind::Chance);
    }
    QFETCH(int, mode);
    QCOMPARE(found.fields[mode].name, QStringLiteral("Mode"));
    QCOMPARE(found.fields[mode].kind, FieldKind::Mode);
    for (const LayoutField &field : found.fields)
        QVERIFY2(!field.tooltip.isEmpty(), qPrintable(field.name));
}

void TestRecordLayout::kindsOfFields_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("field");
    QTest::addColumn<FieldKind>("kind");

    QTest::newRow("ID") << "Athena"
                        << "ID" << FieldKind::Id;
    QTest::newRow("Name") << "Athena"
                          << "Name" << FieldKind::Name;
    QTest::newRow("JName") << "Athena"
                           << "JName" << FieldKind::Name;
    QTest::newRow("LV") << "Athena"
                        << "LV" << FieldKind::Number;
    QTest::newRow("Scale") << "Athena"
                           << "Scale" << FieldKind::Size;
    QTest::newRow("Race") << "Athena"
                          << "Race" << FieldKind::Race;
    QTest::newRow("Element") << "Athena"
                             << "Element" << FieldKind::Element;
    QTest::newRow("Mode") << "Athena"
                          << "Mode" << FieldKind::Mode;
    QTest::newRow("dMotion") << "Athena"
                             << "dMotion" << FieldKind::Number;
    QTest::newRow("Drop8id") << "Athena"
                             << "Drop8id" << FieldKind::ItemId;
    QTest::newRow("Drop8per") << "Athena"
                              << "Drop8per" << FieldKind::Chance;
    // An item field is not known by an "id" ending alone: this name has none, unlike Drop8id
    // above.
    QTest::newRow("Item2") << "Athena"
                           << "Item2" << FieldKind::ItemId;
    QTest::newRow("MEXP") << "Athena"
                          << "MEXP" << FieldKind::Number;
    QTest::newRow("ExpPer") << "Athena"
                            << "ExpPer" << FieldKind::Chance;
    QTest::newRow("MVP3per") << "Athena"
                             << "MVP3per" << FieldKind::Chance;
    QTest::newRow("DropCardid") << "Auriga"
                                << "DropCardid" << FieldKind::ItemId;
    QTest::newRow("DropCardper") << "Auriga"
                                 << "DropCardper" << FieldKind::Chance;
    QTest::newRow("Sprite_Name") << "eAthena"
                                 << "Sprite_Name" << FieldKind::Name;
    QTest::newRow("iROName") << "rAthena"
                             << "iROName" << FieldKind::Name;
    QTest::newRow("aDelay") << "rAthena"
                            << "aDelay" << FieldKind::Number;
}

void TestRecordLayout::kindsOfFields()
{
    QFETCH(QString, layout);
    QFETCH(QString, field);
    QFETCH(FieldKind, kind);
    const RecordLayout &found = builtIn(layout);
    const int k = found.fieldNamed(field);
    // A name that is not found gives -1, which must not reach the index below.
    QVERIFY(k >= 0);
    QCOMPARE(found.fields[k].kind, kind);
}

// A layout of names no built-in layout has: item fields and their chances by their names
// in any case, Item1 without a chance; unknown names hold text; the names are the fields
// that say so.
void TestRecordLayout::itemFieldsFoundByNameInAnyCase()
{
    const RecordLayout layout =
        RecordLayout::fromNames(QStringLiteral("Own"),
                                QString::fromLatin1("ID,Class,DisplayName,AegisName,DROP1ID,drop1PER,mvp2Id,MVP2Per,"
                                                    "ITEM1,dropcardid,dropcardper,Flavour")
                                    .split(u','));
    QCOMPARE(layout.count(), 12);
    // The names are not tied to places 1 and 2: Class, at 1, is plain text, so DisplayName at 2 is
    // the name and AegisName at 3 the second. The lock follows the name field, giving 0 and 2
    // where the built-in layouts have 0 and 1.
    QCOMPARE(layout.nameField, 2);
    QCOMPARE(layout.secondNameField, 3);
    QCOMPARE(layout.lockedFields, (QList<int>{0, 2}));
    // Each pair is the position of the item and that of its chance: DROP1ID at 4 goes with
    // drop1PER at 5, dropcardid at 9 with dropcardper at 10.
    QCOMPARE(layout.itemFields, (QList<ItemField>{{4, 5}, {6, 7}, {8, -1}, {9, 10}}));
    QCOMPARE(layout.fields[1].kind, FieldKind::Text);
    QCOMPARE(layout.fields[11].kind, FieldKind::Text);
    QCOMPARE(layout.fields[11].tooltip, QString());
    // A known name gets its tooltip in any case, here drop1PER; the unknown Flavour gets none.
    QCOMPARE(layout.fields[5].tooltip, QStringLiteral("物品1概率"));
}

void TestRecordLayout::layoutsFoundByName()
{
    // The layout found keeps its own spelling, whatever case was asked for. A name that no layout
    // has gives an empty optional, not the default layout, so callers must test the result before
    // using it.
    QCOMPARE(RecordLayout::find(u"rathena", RecordLayout::builtIn())->name, QStringLiteral("rAthena"));
    QCOMPARE(RecordLayout::find(u"AURIGA", RecordLayout::builtIn())->count(), 57);
    QVERIFY(!RecordLayout::find(u"Hercules", RecordLayout::builtIn()));
    QVERIFY(!RecordLayout::find(u"", RecordLayout::builtIn()));
}

QTEST_GUILESS_MAIN(TestRecordLayout)
#include "tst_recordlayout.moc"
