/*
 * Checks that the application icon comes in six sizes, see-through at two opposite corners and
 * solid at a point below its centre, and that eight mascot frames are stored as small palette
 * pictures. Each test takes its rows from the _data slot of the same name, one size or frame
 * number per row.
 */
#include "widgets/assets.h"

#include <QImage>
#include <QtTest>

// The pictures compiled into the program.
class tst_Assets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconSize_data();
    void iconSize();
    void mascotFrameIsPalettePicture_data();
    void mascotFrameIsPalettePicture();
};

void tst_Assets::iconSize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

void tst_Assets::iconSize()
{
    QFETCH(int, size);
    const QIcon icon = appIcon();
    // Asked first, because pixmap() can shrink a larger picture to this size and so hide a missing
    // one.
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));

    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    // Transparent around the figure, opaque in its middle.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
    // At 16 px this is the point (8, 10): 16 * 2 / 3 rounds down to 10.
    QCOMPARE(qAlpha(image.pixel(size / 2, size * 2 / 3)), 255);
}

void tst_Assets::mascotFrameIsPalettePicture_data()
{
    QTest::addColumn<int>("frame");
    for (int n = 0; n < 8; ++n)
        QTest::addRow("frame %d", n) << n;
}

void tst_Assets::mascotFrameIsPalettePicture()
{
    QFETCH(int, frame);
    // Loading through mascotFrame() first also registers the resources.
    const QImage loaded = mascotFrame(frame).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage stored(QStringLiteral(":/mascot/frame%1.png").arg(frame));
    QCOMPARE(stored.format(), QImage::Format_Indexed8);
    QVERIFY(stored.colorCount() <= 16);
    QCOMPARE(loaded, stored.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(tst_Assets)
#include "tst_assets.moc"
