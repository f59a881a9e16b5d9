/*
 * Makes and fills the quiet labels that stand in or beside an editor box. show works out the room
 * left between the box's text and its buttons, then hands over to showWithin, which sets the
 * colour and cuts the text to the label's width. Both read the palette afresh at each call, so
 * followPalette only has to call the caller's reshow function after a theme change.
 */
#include "editor/boxhint.h"

#include "widgets/contrast.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace BoxHint {
namespace {

// The hint's own colour: the palette's quiet text colour where it reads well enough.
QColor quietColour(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor quiet = palette.color(QPalette::PlaceholderText);
    return Contrast::ratio(quiet, base) >= Contrast::MinimumForText ? quiet : palette.color(QPalette::Text);
}

// Where the box's buttons (its actions) begin, or its right edge.
int buttonsLeft(const QLineEdit *box, int right)
{
    // Qt builds a line edit's actions as tool buttons that are its direct children. isVisibleTo
    // also counts them while the window itself is not shown yet.
    for (const QToolButton *button : box->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (button->isVisibleTo(box))
            right = qMin(right, button->geometry().left());
    return right;
}

// Calls a function when a widget's palette changes.
class PaletteWatch : public QObject
{
public:
    PaletteWatch(QObject *owner, QWidget *watched, std::function<void()> changed)
        : QObject(owner)
        , m_changed(std::move(changed))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            m_changed();
        // The event is only observed; returning true would keep it from the widget.
        return false;
    }

private:
    std::function<void()> m_changed;
};

QLabel *makeIn(QWidget *parent, const QLineEdit *box, const QString &objectName)
{
    auto *hint = new QLabel(parent);
    hint->setObjectName(objectName);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hint->setTextFormat(Qt::PlainText);
    hint->setFont(fontFor(box));
    return hint;
}

} // namespace

void followPalette(QObject *owner, QLineEdit *box, std::function<void()> reshow)
{
    // The parent is watched, not the box, so a reshow that sets the box's own palette does not
    // trigger itself. The box must already have a parent.
    new PaletteWatch(owner, box->parentWidget(), std::move(reshow));
}

QFont fontFor(const QLineEdit *box)
{
    // Smaller than the box's text, so that more of the hint fits.
    QFont font = box->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

QLabel *makeBeside(QLineEdit *box, const QString &objectName)
{
    return makeIn(box->parentWidget(), box, objectName);
}

QLabel *make(QLineEdit *box, const QString &objectName)
{
    QLabel *hint = makeIn(box, box, objectName);
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    return hint;
}

void show(QLabel *hint, QLineEdit *box, const QString &text)
{
    // The hint takes what the text leaves of the box.
    QRect inside = box->rect().adjusted(3, 1, -3, -1);
    inside.setRight(buttonsLeft(box, inside.right()));
    const int textWidth = box->fontMetrics().horizontalAdvance(box->text()) + 6;
    // In a box 100 wide the inside runs from 3 to 96; text 40 wide takes 46 with its gap, so the
    // hint starts at 49. Longer text is capped at the inside width, which leaves the hint no width
    // rather than a negative one.
    hint->setGeometry(inside.adjusted(qMin(textWidth, inside.width()), 0, 0, 0));
    showWithin(hint, box, text);
}

void showWithin(QLabel *hint, const QLineEdit *box, const QString &text)
{
    QPalette quiet = hint->palette();
    quiet.setColor(QPalette::WindowText, quietColour(box->palette()));
    hint->setPalette(quiet);
    // Uses the hint's current width, so its geometry must be set before this call.
    hint->setText(hint->fontMetrics().elidedText(text, Qt::ElideRight, hint->width()));
}

QColor markColour(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    // The dark red is tried first and suits a light base; the pale one is for a dark base.
    for (const QColor &red : {QColor(0xB0, 0x00, 0x00), QColor(0xFF, 0x8A, 0x80)})
        if (Contrast::ratio(red, base) >= Contrast::MinimumForText)
            return red;
    return palette.color(QPalette::Text);
}

} // namespace BoxHint
