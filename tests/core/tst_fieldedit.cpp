/*
 * Turns field bytes into the text of an edit box and edited text back into bytes, and holds both
 * against tables of cases. FieldEdit::show() decodes the bytes and keeps cuts, pairs of character
 * and byte positions; its result then goes to bytesFor() or encode() with the typed text and the
 * same code page. Characters the user left alone thus keep their original bytes, even undecodable
 * ones, while new ones are encoded afresh. encode() also gives the reason for a refusal, which
 * OkayRule::refusalMessage() puts into words.
 */
#include "codepages/textcodec.h"
#include "editor/fieldedit.h"
#include "editor/okayrule.h"

#include <QtTest>

// A box's text back to its field's bytes: what the user left as it was keeps its bytes.
class tst_FieldEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with its table by name, shown() with shown_data(), and runs it once per
    // row, so the two must be renamed together.
    void shown_data();
    void shown();
    void bytesFor_data();
    void bytesFor();
    void refusal_data();
    void refusal();
};

void tst_FieldEdit::shown_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString sjis = QStringLiteral("windows-31j");
    QTest::newRow("Shift-JIS, valid") << sjis << QByteArray("\x83\x7c\x83\x8a\x83\x93") << QStringLiteral("ポリン");
    QTest::newRow("Shift-JIS, a byte it cannot decode shows a mark")
        << sjis << QByteArray("\x83\x93\xff") << QStringLiteral("ン\uFFFD");
    QTest::newRow("Shift-JIS, a lead byte cut off at the end shows a mark")
        << sjis << QByteArray("A\x81") << QStringLiteral("A\uFFFD");
    // A blank, 20, is no valid trail byte in Shift-JIS, so only 81 turns into the mark and the
    // blank survives.
    QTest::newRow("Shift-JIS, a lead byte without its trail")
        << sjis << QByteArray("\x81 B") << QStringLiteral("\uFFFD B");
    // Some converters write 1A where they fail, so a 1A in the output must not count as a failure
    // when the input holds one.
    QTest::newRow("a SUB character the file holds stays one")
        << QStringLiteral("windows-1252") << QByteArray("a\x1a") << QStringLiteral("a\x1a");
    // The page's decoder has met bytes it cannot decode while being set up.
    QTest::newRow("a SUB character in a double-byte page stays one")
        << QStringLiteral("GBK") << QByteArray("\x81\x40\x1a") << QStringLiteral("丂\x1a");
    QTest::newRow("Shift-JIS, the byte 7F the platform cannot map")
        << sjis << QByteArray("a\x7f") << QStringLiteral("a\uFFFD");
    // The literal is split because a hex escape runs on through hex digits: written together, the
    // letter a would be read as part of the escape.
    QTest::newRow("UTF-8, invalid bytes") << QStringLiteral("UTF-8")
                                          << QByteArray("\xff"
                                                        "a")
                                          << QStringLiteral("\uFFFDa");
    QTest::newRow("windows-1252") << QStringLiteral("windows-1252") << QByteArray("Caf\xe9") << QStringLiteral("Café");
}

// The box and the list show every byte: none vanishes or hides as a control character.
void tst_FieldEdit::shown()
{
    QFETCH(QString, codec);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const TextCodec page = TextCodec::forName(codec);
    QVERIFY(page.isValid());
    const FieldEdit::Shown shown = FieldEdit::show(bytes, page);
    QCOMPARE(shown.text(), text);
    QCOMPARE(page.decode(bytes), text);
    // The cuts run from the start to the end, in order.
    const auto &cuts = shown.decoded.cuts;
    // For 83 93 FF, shown as two characters, the first cut is 0/0 and the last 2/3. Characters are
    // counted as QString does, in UTF-16 units.
    QCOMPARE(cuts.front().characters, 0);
    QCOMPARE(cuts.front().bytes, 0);
    QCOMPARE(cuts.back().characters, text.size());
    QCOMPARE(cuts.back().bytes, bytes.size());
    // Both positions must grow strictly: a cut adding bytes but no character would be a byte
    // hidden from the user.
    for (size_t i = 1; i < cuts.size(); ++i)
        QVERIFY(cuts[i].characters > cuts[i - 1].characters && cuts[i].bytes > cuts[i - 1].bytes);
}

