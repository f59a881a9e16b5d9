#include "widgets/focusring.h"

#include "widgets/contrast.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPalette>
#include <QPointer>

namespace FocusRing {

namespace {

// The contrast that a mark a user must see needs against what lies around it.
constexpr double MinimumForMarks = 3;

// One ring, moved to the control that has the focus whenever the palette needs it.
class Follower : public QObject
{
public:
    explicit Follower(QApplication *application)
        : QObject(application)
    {
        connect(application, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            follow(QApplication::focusWidget());
        return false;
    }

private:
    void follow(QWidget *focused)
    {
        if (!focused || highlightShowsFocus(focused->palette())) {
            if (m_ring)
                m_ring->setWidget(nullptr);
            return;
        }
        // A ring goes with the window it was in.
        if (!m_ring) {
            m_ring = new QFocusFrame(focused);
            m_ring->setObjectName(QStringLiteral("focusRing"));
        }
        m_ring->setWidget(focused);
    }

    QPointer<QFocusFrame> m_ring;
};

} // namespace

void install()
{
    static Follower *follower = nullptr;
    if (!follower)
        follower = new Follower(qApp);
}

bool highlightShowsFocus(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    return Contrast::ratio(highlight, window) >= MinimumForMarks
        && Contrast::ratio(highlight.darker(125), window) >= MinimumForMarks;
}

} // namespace FocusRing
