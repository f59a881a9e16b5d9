/*
 * Builds a new record for each built-in layout and compares it field by field. fields_data() gives
 * the layout's name, its field count and the columns that hold a name; fields() runs once for each
 * of its rows and finds the layout by that name.
 */
#include "monster_db/newrecord.h"

#include <QtTest>

// A new monster in each built-in layout: its field count, its ID and names, zeros in its
// number fields.
class tst_NewRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fields_data();
    void fields();
};

void tst_NewRecord::fields_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("named"); // the fields that hold the name
    QTest::newRow("Athena") << u"Athena"_qs << 55 << QStringList{u"Name"_qs, u"JName"_qs};
    QTest::newRow("Auriga") << u"Auriga"_qs << 57 << QStringList{u"Name"_qs, u"JName"_qs};
    QTest::newRow("eAthena") << u"eAthena"_qs << 58 << QStringList{u"Sprite_Name"_qs, u"kROName"_qs, u"iROName"_qs};
    QTest::newRow("rAthena") << u"rAthena"_qs << 57 << QStringList{u"Sprite_Name"_qs, u"kROName"_qs, u"iROName"_qs};
}

void tst_NewRecord::fields()
{
    QFETCH(QString, layout);
    QFETCH(int, count);
    QFETCH(QStringList, named);
    const std::optional<RecordLayout> found = RecordLayout::find(layout, RecordLayout::builtIn());
    // A failed check returns from the test, so the layout is dereferenced below only when it was
    // found.
    QVERIFY(found);
    const QList<QByteArray> fields = NewRecord::fields(*found, "1886");
    // Compared before the loop, so that k stays inside the record. The loop then expects the name,
    // an empty string for other Text fields and "0" for the rest.
    QCOMPARE(fields.size(), count);
    QCOMPARE(fields[found->idField], QByteArray("1886"));
    for (int k = 0; k < count; ++k) {
        const LayoutField &field = found->fields[k];
        if (named.contains(field.name))
            QCOMPARE(fields[k], QByteArray(NewRecord::Name));
        else if (k != found->idField)
            QCOMPARE(fields[k], field.kind == FieldKind::Text ? QByteArray() : QByteArray("0"));
    }
    QCOMPARE(fields[found->fieldNamed(u"HP")], QByteArray("0"));
    QCOMPARE(fields[found->fieldNamed(u"Mode")], QByteArray("0"));
}

QTEST_GUILESS_MAIN(tst_NewRecord)
#include "tst_newrecord.moc"