void tst_FieldEdit::bytesFor_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("typed"); // the box's text after the user's edit
    QTest::addColumn<bool>("storable");
    // Stays empty in rows that are not storable, where it is not compared.
    QTest::addColumn<QByteArray>("expected");
    const QString sjis = QStringLiteral("windows-31j");
    QTest::newRow("unchanged: the same bytes, even ones the page cannot decode")
        << sjis << QByteArray("\x83\x93\xff") << QStringLiteral("ン\uFFFD") << true << QByteArray("\x83\x93\xff");
    QTest::newRow("typed after a byte the page cannot decode")
        << sjis << QByteArray("\x83\x93\xff") << QStringLiteral("ン\uFFFDX") << true << QByteArray("\x83\x93\xffX");
    // In this page ED 40 and FA 5C both decode to 纊, so encoding it afresh could give the other
    // pair; only keeping the original bytes is sure to return ED 40.
    QTest::newRow("a character with two encodings keeps its own")
        << sjis << QByteArray("\xed\x40") << QStringLiteral("纊X") << true << QByteArray("\xed\x40X");
    // Only the middle character differs: 83 8A becomes 83 8D, while the pairs on both sides are
    // carried over.
    QTest::newRow("a changed character between kept ones")
        << sjis << QByteArray("\x83\x7c\x83\x8a\x83\x93") << QStringLiteral("ポロン") << true
        << QByteArray("\x83\x7c\x83\x8d\x83\x93");
    QTest::newRow("the mark deleted: the bad byte goes")
        << sjis << QByteArray("\x83\x93\xff") << QStringLiteral("ン") << true << QByteArray("\x83\x93");
    // The match must also work from the end: A and the mark keep 41 81, and only the B in front is
    // encoded.
    QTest::newRow("typed before a mark at the end")
        << sjis << QByteArray("A\x81") << QStringLiteral("BA\uFFFD") << true << QByteArray("BA\x81");
    QTest::newRow("everything replaced") << sjis << QByteArray("\xed\x40\xff") << QStringLiteral("12") << true
                                         << QByteArray("12");
    // An empty text is a storable result of no bytes, distinct from the missing value that stands
    // for a refusal.
    QTest::newRow("emptied") << sjis << QByteArray("\xed\x40") << QString() << true << QByteArray();
    QTest::newRow("typed into an empty field")
        << sjis << QByteArray() << QStringLiteral("ポ") << true << QByteArray("\x83\x7c");
    QTest::newRow("a character the page lacks")
        << sjis << QByteArray("abc") << QStringLiteral("a€c") << false << QByteArray();
    // a and c can be matched to old bytes, but the mark between them stands for no byte of the
    // field, and the page has no encoding for it.
    QTest::newRow("a mark typed where there was none")
        << sjis << QByteArray("abc") << QStringLiteral("a\uFFFDc") << false << QByteArray();
    QTest::newRow("UTF-8: invalid byte kept before an edit") << QStringLiteral("UTF-8")
                                                             << QByteArray("\xff"
                                                                           "a")
                                                             << QStringLiteral("\uFFFDb") << true
                                                             << QByteArray("\xff"
                                                                           "b");
    QTest::newRow("windows-1252") << QStringLiteral("windows-1252") << QByteArray("Caf\xe9") << QStringLiteral("Cafés")
                                  << true << QByteArray("Caf\xe9s");
    // Counted separately, two characters match from the front and two from the back, though the
    // field has only two in all. They must not be used twice: two are kept and one is encoded.
    QTest::newRow("the same character typed twice: nothing moves")
        << QStringLiteral("windows-1252") << QByteArray("aa") << QStringLiteral("aaa") << true << QByteArray("aaa");
}

void tst_FieldEdit::bytesFor()
{
    QFETCH(QString, codec);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, typed);
    QFETCH(bool, storable);
    QFETCH(QByteArray, expected);
    const TextCodec page = TextCodec::forName(codec);
    const FieldEdit::Shown shown = FieldEdit::show(bytes, page);
    const std::optional<QByteArray> result = FieldEdit::bytesFor(shown, typed, page);
    QCOMPARE(result.has_value(), storable);
    // QCOMPARE leaves the function on a mismatch, so the optional surely holds a value when it is
    // dereferenced here.
    if (storable) {
        QCOMPARE(*result, expected);
        QCOMPARE(page.decode(*result), typed);
    }
}

