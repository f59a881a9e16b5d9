/*
 * Reads numbers from field text, checks them against the limits of their field, words the faults,
 * and writes changed numbers back in the form of the old text. NumberText deals with the digits
 * alone: read() gives a status and a value, writeLike() copies base, width, case and blanks from
 * an original. FieldValue builds on kinds: rangeOf() picks limits from kind and field name, read()
 * applies them, and faultText() needs that same reading and range to word the result. meaning()
 * and the FieldNames lists have to agree on the names they show.
 */
#include "checks/fieldnames.h"
#include "checks/fieldvalue.h"
#include "checks/numbertext.h"

#include <QtTest>

using NumberText::Base;
using NumberText::Status;

// Fields read as their kinds say, what they mean, and numbers written back in their form.
class tst_FieldValue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readNumber_data();
    void readNumber();
    void writeBack_data();
    void writeBack();
    void readByKind_data();
    void readByKind();
    void meaning_data();
    void meaning();
    void everyModeBitNamed();
    void namedValuesReadBack();
};

void tst_FieldValue::readNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    // Enums travel as plain int here, so they need no meta type declaration; the test functions
    // cast them back.
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("value");

    // The value may be left out for rows that yield no number; readNumber() does not compare it
    // then.
    const auto row = [](const char *name, const QByteArray &text, Base base, Status status, qint64 value = 0) {
        QTest::newRow(name) << text << int(base) << int(status) << value;
    };
    const Base dec = Base::Decimal;
    const Base hex = Base::Hex;
    row("decimal", "149", dec, Status::Number, 149);
    row("zero", "0", dec, Status::Number, 0);
    row("negative", "-5", dec, Status::Number, -5);
    row("plus", "+7", dec, Status::Number, 7);
    // Blanks and tabs are skipped at the ends only; between digits, as in the next row, they make
    // the text no number.
    row("blanks around", "  12 \t", dec, Status::Number, 12);
    row("blank inside", "1 2", dec, Status::NotWhole);
    row("empty", "", dec, Status::Empty);
    // Text of blanks counts as Empty, not as NotWhole, so a padded blank field is treated like one
    // without any text.
    row("blanks only", "   ", dec, Status::Empty);
    row("letters", "abc", dec, Status::NotWhole);
    row("digits then letters", "12abc", dec, Status::NotWhole);
    row("fraction", "1.5", dec, Status::NotWhole);
    // Judged by its spelling, not its value: a point is refused even where the number would be
    // whole.
    row("point zero", "1.0", dec, Status::NotWhole);
    row("lone sign", "-", dec, Status::NotWhole);
    row("two signs", "+-1", dec, Status::NotWhole);
    // The text must fail as a whole; reading up to the x and returning 0 would be wrong.
    row("hex where decimal", "0x10", dec, Status::NotWhole);
    row("hex lower", "0x3195", hex, Status::Number, 0x3195);
    row("hex upper prefix and digits", "0XABCD", hex, Status::Number, 0xabcd);
    row("hex mixed digits", "0xAbC", hex, Status::Number, 0xabc);
    row("hex wide", "0x2003091", hex, Status::Number, 0x2003091);
    row("hex prefix alone", "0x", hex, Status::NotWhole);
    row("hex bad digit", "0x1g", hex, Status::NotWhole);
    // Base::Hex allows hex but does not demand it: without the prefix the digits are decimal, so
    // this is 129 and not 0x129, which is 297.
    row("decimal where hex allowed", "129", hex, Status::Number, 129);
    // The sign stands before the prefix and applies to the whole number.
    row("negative hex", "-0x10", hex, Status::Number, -16);
    row("64-bit largest", "9223372036854775807", dec, Status::Number, std::numeric_limits<qint64>::max());
    // The magnitude is one more than the largest qint64, so it cannot be read as a positive qint64
    // and negated afterwards.
    row("64-bit smallest", "-9223372036854775808", dec, Status::Number, std::numeric_limits<qint64>::min());
    row("beyond 64 bits", "9223372036854775808", dec, Status::TooLarge);
    row("far beyond", "99999999999999999999999999", dec, Status::TooLarge);
    // This needs a 65th bit; arithmetic that wrapped would return 0 instead of reporting TooLarge.
    row("hex beyond 64 bits", "0x10000000000000000", hex, Status::TooLarge);
}

void tst_FieldValue::readNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(int, base);
    QFETCH(int, status);
    QFETCH(qint64, value);
    const NumberText::Reading reading = NumberText::read(text, Base(base));
    QCOMPARE(int(reading.status), status);
    // The status already matched, so this tells the rows that carry a number from those whose
    // value means nothing.
    if (reading.status == Status::Number)
        QCOMPARE(reading.value, value);
}

