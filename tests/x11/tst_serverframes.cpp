#include "app/frmmain.h"
#include "app/mascot.h"
#include "app/serverframes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>

// The mascot on a real X server: what reaches the screen, read back from the server,
// must be what the label itself would paint. Runs under a virtual X server, once with
// 24-bit colour (the frames go from the server's copies) and once with 16-bit colour,
// whose pixels the copies cannot take (the label paints them as anywhere else).
class tst_ServerFrames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void screenShowsFrame_data();
    void screenShowsFrame();
    void repaintKeepsFrame();
    void resizedLabelGetsNewPictures();
    void hiddenLabelFallsBackToPicture();

private:
    // Ticks the mascot to show another frame, then frame n: a mascot that sets up its
    // copies repaints the label, which would otherwise hide a copy that went wrong.
    void showFrame(int n);
    void tick(int n);
    // Whether the screen takes the server's copies of the frames.
    static bool copiesOnServer();
    // The label's place as the X server holds it.
    QImage onScreen() const;
    // The label as it paints frame n itself, by QLabel's own painting.
    QImage asLabelPaints(int n) const;

    std::unique_ptr<frmMain> m_window;
};

namespace {

QImage rgb32(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void tst_ServerFrames::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
}

void tst_ServerFrames::init()
{
    m_window = std::make_unique<frmMain>();
    // The test ticks by hand.
    m_window->mascot->findChild<QTimer *>(QStringLiteral("tPoring"))->stop();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(ServerFrames::canDraw(*m_window->iOutPut));
}

void tst_ServerFrames::cleanup()
{
    m_window.reset();
}

bool tst_ServerFrames::copiesOnServer()
{
    return QGuiApplication::primaryScreen()->depth() == 24;
}

void tst_ServerFrames::showFrame(int n)
{
    tick((n + 1) % Mascot::FrameCount);
    tick(n);
}

void tst_ServerFrames::tick(int n)
{
    m_window->mascot->imgPoring = n;
    m_window->mascot->tPoring_Timer();
    // A label's new picture waits for Qt's next repaint.
    QCoreApplication::processEvents();
}

QImage tst_ServerFrames::onScreen() const
{
    const QLabel *label = m_window->iOutPut;
    const QPoint at = label->mapTo(m_window.get(), QPoint(0, 0));
    return rgb32(m_window->screen()->grabWindow(m_window->winId(), at.x(), at.y(), label->width(), label->height()));
}

QImage tst_ServerFrames::asLabelPaints(int n) const
{
    const QLabel *shown = m_window->iOutPut;
    QLabel label;
    label.setPalette(shown->palette());
    label.setAlignment(shown->alignment());
    label.setAutoFillBackground(true);
    label.resize(shown->size());
    label.setPixmap(m_window->mascot->frame(n));
    return rgb32(label.grab());
}

void tst_ServerFrames::screenShowsFrame_data()
{
    QTest::addColumn<int>("frame");
    for (int n = 0; n < Mascot::FrameCount; ++n)
        QTest::addRow("frame %d", n) << n;
}

void tst_ServerFrames::screenShowsFrame()
{
    QFETCH(int, frame);
    showFrame(frame);
    // From the server's copy the label holds no picture of its own.
    QCOMPARE(m_window->iOutPut->pixmap().isNull(), copiesOnServer());
    QCOMPARE(onScreen(), asLabelPaints(frame));
}

void tst_ServerFrames::repaintKeepsFrame()
{
    showFrame(3);
    // Qt repaints the label's place from its backing store, as after an expose.
    m_window->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(onScreen(), asLabelPaints(3));
}

void tst_ServerFrames::resizedLabelGetsNewPictures()
{
    showFrame(1);
    m_window->iOutPut->resize(m_window->iOutPut->width() + 10, m_window->iOutPut->height() + 6);
    m_window->repaint();
    showFrame(2);
    QCOMPARE(onScreen(), asLabelPaints(2));
}

void tst_ServerFrames::hiddenLabelFallsBackToPicture()
{
    showFrame(1);
    m_window->iOutPut->hide();
    showFrame(5);
    QCOMPARE(rgb32(m_window->iOutPut->pixmap()), rgb32(m_window->mascot->frame(5)));

    m_window->iOutPut->show();
    showFrame(6);
    QCOMPARE(m_window->iOutPut->pixmap().isNull(), copiesOnServer());
    QCOMPARE(onScreen(), asLabelPaints(6));
}

QTEST_MAIN(tst_ServerFrames)
#include "tst_serverframes.moc"
