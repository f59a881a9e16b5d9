#include "app/serverframes.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The visual with this id, from the server's description of its screens.
const xcb_visualtype_t *findVisual(xcb_connection_t *c, xcb_visualid_t id)
{
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(c)); screen.rem; xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth))
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual))
                if (visual.data->visual_id == id)
                    return visual.data;
    return nullptr;
}

// Whether the server reads a QImage::Format_RGB32 scan line as pixels of a window with
// this visual and depth: true colour with 8-bit red, green, blue in that order, 32 bits a
// pixel, and the server's byte order the same as ours.
bool takesRgb32(xcb_connection_t *c, const xcb_visualtype_t &visual, quint8 depth)
{
    if (visual._class != XCB_VISUAL_CLASS_TRUE_COLOR || visual.red_mask != 0xff0000u
        || visual.green_mask != 0xff00u || visual.blue_mask != 0xffu)
        return false;
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int ourOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST
                                                                        : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != ourOrder)
        return false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == depth)
            return format.data->bits_per_pixel == 32 && 32 % format.data->scanline_pad == 0;
    return false;
}

// The window's depth when its visual takes RGB32 pixels, else 0.
quint8 rgb32Depth(xcb_connection_t *c, xcb_window_t window)
{
    using AttributesReply = std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)>;
    using GeometryReply = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>;
    const auto attributesCookie = xcb_get_window_attributes(c, window);
    const auto geometryCookie = xcb_get_geometry(c, window);
    const AttributesReply attributes(xcb_get_window_attributes_reply(c, attributesCookie, nullptr), &std::free);
    const GeometryReply geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr), &std::free);
    if (!attributes || !geometry)
        return 0;
    const xcb_visualtype_t *visual = findVisual(c, attributes->visual);
    return visual && takesRgb32(c, *visual, geometry->depth) ? geometry->depth : 0;
}

quint32 nativeWindow(const QLabel &label)
{
    return quint32(label.window()->internalWinId());
}

// Visible in a window that has its native window, one label pixel a screen pixel.
bool shownUnscaled(const QLabel &label)
{
    return label.isVisible() && nativeWindow(label) != 0 && label.window()->devicePixelRatioF() == 1.0;
}

} // namespace

ServerFrames::ServerFrames(QLabel &label, xcb_connection_t *connection, quint32 window)
    : m_label(&label)
    , m_connection(connection)
    , m_window(window)
    , m_size(label.size())
{
}

ServerFrames::~ServerFrames()
{
    if (!connection())
        return; // the connection has gone, and the server freed everything with it
    xcb_connection_t *c = m_connection;
    for (quint32 pixmap : m_pixmaps)
        if (pixmap)
            xcb_free_pixmap(c, pixmap);
    if (m_gc)
        xcb_free_gc(c, m_gc);
    xcb_flush(c);
    // The label paints itself again from the next repaint on.
    if (m_label)
        m_label->update();
}

bool ServerFrames::canDraw(const QLabel &label)
{
    return connection() && shownUnscaled(label);
}

std::unique_ptr<ServerFrames> ServerFrames::create(QLabel &label, std::span<const QPixmap, FrameCount> frames)
{
    if (!canDraw(label))
        return nullptr;
    xcb_connection_t *c = connection();
    const quint32 window = nativeWindow(label);
    const quint8 depth = rgb32Depth(c, window);
    if (depth == 0)
        return nullptr;
    std::unique_ptr<ServerFrames> onServer(new ServerFrames(label, c, window));
    if (!onServer->upload(frames, depth))
        return nullptr;
    label.installEventFilter(onServer.get());
    return onServer;
}

bool ServerFrames::upload(std::span<const QPixmap, FrameCount> frames, quint8 depth)
{
    xcb_connection_t *c = m_connection;
    // No exposure events for copies: nothing here would read them.
    const quint32 noExposures = 0;
    m_gc = xcb_generate_id(c);
    std::array<xcb_void_cookie_t, 1 + 2 * FrameCount> requests{};
    requests[0] = xcb_create_gc_checked(c, m_gc, m_window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    for (int n = 0; n < FrameCount; ++n) {
        m_pictures[n] = composed(frames[n]);
        const QImage &picture = m_pictures[n];
        m_pixmaps[n] = xcb_generate_id(c);
        requests[1 + 2 * n] = xcb_create_pixmap_checked(c, depth, m_pixmaps[n], m_window, quint16(picture.width()),
                                                        quint16(picture.height()));
        requests[2 + 2 * n] = xcb_put_image_checked(
            c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_pixmaps[n], m_gc, quint16(picture.width()), quint16(picture.height()), 0,
            0, 0, depth, quint32(picture.sizeInBytes()), picture.constBits());
    }
    // One round trip answers all of them.
    bool accepted = true;
    for (const xcb_void_cookie_t request : requests) {
        if (xcb_generic_error_t *error = xcb_request_check(c, request)) {
            accepted = false;
            std::free(error);
        }
    }
    return accepted;
}

// The frame as the label paints it: over the label's background, aligned as the label
// aligns its picture.
QImage ServerFrames::composed(const QPixmap &frame) const
{
    QImage picture(m_size, QImage::Format_RGB32);
    picture.fill(m_label->palette().color(m_label->backgroundRole()));
    QPainter painter(&picture);
    const QRect place = QStyle::alignedRect(m_label->layoutDirection(), m_label->alignment(),
                                            frame.deviceIndependentSize().toSize(), m_label->contentsRect());
    painter.drawPixmap(place, frame);
    return picture;
}

bool ServerFrames::show(int n)
{
    // The connection outlives the window, so it need not be asked for again at each tick.
    if (!m_label || !shownUnscaled(*m_label) || nativeWindow(*m_label) != m_window || m_label->size() != m_size)
        return false;
    if (n == m_shown)
        return true; // frame 0 shows on two ticks in a row
    xcb_connection_t *c = m_connection;
    const QPoint at = m_label->mapTo(m_label->window(), QPoint(0, 0));
    xcb_copy_area(c, m_pixmaps.at(n), m_window, m_gc, 0, 0, qint16(at.x()), qint16(at.y()),
                  quint16(m_size.width()), quint16(m_size.height()));
    xcb_flush(c);
    m_shown = n;
    return true;
}

// Installed on the label alone, which may be half destroyed when its last events come:
// only a paint event tells that it is whole.
bool ServerFrames::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || m_shown < 0)
        return false;
    QPainter painter(static_cast<QWidget *>(watched));
    painter.drawImage(0, 0, m_pictures[m_shown]);
    return true;
}
