/*
 * Lets the user pick a field's value from a list instead of typing it. The arrow and the keys
 * caught by the event filter both lead to open(), which shows a menu of named values or, for a
 * mode, a popup of check boxes. The box's text is the only state: it is read to set the check
 * marks, and each choice goes back into it through write().
 */
#include "editor/valuechooser.h"

#include "checks/fieldnames.h"
#include "checks/fieldvalue.h"
#include "checks/numbertext.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A mode has no list here, since its bits are shown by openModeBits().
QList<FieldNames::Named> namedValues(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Size:
        return FieldNames::sizes();
    case FieldKind::Race:
        return FieldNames::races();
    case FieldKind::Element:
        return FieldNames::elements();
    default:
        return {};
    }
}

QString boxNumber(const QLineEdit *box)
{
    return box->objectName().mid(int(qstrlen("txtProperty")));
}

} // namespace

// Except for Mode, a kind accepted here needs its list in namedValues(), or its menu comes up
// empty.
bool ValueChooser::offersFor(FieldKind kind)
{
    return kind == FieldKind::Size || kind == FieldKind::Race || kind == FieldKind::Element || kind == FieldKind::Mode;
}

ValueChooser::ValueChooser(QLineEdit *box, FieldKind kind, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_kind(kind)
    , m_arrow(box->addAction(box->style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition))
{
    m_arrow->setObjectName(QStringLiteral("actChoose%1").arg(boxNumber(box)));
    m_arrow->setToolTip(kind == FieldKind::Mode ? tr("Choose the flags (Alt+Down)") : tr("Choose a value (Alt+Down)"));
    connect(m_arrow, &QAction::triggered, this, &ValueChooser::open);
    // The filter sees the box's key presses before the box does.
    box->installEventFilter(this);
}

bool ValueChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // F4 counts with any modifier, Down only with Alt alone. Returning true keeps the key from
        // the box.
        if (key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier)) {
            open();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ValueChooser::open()
{
    // Checked here because the arrow, the keys and outside callers all come through open().
    if (m_box->isReadOnly())
        return;
    if (m_kind == FieldKind::Mode)
        openModeBits();
    else
        openNamedValues();
}

void ValueChooser::openNamedValues()
{
    // A closed menu is only hidden, so the last one lives until the next opening replaces it.
    delete m_values;
    m_values = new QMenu(m_box);
    m_values->setObjectName(QStringLiteral("mnuChoose%1").arg(boxNumber(m_box)));
    // Text that does not read as a decimal number leaves every entry unchecked.
    const NumberText::Reading now = NumberText::read(m_box->text().toUtf8(), NumberText::Base::Decimal);
    for (const FieldNames::Named &named : namedValues(m_kind)) {
        QAction *action = m_values->addAction(QStringLiteral("%1 %2").arg(named.value).arg(named.name));
        action->setCheckable(true);
        action->setChecked(now.status == NumberText::Status::Number && now.value == named.value);
        connect(action, &QAction::triggered, this, [this, value = named.value] { write(value); });
    }
    // popup() returns at once, so the menu has to outlive this call; it belongs to the box.
    m_values->popup(m_box->mapToGlobal(QPoint(0, m_box->height())));
}

// Text that is no number counts as 0: no bit is checked, and the first one ticked is written
// alone.
qint64 ValueChooser::modeNow() const
{
    const NumberText::Reading now = NumberText::read(m_box->text().toUtf8(), NumberText::Base::Hex);
    return now.status == NumberText::Status::Number ? now.value : 0;
}

// The named bits, and every other bit the mode has set, as "bit N".
void ValueChooser::openModeBits()
{
    delete m_bits;
    auto *frame = new QFrame(m_box, Qt::Popup);
    frame->setObjectName(QStringLiteral("frmChoose%1").arg(boxNumber(m_box)));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    m_bits = frame;
    // The frame deletes itself when closed, which would leave m_bits dangling. The comparison lets
    // only the frame still remembered clear it.
    connect(frame, &QObject::destroyed, this, [this, frame] {
        if (m_bits == frame)
            m_bits = nullptr;
    });
    auto *layout = new QVBoxLayout(frame);
    const quint64 mode = quint64(modeNow());
    for (int bit = 0; bit < FieldNames::ModeBits; ++bit) {
        const quint64 mask = quint64(1) << bit;
        // An unnamed bit is listed only if it was set when the popup opened.
        if (bit >= FieldNames::NamedModeBits && !(mode & mask))
            continue;
        auto *check = new QCheckBox(QStringLiteral("%1 %2").arg(mask).arg(FieldNames::modeBitName(bit)), frame);
        check->setObjectName(QStringLiteral("chkModeBit%1").arg(bit));
        // Set before the signal is connected, so that filling the list writes nothing into the
        // box.
        check->setChecked(mode & mask);
        connect(check, &QCheckBox::toggled, this, [this, mask](bool on) {
            // The mode is read afresh at each toggle, so earlier toggles are kept: clearing mask 4
            // in 0x85 gives 0x81.
            const quint64 now = quint64(modeNow());
            write(qint64(on ? now | mask : now & ~mask));
        });
        layout->addWidget(check);
    }
    frame->move(m_box->mapToGlobal(QPoint(0, m_box->height())));
    frame->show();
}

void ValueChooser::write(qint64 value)
{
    // The old text is the pattern for the new number's form, so it must be read before insert()
    // replaces it.
    const QByteArray text = NumberText::writeLike(value, m_box->text().toUtf8(), FieldValue::baseOf(m_kind));
    // Through the box's own editing, so that its undo (Ctrl+Z) takes the choice back.
    m_box->selectAll();
    m_box->insert(QString::fromUtf8(text));
}
