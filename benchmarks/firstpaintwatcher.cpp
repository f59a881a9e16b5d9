#include "firstpaintwatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

FirstPaintWatcher::FirstPaintWatcher(QWidget *widget, const QElapsedTimer &clock, QObject *parent)
    : QObject(parent)
    , m_widget(widget)
    , m_clock(clock)
{
    m_widget->installEventFilter(this);
}

bool FirstPaintWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget || event->type() != QEvent::Paint)
        return false;
    // Out of the way first, so that the event goes on to the widget's own handlers; it is
    // still inside the paint cycle that sent it, so the widget can paint.
    m_widget->removeEventFilter(this);
    QCoreApplication::sendEvent(m_widget, event);
    m_paintedMs = double(m_clock.nsecsElapsed()) / 1e6;
    Q_EMIT painted();
    return true;
}
