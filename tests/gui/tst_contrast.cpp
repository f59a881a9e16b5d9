#include "widgets/contrast.h"

#include <QColor>
#include <QtTest>

// The contrast ratio of the Web Content Accessibility Guidelines, against the figures they
// give and that their examples are known by.
class tst_Contrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void relativeLuminance_data();
    void relativeLuminance();
    void ratio_data();
    void ratio();
};

void tst_Contrast::relativeLuminance_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("luminance");

    QTest::newRow("black") << QColor(Qt::black) << 0.0;
    QTest::newRow("white") << QColor(Qt::white) << 1.0;
    QTest::newRow("red") << QColor(255, 0, 0) << 0.2126;
    QTest::newRow("green") << QColor(0, 255, 0) << 0.7152;
    QTest::newRow("blue") << QColor(0, 0, 255) << 0.0722;
    // Below 0.04045 of full scale a channel is linear; above it follows the 2.4 power.
    QTest::newRow("grey 10, linear part") << QColor(10, 10, 10) << (10 / 255.0) / 12.92;
    QTest::newRow("grey 128") << QColor(128, 128, 128) << 0.2158605;
    QTest::newRow("a colour given as HSV") << QColor::fromHsv(0, 0, 128) << 0.2158605;
}

void tst_Contrast::relativeLuminance()
{
    QFETCH(QColor, colour);
    QFETCH(double, luminance);
    QVERIFY2(qAbs(Contrast::relativeLuminance(colour) - luminance) < 1e-6,
             qPrintable(QString::number(Contrast::relativeLuminance(colour), 'f', 7)));
}

void tst_Contrast::ratio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black: the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself") << QColor(224, 224, 224) << QColor(224, 224, 224) << 1.0;
    // The lightest grey that ordinary text may have on white, and the next one, which fails.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("black on the locked boxes' grey") << QColor(Qt::black) << QColor(224, 224, 224) << 15.91;
    QTest::newRow("white on the locked boxes' grey") << QColor(Qt::white) << QColor(224, 224, 224) << 1.32;
}

void tst_Contrast::ratio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(Contrast::ratio(a, b) - ratio) < 0.005, qPrintable(QString::number(Contrast::ratio(a, b), 'f', 3)));
}

QTEST_APPLESS_MAIN(tst_Contrast)
#include "tst_contrast.moc"
