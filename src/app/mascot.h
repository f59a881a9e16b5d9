#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <array>

class QLabel;
class QTimer;

// The main window's mascot: the timer tPoring steps the eight frames iPoring(0..7)
// through the label iOutPut, one frame every 100 ms.
class Mascot : public QObject
{
    Q_OBJECT

public:
    static constexpr int FrameCount = 8;

    // Shows the frames centred in iOutPut, which stays empty until the first tick, and
    // names it for screen readers. The timer starts here and runs as long as this object lives.
    explicit Mascot(QLabel *iOutPut, QObject *parent = nullptr);

    // Frame n, 0 to 7; throws std::out_of_range for any other n.
    const QPixmap &frame(int n) const;

    // The frame to show at the next tick. Above 7 the next tick starts over at frame 0
    // without advancing, so a cycle lasts nine ticks with frame 0 shown twice.
    int imgPoring = 0;

public Q_SLOTS:
    void tPoring_Timer();

private:
    void showFrame(int n);

    QPointer<QLabel> iOutPut;
    QTimer *tPoring;
    std::array<QPixmap, FrameCount> iPoring;
};
