#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

// Notes when the first paint event of a widget has been handled completely: it takes the
// event, lets the widget paint, and reads the clock when the painting returns.
class FirstPaintWatcher : public QObject
{
    Q_OBJECT

public:
    // clock runs from the moment the caller wants the time counted from.
    FirstPaintWatcher(QWidget *widget, const QElapsedTimer &clock, QObject *parent = nullptr);

    bool hasPainted() const { return m_paintedMs >= 0; }
    // Milliseconds on the clock when the first paint finished; -1 before.
    double paintedMs() const { return m_paintedMs; }

Q_SIGNALS:
    void painted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_widget;
    const QElapsedTimer &m_clock;
    double m_paintedMs = -1;
};
