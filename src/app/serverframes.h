#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <array>
#include <memory>
#include <span>

class QLabel;
class QPixmap;
struct xcb_connection_t;

// The mascot's pictures kept in the X server, each already laid over the label's
// background, so that showing one is a single copy request on the X connection. A
// repaint through the window's backing store costs about ten times as much, ten times a
// second, for as long as the window is open.
//
// While this object lives, the label paints the frame last shown whenever Qt repaints
// it (an expose, a grab), so the screen and the backing store agree.
class ServerFrames : public QObject
{
    Q_OBJECT

public:
    static constexpr int FrameCount = 8;

    ~ServerFrames() override;

    // True when the label can be drawn this way now: an X11 display, the label visible
    // in a window that has its native window, and no scaling between the label's pixels
    // and the screen's.
    static bool canDraw(const QLabel &label);

    // Uploads the frames for the label's window. Null when the window's visual does not
    // take 32-bit xRGB pixels in this machine's byte order, or the server refuses the
    // pictures; the caller then paints through the label.
    static std::unique_ptr<ServerFrames> create(QLabel &label, std::span<const QPixmap, FrameCount> frames);

    // Shows frame n, 0 to 7, in the label's place. False, with nothing drawn, when the
    // label can no longer be drawn this way (see canDraw) or has changed window or size
    // since create; the caller then drops this object.
    bool show(int n);

    // The frame last shown, or -1 before the first.
    int shown() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ServerFrames(QLabel &label, xcb_connection_t *connection, quint32 window);
    bool upload(std::span<const QPixmap, FrameCount> frames, quint8 depth);
    QImage composed(const QPixmap &frame) const;

    QPointer<QLabel> m_label;
    xcb_connection_t *m_connection;
    quint32 m_window;
    QSize m_size;
    quint32 m_gc = 0;
    std::array<quint32, FrameCount> m_pixmaps{};
    std::array<QImage, FrameCount> m_pictures;
    int m_shown = -1;
};
