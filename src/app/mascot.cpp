#include "app/mascot.h"

#include "widgets/assets.h"

#include <QLabel>
#include <QTimer>

namespace {
constexpr int TickMs = 100;
} // namespace

Mascot::Mascot(QLabel *output, QObject *parent)
    : QObject(parent)
    , iOutPut(output)
    , tPoring(new QTimer(this))
{
    for (int n = 0; n < FrameCount; ++n)
        iPoring[n] = mascotFrame(n);
    iOutPut->setAlignment(Qt::AlignCenter);
    // A picture only: a screen reader names it, and the keyboard passes it by.
    iOutPut->setAccessibleName(tr("Zorvane mascot"));
    iOutPut->setFocusPolicy(Qt::NoFocus);
    // Painting its own background spares the window a repaint under it at every tick.
    iOutPut->setAutoFillBackground(true);
    tPoring->setObjectName(QStringLiteral("tPoring"));
    connect(tPoring, &QTimer::timeout, this, &Mascot::tPoring_Timer);
    tPoring->start(TickMs);
}

const QPixmap &Mascot::frame(int n) const
{
    return iPoring.at(n);
}

void Mascot::tPoring_Timer()
{
    if (imgPoring > 7) {
        imgPoring = 0;
        showFrame(0);
        return;
    }
    showFrame(imgPoring);
    ++imgPoring;
}

void Mascot::showFrame(int n)
{
    const QPixmap &picture = frame(n);
    // Frame 0 shows on two ticks in a row: nothing to draw the second time.
    if (iOutPut && iOutPut->pixmap().cacheKey() != picture.cacheKey())
        iOutPut->setPixmap(picture);
}
