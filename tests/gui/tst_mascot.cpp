/*
 * Checks which picture a Mascot puts into its label at each tick, and the form of the pictures
 * themselves. The label does not tell a frame number, so framesShown finds it by comparing pixels
 * with the frames, while imgPoring is read directly as the counter. Frames 0 and 4 are the same
 * picture, as are 2 and 6, so one label can match two numbers. The label is declared before the
 * Mascot that draws into it, so it is destroyed after it.
 */
#include "app/mascot.h"

#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTimer>
#include <QtTest>

// The mascot's tick sequence and its eight frames. Ticks are driven by calling the
// slot; the tests never run the event loop, so the real timer never fires here.
class tst_Mascot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelStaysEmptyUntilFirstTick();
    void timerRunsEveryTenthOfASecond();
    void tickShowsPicture_data();
    void tickShowsPicture();
    void cyclesLastNineTicks();
    void counterAboveSevenRestarts();
    void frameFormat_data();
    void frameFormat();
    void frameIdentity_data();
    void frameIdentity();
};

namespace {

// Both sides of a comparison are brought to one format, because QImage counts images of different
// formats as unequal even when their pixels look the same.
QImage picture(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The numbers of the frames whose picture the label shows; empty when it shows none
// of them.
QList<int> framesShown(const QLabel &label, const Mascot &mascot)
{
    QList<int> frames;
    const QImage shown = picture(label.pixmap());
    // An empty label gives a null image, which must match no frame.
    for (int n = 0; n < Mascot::FrameCount; ++n)
        if (!shown.isNull() && shown == picture(mascot.frame(n)))
            frames.append(n);
    return frames;
}

} // namespace

void tst_Mascot::labelStaysEmptyUntilFirstTick()
{
    QLabel label;
    Mascot mascot(&label);
    QVERIFY(label.pixmap().isNull());
    // Construction leaves the counter at 0 and shows nothing; frame 0 appears with the first tick.
    QCOMPARE(mascot.imgPoring, 0);
    QCOMPARE(label.alignment(), Qt::AlignCenter);

    mascot.tPoring_Timer();
    QCOMPARE(framesShown(label, mascot), (QList<int>{0, 4}));
}

void tst_Mascot::timerRunsEveryTenthOfASecond()
{
    QLabel label;
    Mascot mascot(&label);
    // Found by object name among the mascot's children, so the timer has to keep both that name
    // and that parent.
    auto *timer = mascot.findChild<QTimer *>(QStringLiteral("tPoring"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
    QVERIFY(!timer->isSingleShot());
}

void tst_Mascot::tickShowsPicture_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QList<int>>("frames");
    QTest::addColumn<int>("counter");

    // Frames 4 and 6 repeat the pictures of 0 and 2, so those ticks match two frames.
    QTest::newRow("tick 1") << 1 << QList<int>{0, 4} << 1;
    QTest::newRow("tick 2") << 2 << QList<int>{1} << 2;
    QTest::newRow("tick 5") << 5 << QList<int>{0, 4} << 5;
    QTest::newRow("tick 7") << 7 << QList<int>{2, 6} << 7;
    QTest::newRow("tick 8") << 8 << QList<int>{7} << 8;
    // Tick 8 shows frame 7 and leaves the counter at 8. Tick 9 goes back to frame 0 and sets the
    // counter to 0 without counting on, so tick 10 shows frame 0 once more and counts to 1.
    QTest::newRow("tick 9 restarts") << 9 << QList<int>{0, 4} << 0;
    QTest::newRow("tick 10 repeats frame 0") << 10 << QList<int>{0, 4} << 1;
    QTest::newRow("tick 17") << 17 << QList<int>{7} << 8;
    QTest::newRow("tick 18 restarts") << 18 << QList<int>{0, 4} << 0;
    QTest::newRow("tick 19") << 19 << QList<int>{0, 4} << 1;
}

void tst_Mascot::tickShowsPicture()
{
    QFETCH(int, ticks);
    QFETCH(QList<int>, frames);
    QFETCH(int, counter);

    QLabel label;
    Mascot mascot(&label);
    for (int tick = 0; tick < ticks; ++tick)
        mascot.tPoring_Timer();
    QCOMPARE(framesShown(label, mascot), frames);
    QCOMPARE(mascot.imgPoring, counter);
}

void tst_Mascot::cyclesLastNineTicks()
{
    QLabel label;
    Mascot mascot(&label);
    // The first pass has 8 ticks, and each later one has 9 because it opens with the restart tick:
    // 8 + 3 * 9 = 35 ticks in all. Frames 4 and 6 are listed as 0 and 2, since the lowest matching
    // number is taken.
    const QList<int> firstPass{0, 1, 2, 3, 0, 5, 2, 7};
    const QList<int> cycle{0, 0, 1, 2, 3, 0, 5, 2, 7};
    QList<int> expected = firstPass;
    for (int pass = 0; pass < 3; ++pass)
        expected += cycle;

    QList<int> shown;
    for (qsizetype tick = 0; tick < expected.size(); ++tick) {
        mascot.tPoring_Timer();
        const QList<int> frames = framesShown(label, mascot);
        // A picture that matches no frame becomes -1, so the list keeps one entry per tick and a
        // mismatch is reported at the right tick.
        shown.append(frames.isEmpty() ? -1 : frames.first());
    }
    QCOMPARE(shown, expected);
}

void tst_Mascot::counterAboveSevenRestarts()
{
    QLabel label;
    Mascot mascot(&label);
    mascot.tPoring_Timer();
    mascot.tPoring_Timer();
    // After two ticks the label shows frame 1, so the return to frame 0 can be seen. A counter far
    // past the end must restart just as 8 does, which a test for exactly 8 would not achieve.
    mascot.imgPoring = 30;
    mascot.tPoring_Timer();
    QCOMPARE(framesShown(label, mascot), (QList<int>{0, 4}));
    QCOMPARE(mascot.imgPoring, 0);
}

void tst_Mascot::frameFormat_data()
{
    QTest::addColumn<int>("frame");
    for (int n = 0; n < Mascot::FrameCount; ++n)
        QTest::addRow("frame %d", n) << n;
}

void tst_Mascot::frameFormat()
{
    QFETCH(int, frame);
    QLabel label;
    Mascot mascot(&label);
    const QImage image = picture(mascot.frame(frame));
    QCOMPARE(image.size(), QSize(40, 35));

    QSet<QRgb> colours;
    bool hasTransparent = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            // One transparent colour, everything else opaque.
            QVERIFY2(qAlpha(pixel) == 0 || qAlpha(pixel) == 255,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            hasTransparent = hasTransparent || qAlpha(pixel) == 0;
        }
    }
    QVERIFY(hasTransparent);
    // The transparent value is counted too, so a picture has from 3 to 16 distinct pixel values.
    QVERIFY(colours.size() > 2);
    QVERIFY(colours.size() <= 16);
    // The corners are background, so the window shows around the figure.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // Column 39 is the last of the 40.
    QCOMPARE(qAlpha(image.pixel(39, 0)), 0);
}

void tst_Mascot::frameIdentity_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("same");
    for (int a = 0; a < Mascot::FrameCount; ++a) {
        // Starting at a + 1 takes each pair once and never a frame with itself: 28 pairs for eight
        // frames, of which two are the same.
        for (int b = a + 1; b < Mascot::FrameCount; ++b) {
            const bool same = (a == 0 && b == 4) || (a == 2 && b == 6);
            QTest::addRow("%d and %d", a, b) << a << b << same;
        }
    }
}

void tst_Mascot::frameIdentity()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, same);
    QLabel label;
    Mascot mascot(&label);
    QCOMPARE(picture(mascot.frame(first)) == picture(mascot.frame(second)), same);
}

QTEST_MAIN(tst_Mascot)
#include "tst_mascot.moc"
