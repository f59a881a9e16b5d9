/*
 * Checks the conversion of text to 16-bit and 32-bit whole numbers against a table of inputs. Each
 * row holds a text and the result expected at each width, with an empty optional where the
 * conversion must fail. The test body runs once per row, widens each result to an optional int and
 * compares it in printed form, so a mismatch shows both values. The 32-bit conversion is run on
 * UTF-16 text and on UTF-8 bytes, and both must give the same answer.
 */
#include "search/textnumber.h"

#include <QtTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

const std::optional<int> Fails = std::nullopt;

// Brings the 16-bit result to the type of the table's columns; a failure stays empty rather than
// turning into 0.
std::optional<int> widen16(std::optional<qint16> value)
{
    // The explicit optional gives both branches a common type, which a bare int and std::nullopt
    // lack.
    return value ? std::optional<int>(*value) : std::nullopt;
}

std::optional<int> widen32(std::optional<qint32> value)
{
    return value ? std::optional<int>(*value) : std::nullopt;
}

// "fails" can't be mistaken for a number, so a failed conversion never compares equal to a 0.
QString show(std::optional<int> value)
{
    return value ? QString::number(*value) : QStringLiteral("fails");
}

} // namespace

// Text read as a whole number, as the platform's conversion reads it.
class tst_TextNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convert_data();
    void convert();
};

void tst_TextNumber::convert_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("as16");
    QTest::addColumn<std::optional<int>>("as32");

    // The typed parameters turn plain ints and Fails into std::optional<int> before they are
    // streamed; QTest rejects a value whose type differs from its column's.
    const auto row = [](const char *name, const QString &text, std::optional<int> as16, std::optional<int> as32) {
        QTest::newRow(name) << text << as16 << as32;
    };
    row("digits", QStringLiteral("1002"), 1002, 1002);
    row("blanks around", QStringLiteral("  1002  "), 1002, 1002);
    row("tabs around", QStringLiteral("\t1002\t"), 1002, 1002);
    row("blank inside", QStringLiteral("10 02"), Fails, Fails);
    row("plus", QStringLiteral("+1002"), 1002, 1002);
    row("minus", QStringLiteral("-1002"), -1002, -1002);
    row("blank and sign", QStringLiteral(" -7 "), -7, -7);
    row("two signs", QStringLiteral("+-1"), Fails, Fails);
    row("sign after", QStringLiteral("1-"), Fails, Fails);
    row("point zero", QStringLiteral("1002.0"), 1002, 1002);
    row("leading zero", QStringLiteral("01002"), 1002, 1002);
    row("zeros", QStringLiteral("0000"), 0, 0);
    row("fraction down", QStringLiteral("1002.4"), 1002, 1002);
    row("fraction up", QStringLiteral("1002.6"), 1003, 1003);
    // A tie goes to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2.
    row("0.5 to even", QStringLiteral("0.5"), 0, 0);
    row("1.5 to even", QStringLiteral("1.5"), 2, 2);
    row("2.5 to even", QStringLiteral("2.5"), 2, 2);
    row("3.5 to even", QStringLiteral("3.5"), 4, 4);
    row("-0.5 to even", QStringLiteral("-0.5"), 0, 0);
    row("-1.5 to even", QStringLiteral("-1.5"), -2, -2);
    row("-2.5 to even", QStringLiteral("-2.5"), -2, -2);
    // One nonzero digit after the 5 ends the tie, so this goes up to 3 where 2.5 goes down to 2.
    row("just above a half", QStringLiteral("2.5000001"), 3, 3);
    row("half with zeros", QStringLiteral("2.50000"), 2, 2);
    row("just below a half", QStringLiteral("2.4999999"), 2, 2);
    row("no whole part", QStringLiteral(".6"), 1, 1);
    row("no fraction digits", QStringLiteral("7."), 7, 7);
    row("16-bit top", QStringLiteral("32767"), 32767, 32767);
    row("16-bit top plus one", QStringLiteral("32768"), Fails, 32768);
    row("16-bit bottom", QStringLiteral("-32768"), -32768, -32768);
    row("16-bit bottom minus one", QStringLiteral("-32769"), Fails, -32769);
    // The range applies to the rounded value: the tie between 32767 and 32768 goes to the even
    // 32768, too big for 16 bits.
    row("rounds past the 16-bit top", QStringLiteral("32767.5"), Fails, 32768);
    // Here the even neighbour is -32768, which still fits.
    row("rounds to the 16-bit bottom", QStringLiteral("-32768.5"), -32768, -32768);
    row("an ID above 16 bits", QStringLiteral("40000"), Fails, 40000);
    row("32-bit top", QStringLiteral("2147483647"), Fails, 2147483647);
    row("32-bit top plus one", QStringLiteral("2147483648"), Fails, Fails);
    // Written as a sum because 2147483648 alone doesn't fit an int.
    row("32-bit bottom", QStringLiteral("-2147483648"), Fails, int(-2147483647 - 1));
    row("32-bit bottom minus one", QStringLiteral("-2147483649"), Fails, Fails);
    row("very long", QStringLiteral("99999999999999999999999999"), Fails, Fails);
    // Length alone is no overflow: leading zeros don't count.
    row("very long with zeros", QStringLiteral("000000000000000000000000042"), 42, 42);
    row("empty", QString(), Fails, Fails);
    row("blanks only", QStringLiteral("  \t "), Fails, Fails);
    row("point", QStringLiteral("."), Fails, Fails);
    row("plus alone", QStringLiteral("+"), Fails, Fails);
    row("minus alone", QStringLiteral("-"), Fails, Fails);
    row("exponent", QStringLiteral("1e3"), Fails, Fails);
    row("hexadecimal", QStringLiteral("0x10"), Fails, Fails);
    row("grouping", QStringLiteral("1,000"), Fails, Fails);
    row("two points", QStringLiteral("1.2.3"), Fails, Fails);
    row("letters after", QStringLiteral("12abc"), Fails, Fails);
    row("letters before", QStringLiteral("abc12"), Fails, Fails);
    // QChar::isDigit() accepts these, so a digit test built on it would fail this row.
    row("full-width digits", QStringLiteral("１００２"), Fails, Fails);
    row("Arabic-Indic digits", QStringLiteral("١٢"), Fails, Fails);
    // QString::trimmed() would strip this space; only plain blanks and tabs may be skipped.
    row("no-break space", QStringLiteral("\u00a01002"), Fails, Fails);
}

void tst_TextNumber::convert()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, as16);
    QFETCH(std::optional<int>, as32);
    QCOMPARE(show(widen16(TextNumber::toInt16(text))), show(as16));
    QCOMPARE(show(widen32(TextNumber::toInt32(QStringView(text)))), show(as32));
    // The cells of a list are bytes; they read the same.
    QCOMPARE(show(widen32(TextNumber::toInt32(QByteArrayView(text.toUtf8())))), show(as32));
}

QTEST_GUILESS_MAIN(tst_TextNumber)
#include "tst_textnumber.moc"
