#include "codepages/codepage.h"
#include "codepages/fieldsafety.h"
#include "codepages/widetext.h"

#include <QStringDecoder>
#include <QtTest>

namespace {

QByteArray encoded(const QString &text, QStringConverter::Encoding encoding)
{
    return QStringEncoder(encoding).encode(text);
}

} // namespace

// Which code pages a database may be read in, and how a file in UTF-16 or UTF-32 is known.
class tst_CodePages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyChoiceKeepsFieldsApart();
    void byName_data();
    void byName();
    void wideText_data();
    void wideText();
};

// The pages the user is offered and detection picks from need no probe at run time.
void tst_CodePages::everyChoiceKeepsFieldsApart()
{
    const QList<CodePage::Choice> choices = CodePage::choices();
    QVERIFY(choices.size() >= 10);
    for (const CodePage::Choice &choice : choices)
        QVERIFY2(FieldSafety::keepsFieldsApart(choice.name), qPrintable(choice.name));
}

void tst_CodePages::byName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    for (const CodePage::Choice &choice : CodePage::choices())
        QTest::addRow("offered: %s", qPrintable(choice.name)) << choice.name << true;
    for (const char *name : {"ISO-8859-5", "KOI8-R", "IBM437", "windows-874", "Big5-HKSCS", "EUC-TW", "TIS-620"})
        QTest::addRow("other 8-bit page: %s", name) << QString::fromLatin1(name) << true;
    // Shifting sets, windows of characters, lead bytes before any byte: a comma or a line
    // end can be a byte of another character or read otherwise.
    for (const char *name : {"ISO-2022-JP", "ISO-2022-CN", "ISO-2022-KR", "SCSU", "LMBCS-1", "HZ-GB-2312", "BOCU-1",
                             "UTF-7", "IMAP-mailbox-name", "UTF-16", "UTF-16LE", "UTF-32", "IBM037"})
        QTest::addRow("refused: %s", name) << QString::fromLatin1(name) << false;
}

// A page named by the configuration or on the command line is taken only when it keeps
// fields apart; a refusal names the page.
void tst_CodePages::byName()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    if (!QStringDecoder(name.toLatin1().constData()).isValid())
        QSKIP("the platform does not convert this page");
    const CodePage::Detection detected = CodePage::detect("1001,PORING,Poring\r\n", QStringLiteral("mob_db.txt"), name);
    QCOMPARE(detected.ok, accepted);
    if (!accepted) {
        QVERIFY2(detected.error.contains(name), qPrintable(detected.error));
        QVERIFY2(!FieldSafety::keepsFieldsApart(name) || !TextCodec::forName(name).isAsciiCompatible(),
                 qPrintable(name));
    }
}

void tst_CodePages::wideText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("page"); // empty: an 8-bit file
    const QString latin = QStringLiteral("1002,PORING,Poring,1,50,0\r\n1003,LUNATIC,Lunatic,3,60,0\r\n");
    // The first line beyond Latin-1: a first-line test saw only the zero-less bytes.
    const QString cyrillic = QStringLiteral("1002,ПОРИНГ,Поринг,Ь,Њ\r\n1003,ЛУНАТИК,Лунатик,3,60\r\n") + latin;
    const QString japanese = QStringLiteral("//ポリン\r\n1002,ポリン,ポリン,1\r\n") + latin;
    for (const auto &[name, encoding] :
         {std::pair{"UTF-16LE", QStringConverter::Utf16LE}, std::pair{"UTF-16BE", QStringConverter::Utf16BE}}) {
        QTest::addRow("%s, Latin", name) << encoded(latin, encoding) << "UTF-16";
        QTest::addRow("%s, Cyrillic first", name) << encoded(cyrillic, encoding) << "UTF-16";
        QTest::addRow("%s, Japanese first", name) << encoded(japanese, encoding) << "UTF-16";
        QTest::addRow("%s, an 8-bit comment first", name) << "//header\n" + encoded(cyrillic, encoding) << "UTF-16";
    }
    for (const auto &[name, encoding] :
         {std::pair{"UTF-32LE", QStringConverter::Utf32LE}, std::pair{"UTF-32BE", QStringConverter::Utf32BE}}) {
        QTest::addRow("%s, Latin", name) << encoded(latin, encoding) << "UTF-32";
        QTest::addRow("%s, Cyrillic first", name) << encoded(cyrillic, encoding) << "UTF-32";
        QTest::addRow("%s, Japanese first", name) << encoded(japanese, encoding) << "UTF-32";
    }
    QTest::newRow("UTF-16 mark") << QByteArray("\xff\xfe"
                                               "1\0,\0",
                                               6)
                                 << "UTF-16";
    QTest::newRow("UTF-32 mark") << QByteArray("\xff\xfe\0\0"
                                               "1\0\0\0",
                                               8)
                                 << "UTF-32";
    QTest::newRow("8-bit") << latin.toLatin1() << QString();
    QTest::newRow("windows-1251") << QByteArray(QStringEncoder("windows-1251").encode(cyrillic)) << QString();
    QTest::newRow("a megabyte of zero bytes") << QByteArray(1 << 20, '\0') << QString();
    QTest::newRow("a name with a zero after each letter") << QByteArray("1001,\0P\0O\0R\0I\0N\0G,x\n", 20) << QString();
    QTest::newRow("zero bytes among line ends") << QByteArray("\0\n\0\0\r\n1001,\0,x\0\r\0", 15) << QString();
    QTest::newRow("an ID of one character and a zero") << QByteArray("1\0,PORING,x\n", 12) << QString();
}

void tst_CodePages::wideText()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, page);
    QCOMPARE(WideText::codePageOf(file), page);
    const CodePage::Detection detected = CodePage::detect(file, QStringLiteral("mob_db.txt"), QString());
    QCOMPARE(detected.ok, page.isEmpty());
    if (!page.isEmpty())
        QVERIFY2(detected.error.contains(page), qPrintable(detected.error));
}

QTEST_GUILESS_MAIN(tst_CodePages)
#include "tst_codepages.moc"