void tst_FieldValue::writeBack_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("decimal stays decimal") << QByteArray("149") << qint64(5) << QByteArray("5");
    QTest::newRow("decimal grows") << QByteArray("1") << qint64(12345) << QByteArray("12345");
    // Leading zeros mark a fixed width: 007 has three digits, so 12 is padded to 012, while 149 in
    // the first row has none and 5 stays 5.
    QTest::newRow("decimal zeros keep width") << QByteArray("007") << qint64(12) << QByteArray("012");
    QTest::newRow("blanks stay") << QByteArray(" 2 ") << qint64(1) << QByteArray(" 1 ");
    QTest::newRow("plus stays") << QByteArray("+3") << qint64(4) << QByteArray("+4");
    QTest::newRow("negative") << QByteArray("3") << qint64(-4) << QByteArray("-4");
    // The width counts digits after the prefix: 3195 has four, so 0x81 is written as 0081.
    QTest::newRow("hex lower keeps width") << QByteArray("0x3195") << qint64(0x81) << QByteArray("0x0081");
    QTest::newRow("hex upper digits") << QByteArray("0x00AB") << qint64(0xcd) << QByteArray("0x00CD");
    QTest::newRow("hex lower digits") << QByteArray("0x00ab") << qint64(0xcd) << QByteArray("0x00cd");
    // The digits 10 hold no letter to show a case, and FE comes out in capitals like the prefix.
    QTest::newRow("hex upper prefix") << QByteArray("0X10") << qint64(0xfe) << QByteArray("0XFE");
    // The width is a minimum: two digits grow to seven rather than cutting the value.
    QTest::newRow("hex grows past width") << QByteArray("0x81") << qint64(0x2003091) << QByteArray("0x2003091");
    QTest::newRow("empty becomes decimal") << QByteArray("") << qint64(23) << QByteArray("23");
    // Text that is no number has no form to copy, so plain decimal is used even though hex is
    // allowed.
    QTest::newRow("no number becomes decimal") << QByteArray("abc") << qint64(2) << QByteArray("2");
}

void tst_FieldValue::writeBack()
{
    QFETCH(QByteArray, original);
    QFETCH(qint64, value);
    QFETCH(QByteArray, written);
    // Base::Hex serves the decimal rows too, since it accepts both forms.
    QCOMPARE(NumberText::writeLike(value, original, Base::Hex), written);
    // What is written reads back as the value, in the same form again.
    const NumberText::Reading again = NumberText::read(written, Base::Hex);
    QCOMPARE(again.status, Status::Number);
    QCOMPARE(again.value, value);
    // Taking the form from the written text must reproduce it: 0x0081 is again hex with four
    // digits, so repeated edits do not drift.
    QCOMPARE(NumberText::write(value, NumberText::formOf(written, Base::Hex)), written);
}