// Lets the enum be a column type, which Qt Test stores by meta type. It has to stand at global
// scope, ahead of the first use in addColumn().
Q_DECLARE_METATYPE(FieldEdit::Refusal)

void tst_FieldEdit::refusal_data()
{
    using FieldEdit::Refusal;
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("named"); // what the message must name besides the field
    const QString sjis = QStringLiteral("windows-31j");
    QTest::newRow("storable") << sjis << QByteArray("abc") << QStringLiteral("abcポ") << Refusal::None << QString();
    // The page can encode a comma; the refusal is about the record, whose fields are separated by
    // commas.
    QTest::newRow("a comma") << sjis << QByteArray("abc") << QStringLiteral("a,bc") << Refusal::SplitsRecord
                             << QStringLiteral("comma");
    QTest::newRow("a line break") << sjis << QByteArray("abc") << QStringLiteral("ab\nc") << Refusal::SplitsRecord
                                  << QStringLiteral("line break");
    QTest::newRow("a character the page lacks") << sjis << QByteArray("abc") << QStringLiteral("a€c")
                                                << Refusal::NotStorable << QStringLiteral("\"€\" (U+20AC)");
    // Missing characters are listed once, in order of first appearance, and the mark that stands
    // for the kept FF is left out.
    QTest::newRow("two it lacks, one twice, beside unreadable bytes")
        << sjis << QByteArray("\xff") << QStringLiteral("\uFFFD€é€") << Refusal::NotStorable
        << QStringLiteral("\"€\" (U+20AC), \"é\" (U+00E9)");
    // A QString holds this character as the surrogates D83D DE00; the message must give the one
    // code point, not the two halves.
    QTest::newRow("beyond the Basic Multilingual Plane")
        << sjis << QByteArray() << QStringLiteral("\U0001F600") << Refusal::NotStorable << QStringLiteral("(U+1F600)");
    QTest::newRow("a mark typed where there was none") << sjis << QByteArray("abc") << QStringLiteral("a\uFFFDc")
                                                       << Refusal::NotStorable << QStringLiteral("(U+FFFD)");
    // ASCII typed after a lead byte cut off at the end would become its trail byte.
    QTest::newRow("ASCII typed after an unreadable lead byte")
        << sjis << QByteArray("A\x83") << QStringLiteral("A\uFFFDX") << Refusal::JoinsUnreadable
        << QStringLiteral("cannot read");
}

// Okay refuses what it must and says what: the characters it cannot store, by name and
// code, and not those of the field's own unreadable bytes.
void tst_FieldEdit::refusal()
{
    QFETCH(QString, codec);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, typed);
    QFETCH(FieldEdit::Refusal, refusal);
    QFETCH(QString, named);
    const TextCodec page = TextCodec::forName(codec);
    const FieldEdit::Encoded encoded = FieldEdit::encode(FieldEdit::show(bytes, page), typed, page);
    // In the JoinsUnreadable row the bytes would be 41 83 58, and 83 58 decodes to ス, so the mark
    // and the X would both be lost.
    QCOMPARE(encoded.refusal, refusal);
    const QString message = OkayRule::refusalMessage(encoded, QStringLiteral("JName"), page.name());
    // A storable text has to read back exactly as typed and must produce no message; the checks on
    // wording below apply to refusals only.
    if (refusal == FieldEdit::Refusal::None) {
        QCOMPARE(page.decode(encoded.bytes), typed);
        QVERIFY(message.isEmpty());
        return;
    }
    QVERIFY2(message.contains(QLatin1String("JName")) && message.contains(named), qPrintable(message));
    QVERIFY2(message.endsWith(QLatin1String("Nothing was written.")), qPrintable(message));
}

// Runs with a QCoreApplication and no GUI. The .moc include is needed because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_FieldEdit)
#include "tst_fieldedit.moc"
