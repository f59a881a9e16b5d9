#include "widgets/controls.h"

#include "widgets/contrast.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <functional>

namespace {

const QColor RuleGrey(0xC0, 0xC0, 0xC0);
const QColor LockedGrey(0xE0, 0xE0, 0xE0);

// A colour worked out from the palette a widget inherits, for one colour group.
using PaletteRule = std::function<QColor(const QPalette &inherited, QPalette::ColorGroup group)>;

QPalette inheritedPalette(const QWidget *widget)
{
    return widget->parentWidget() ? widget->parentWidget()->palette() : QApplication::palette(widget);
}

// Keeps one role of a widget's palette at what a rule makes of the palette it inherits:
// now, and whenever that palette changes, as when the desktop turns to a dark theme.
class PaletteFollower : public QObject
{
public:
    PaletteFollower(QWidget *widget, QPalette::ColorRole role, PaletteRule rule)
        : QObject(widget)
        , m_widget(widget)
        , m_role(role)
        , m_rule(std::move(rule))
    {
        apply();
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::PaletteChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        const QPalette inherited = inheritedPalette(m_widget);
        QPalette palette = m_widget->palette();
        bool changed = false;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor colour = m_rule(inherited, group);
            if (palette.isBrushSet(group, m_role) && palette.color(group, m_role) == colour)
                continue;
            palette.setColor(group, m_role, colour);
            changed = true;
        }
        // Setting the palette sends another change, which then finds nothing to do.
        if (changed)
            m_widget->setPalette(palette);
    }

    QWidget *m_widget;
    QPalette::ColorRole m_role;
    PaletteRule m_rule;
};

// The rule's upper line is a shadow on the window.
QColor ruleShadow(const QPalette &palette, QPalette::ColorGroup group)
{
    const QColor window = palette.color(group, QPalette::Window);
    return Contrast::relativeLuminance(RuleGrey) < Contrast::relativeLuminance(window)
        ? RuleGrey
        : palette.color(group, QPalette::Dark);
}

// A locked box's text must stay readable on its background.
QColor lockedBackground(const QPalette &palette, QPalette::ColorGroup group)
{
    const QColor text = palette.color(group, QPalette::Text);
    for (const QColor &background : {LockedGrey, palette.color(group, QPalette::Window)})
        if (Contrast::ratio(text, background) >= Contrast::MinimumForText)
            return background;
    return palette.color(group, QPalette::Base);
}

// Enter on a button with the focus presses it, as Space does. Enter in a box still presses
// nothing: no button is a default button.
class EnterPresses : public QObject
{
public:
    explicit EnterPresses(QPushButton *button)
        : QObject(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = static_cast<QPushButton *>(watched);
        if (button->isEnabled())
            button->animateClick();
        return true;
    }
};

// A caption as a screen reader says it: without the access key's mark ("&&" stands for
// "&") and the blanks that place it.
QString spokenCaption(const QString &text)
{
    QString spoken;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        spoken += text[i];
    }
    return spoken.trimmed();
}

} // namespace

namespace Twips {

namespace {
double twipScale = 1;
} // namespace

void followFont(const QFont &font)
{
    constexpr qreal LayoutPoints = 8.25;
    QFont designed = font;
    designed.setPointSizeF(LayoutPoints);
    twipScale = qMax(1.0, QFontMetricsF(font).height() / QFontMetricsF(designed).height());
}

double scale()
{
    return twipScale;
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(rect(left, top, width, height));
}

void placeAt(QWidget *widget, int left, int top)
{
    widget->move(toPixels(left), toPixels(top));
    widget->adjustSize();
}

void shrinkToFit(QWidget *widget, const QString &text, int widthPixels)
{
    constexpr qreal SmallestPointSize = 6;
    QFont font = widget->font();
    while (QFontMetrics(font).horizontalAdvance(text) > widthPixels && font.pointSizeF() > SmallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    widget->setFont(font);
}

void centreOnScreen(QWidget *window)
{
    // A window not yet shown has Qt's first size until its layout gives it its own.
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    else if (window->layout())
        window->layout()->activate();
    QRect frame = window->frameGeometry();
    frame.moveCenter(window->screen()->availableGeometry().center());
    window->move(frame.topLeft());
}

QFrame *addLine(QWidget *parent, int x1, int x2, int y, const QColor &color)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    line->setGeometry(toPixels(x1), toPixels(y), toPixels(x2 - x1), 1);
    return line;
}

void addRule(QWidget *parent, int x1, int x2, int y1, int y2, QPalette::ColorRole lowerRole)
{
    new PaletteFollower(addLine(parent, x1, x2, y1, RuleGrey), QPalette::Window, ruleShadow);
    QFrame *lower = addLine(parent, x1, x2, y2, parent->palette().color(lowerRole));
    // The lines are a pixel thick at any size of twip, and lie against each other.
    lower->move(lower->x(), toPixels(y1) + qMax(1, (y2 - y1 + 7) / 15));
    new PaletteFollower(lower, QPalette::Window, [lowerRole](const QPalette &palette, QPalette::ColorGroup group) {
        return palette.color(group, lowerRole);
    });
}

} // namespace Twips

namespace Controls {

QLabel *label(QWidget *parent, const QString &name, const QString &text, int left, int top)
{
    auto *label = make<QLabel>(parent, name);
    label->setText(text);
    Twips::placeAt(label, left, top);
    return label;
}

void tieCaption(QLabel *caption, QWidget *control)
{
    caption->setBuddy(control);
    // Qt would name the control by the caption's text, blanks and all.
    control->setAccessibleName(spokenCaption(caption->text()));
}

void recaption(QLabel *caption, QWidget *control, const QString &text)
{
    caption->setText(text);
    caption->adjustSize();
    tieCaption(caption, control);
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = make<QPushButton>(parent, name);
    button->setText(text);
    button->setAutoDefault(false);
    button->setDefault(false);
    new EnterPresses(button);
    return button;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, int left, int top, int width, int height)
{
    QPushButton *made = button(parent, name, text);
    Twips::place(made, left, top, width, height);
    return made;
}

void lock(QLineEdit *box)
{
    box->setReadOnly(true);
    new PaletteFollower(box, QPalette::Base, lockedBackground);
}

void unlock(QLineEdit *box)
{
    const QObjectList children = box->children();
    for (QObject *child : children)
        if (dynamic_cast<PaletteFollower *>(child))
            delete child;
    box->setPalette(QPalette());
    box->setReadOnly(false);
}

QLineEdit *lockedBox(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *box = make<QLineEdit>(parent, name);
    lock(box);
    Twips::place(box, left, top, width, height);
    return box;
}

std::array<QLineEdit *, 3> rowBoxes(QWidget *parent, const std::array<RowBox, 3> &boxes, int captionTop, int boxTop)
{
    std::array<QLineEdit *, 3> made{};
    for (size_t i = 0; i < boxes.size(); ++i) {
        const RowBox &b = boxes[i];
        QLabel *caption = label(parent, b.captionName, b.caption, b.left, captionTop);
        made[i] = lockedBox(parent, b.boxName, b.left, boxTop, b.width, 285);
        tieCaption(caption, made[i]);
    }
    return made;
}

} // namespace Controls