void tst_FieldValue::readByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("fault"); // empty when the text fits

    const auto row = [](const char *name, FieldKind kind, const char *field, const QByteArray &text,
                        const QString &fault = {}) {
        QTest::newRow(name) << int(kind) << QString::fromLatin1(field) << text << fault;
    };
    // Shared by the kinds that take decimal only; the Mode row further down expects a longer text
    // that mentions hex.
    const QString notWhole = QStringLiteral("is not a whole number");
    row("HP letters", FieldKind::Number, "HP", "abc", notWhole);
    row("HP fine", FieldKind::Number, "HP", "1109");
    // An empty number is no fault, unlike an empty ID below.
    row("HP empty fits", FieldKind::Number, "HP", "");
    row("HP zero", FieldKind::Number, "HP", "0", QStringLiteral("is below 1"));
    row("LV negative", FieldKind::Number, "LV", "-5", QStringLiteral("is below 1"));
    row("LV 999", FieldKind::Number, "LV", "999");
    row("LV 1000", FieldKind::Number, "LV", "1000", QStringLiteral("is above 999"));
    // The limits hang on the field's name, compared without regard to case: Level shares 1 to 999
    // with LV, though both have the same kind as SP.
    row("level in any case", FieldKind::Number, "Level", "1000", QStringLiteral("is above 999"));
    row("SP too large", FieldKind::Number, "SP", "99999999999999", QStringLiteral("is above 2147483647"));
    // The row before fits in 64 bits and this one does not, yet both give the same message, so the
    // overflow status has to be turned into the upper limit.
    row("SP beyond 64 bits", FieldKind::Number, "SP", "99999999999999999999999", QStringLiteral("is above 2147483647"));
    row("SP largest", FieldKind::Number, "SP", "2147483647");
    row("STR 999", FieldKind::Number, "STR", "999");
    row("str 1000", FieldKind::Number, "str", "1000", QStringLiteral("is above 999"));
    // The lower limit differs by field too: 0 is the least here, while HP and LV start at 1.
    row("ATK negative", FieldKind::Number, "ATK1", "-1", QStringLiteral("is below 0"));
    row("number hex", FieldKind::Number, "Speed", "0x10", notWhole);
    row("number blanks", FieldKind::Number, "Speed", " 200 ");
    row("ID empty", FieldKind::Id, "ID", "", QStringLiteral("is empty"));
    row("ID zero", FieldKind::Id, "ID", "0", QStringLiteral("is below 1"));
    row("ID fine", FieldKind::Id, "ID", "1001");
    // Zero is valid for an item, where it stands for no item, but not for an ID.
    row("item 0 no item", FieldKind::ItemId, "Drop1id", "0");
    row("item negative", FieldKind::ItemId, "Drop1id", "-1", QStringLiteral("is below 0"));
    row("chance 10000", FieldKind::Chance, "Drop1per", "10000");
    // Chances count hundredths of a percent, so 10001 is 100.01%. The next row is too large to
    // have a value, and its message leaves the percentage out.
    row("chance 10001", FieldKind::Chance, "Drop1per", "10001",
        QStringLiteral("is above 10,000, a chance of 100.01%"));
    row("chance huge", FieldKind::Chance, "Drop1per", "999999999999999999999", QStringLiteral("is above 10,000"));
    row("chance negative", FieldKind::Chance, "Drop1per", "-1", QStringLiteral("is below 0"));
    row("size 2", FieldKind::Size, "Scale", "2");
    row("size 3", FieldKind::Size, "Scale", "3", QStringLiteral("is no size: 0 Small, 1 Medium, 2 Large"));
    row("race 9", FieldKind::Race, "Race", "9");
    row("race 23", FieldKind::Race, "Race", "23", QStringLiteral("is no race: 0 Formless to 9 Dragon"));
    // The number is element plus 20 times level: 23 is 3 + 20 and 89 is 9 + 80. 95 would be
    // element 15 at level 4, 30 element 10 at level 1, and 100 element 0 at level 5.
    const QString noElement = QStringLiteral("is no element: element 0 to 9 plus 20 times its level, 1 to 4");
    row("element 23", FieldKind::Element, "Element", "23");
    row("element 89", FieldKind::Element, "Element", "89");
    row("element level 0", FieldKind::Element, "Element", "3", noElement);
    row("element 95", FieldKind::Element, "Element", "95", noElement);
    row("element 30", FieldKind::Element, "Element", "30", noElement);
    row("element 100", FieldKind::Element, "Element", "100", noElement);
    row("mode decimal", FieldKind::Mode, "Mode", "149");
    row("mode hex", FieldKind::Mode, "Mode", "0x2003091");
    // All 32 bits set is 4294967295, the largest mask allowed; a signed 32-bit limit would refuse
    // it. The next row is one more.
    row("mode 32 bits", FieldKind::Mode, "Mode", "0xFFFFFFFF");
    row("mode beyond 32 bits", FieldKind::Mode, "Mode", "0x100000000", QStringLiteral("is above 4294967295"));
    row("mode negative", FieldKind::Mode, "Mode", "-1", QStringLiteral("is below 0"));
    row("mode letters", FieldKind::Mode, "Mode", "boss",
        QStringLiteral("is not a whole number, in decimal or in hex after 0x"));
    row("name anything", FieldKind::Name, "Name", "PORING");
    // Name and Text take anything here, commas included, as this check is about values and not
    // about storing the text.
    row("text anything", FieldKind::Text, "Note", "a,b?");
}

void tst_FieldValue::readByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(QByteArray, text);
    QFETCH(QString, fault);
    const FieldValue::Range range = FieldValue::rangeOf(FieldKind(kind), field);
    const FieldValue::Reading reading = FieldValue::read(FieldKind(kind), text, range);
    // The fault flag and its wording are checked separately, so a fault without a text, or a text
    // without a fault, fails.
    QCOMPARE(reading.fault == FieldValue::Fault::None, fault.isEmpty());
    QCOMPARE(FieldValue::faultText(FieldKind(kind), reading, range), fault);
}

