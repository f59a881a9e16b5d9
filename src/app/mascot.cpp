#include "app/mascot.h"

#include "app/assets.h"
#include "app/serverframes.h"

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
    // Painting its own background spares the window a repaint under it at every tick.
    iOutPut->setAutoFillBackground(true);
    tPoring->setObjectName(QStringLiteral("tPoring"));
    connect(tPoring, &QTimer::timeout, this, &Mascot::tPoring_Timer);
    tPoring->start(TickMs);
}

Mascot::~Mascot() = default;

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
    if (showOnServer(n))
        return;
    const QPixmap &picture = frame(n);
    // Frame 0 shows on two ticks in a row: nothing to draw the second time.
    if (iOutPut && iOutPut->pixmap().cacheKey() != picture.cacheKey())
        iOutPut->setPixmap(picture);
}

bool Mascot::showOnServer(int n)
{
    if (m_onServer && m_onServer->show(n))
        return true;
    m_onServer.reset();
    if (!iOutPut || !ServerFrames::canDraw(*iOutPut) || iOutPut->window()->internalWinId() == m_refusedWindow)
        return false;
    m_onServer = ServerFrames::create(*iOutPut, iPoring);
    if (!m_onServer) {
        // This window cannot take them; try again only in another one.
        m_refusedWindow = iOutPut->window()->internalWinId();
        return false;
    }
    // The label's own picture would only go stale.
    iOutPut->clear();
    return m_onServer->show(n);
}