void tst_FieldValue::meaning_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("meaning");

    const auto row = [](const char *name, FieldKind kind, qint64 number, const char *meaning) {
        QTest::newRow(name) << int(kind) << number << QString::fromUtf8(meaning);
    };
    // 5500 divided by 100, with two decimals kept even when they are zero.
    row("chance 5500", FieldKind::Chance, 5500, "55.00%");
    row("chance 1", FieldKind::Chance, 1, "0.01%");
    row("chance 10000", FieldKind::Chance, 10000, "100.00%");
    row("chance 0", FieldKind::Chance, 0, "0.00%");
    row("size 0", FieldKind::Size, 0, "Small");
    row("size 1", FieldKind::Size, 1, "Medium");
    row("size 2", FieldKind::Size, 2, "Large");
    // A number outside the list gives an empty meaning; finding the fault is the job of read().
    row("size 3", FieldKind::Size, 3, "");
    row("race 0", FieldKind::Race, 0, "Formless");
    row("race 7", FieldKind::Race, 7, "Demi-Human");
    row("race 9", FieldKind::Race, 9, "Dragon");
    row("race -1", FieldKind::Race, -1, "");
    row("element 23", FieldKind::Element, 23, "Fire 1");
    row("element 21", FieldKind::Element, 21, "Water 1");
    row("element 20", FieldKind::Element, 20, "Neutral 1");
    row("element 89", FieldKind::Element, 89, "Undead 4");
    // 67 is 7 + 3 * 20, thus Shadow at level 3. The next row, 1, has level 0 and so no meaning.
    row("element 67", FieldKind::Element, 67, "Shadow 3");
    row("element 1", FieldKind::Element, 1, "");
    row("mode 0", FieldKind::Mode, 0, "no flags");
    row("mode 129", FieldKind::Mode, 129, "can move, can attack");
    // 0x3195 has bits 0, 2, 4, 7, 8, 12 and 13 set, and the names follow from the lowest bit up.
    // The two literals join into one string.
    row("mode 0x3195", FieldKind::Mode, 0x3195,
        "can move, aggressive, cast sensor (idle), can attack, detector, change target (melee), change "
        "target (chase)");
    // Bits without a name still show, by number, in their place in the order: 0x8000 is bit 15 and
    // 0x2000000 is bit 25.
    row("mode with unnamed bits", FieldKind::Mode, 0x2000000 | 0x8000 | 1, "can move, bit 15, bit 25");
    // The cast widens an unsigned literal, so the number is 2147483648 and not negative.
    row("mode highest bit", FieldKind::Mode, qint64(0x80000000), "bit 31");
    row("plain number", FieldKind::Number, 42, "");
    row("item ID", FieldKind::ItemId, 501, "");
}

void tst_FieldValue::meaning()
{
    QFETCH(int, kind);
    QFETCH(qint64, number);
    QFETCH(QString, meaning);
    QCOMPARE(FieldValue::meaning(FieldKind(kind), number), meaning);
}

void tst_FieldValue::everyModeBitNamed()
{
    // The position in the list is the bit number, from 0 for can move to 14 for target weak, so
    // the order matters; 0x7fff sets exactly these 15 bits.
    const QStringList expected = {QStringLiteral("can move"),
                                  QStringLiteral("looter"),
                                  QStringLiteral("aggressive"),
                                  QStringLiteral("assist"),
                                  QStringLiteral("cast sensor (idle)"),
                                  QStringLiteral("boss"),
                                  QStringLiteral("plant"),
                                  QStringLiteral("can attack"),
                                  QStringLiteral("detector"),
                                  QStringLiteral("cast sensor (chase)"),
                                  QStringLiteral("change chase"),
                                  QStringLiteral("angry"),
                                  QStringLiteral("change target (melee)"),
                                  QStringLiteral("change target (chase)"),
                                  QStringLiteral("target weak")};
    QCOMPARE(FieldNames::modeFlags(0x7fff), expected);
    // Every bit of a full mask shows, none dropped.
    QCOMPARE(FieldNames::modeFlags(0xffffffff).size(), 32);
    QCOMPARE(FieldNames::modeBitName(16), QStringLiteral("bit 16"));
}

// Each value a drop-down offers has the name the meaning shows and fits its kind.
void tst_FieldValue::namedValuesReadBack()
{
    // The counts catch a list that lost or gained an entry, which the loop over its values would
    // not notice; 40 elements are 10 at 4 levels each.
    const struct {
        FieldKind kind;
        QList<FieldNames::Named> values;
        qsizetype count;
    } lists[] = {{FieldKind::Size, FieldNames::sizes(), 3},
                 {FieldKind::Race, FieldNames::races(), 10},
                 {FieldKind::Element, FieldNames::elements(), 40}};
    for (const auto &list : lists) {
        QCOMPARE(list.values.size(), list.count);
        for (const FieldNames::Named &named : list.values) {
            QCOMPARE(FieldValue::meaning(list.kind, named.value), named.name);
            // read() takes a field's bytes, so the value goes through its decimal text, as it
            // would stand in a file.
            const QByteArray text = QByteArray::number(named.value);
            const FieldValue::Reading reading =
                FieldValue::read(list.kind, text, FieldValue::rangeOf(list.kind, QString()));
            QCOMPARE(reading.fault, FieldValue::Fault::None);
        }
    }
}

// Runs without an application object, since these tests use no event loop.
QTEST_APPLESS_MAIN(tst_FieldValue)
#include "tst_fieldvalue.moc"
