/*
 * Keeps a mark, a tooltip and, for some kinds, a hint beside each checked box in step with its
 * text. The constructor ties every text change to show(), which asks faultOf() whether the text
 * fits and otherwise displays its meaning. Before a write, confirmWrite() gathers the same faults
 * through unfitting(), but only for text that differs from what takeAsRead() last stored.
 */
#include "editor/fieldmeaning.h"

#include "editor/boxhint.h"
#include "editor/valuechooser.h"
#include "widgets/dialoghooks.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {

bool hasMeaning(FieldKind kind)
{
    return kind == FieldKind::Chance || kind == FieldKind::Size || kind == FieldKind::Race
        || kind == FieldKind::Element || kind == FieldKind::Mode;
}

// Names and free text have no value to check, so their boxes never enter m_boxes and get no mark.
// IDs, item IDs and plain numbers are checked although they have no meaning to show.
bool isChecked(FieldKind kind)
{
    return kind != FieldKind::Name && kind != FieldKind::Text;
}

// The digits after the prefix: txtProperty12 gives 12, which names the hint lblMeaning12 and the
// mark actUnfit12.
QString boxNumber(const QLineEdit *box)
{
    return box->objectName().mid(int(qstrlen("txtProperty")));
}

QString joined(const QString &a, const QString &b)
{
    return a.isEmpty() ? b : b.isEmpty() ? a : a + QLatin1Char('\n') + b;
}

} // namespace

FieldMeanings::FieldMeanings(const QList<Box> &boxes, QObject *parent)
    : QObject(parent)
{
    // The box's own tooltip is saved here, before show() first replaces it.
    for (const Box &box : boxes)
        if (isChecked(box.field.kind))
            m_boxes.push_back({box.box, box.field, FieldValue::rangeOf(box.field.kind, box.field.name),
                               box.box->toolTip(), box.box->text()});
    // A second loop, because the lambdas below keep references to the elements: m_boxes must be
    // complete by now and must not grow or shrink later, or they would dangle.
    for (Shown &shown : m_boxes) {
        QLineEdit *box = shown.box;
        if (hasMeaning(shown.field.kind))
            shown.hint = BoxHint::make(box, QStringLiteral("lblMeaning%1").arg(boxNumber(box)));
        shown.mark = box->addAction(box->style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                    QLineEdit::TrailingPosition);
        shown.mark->setObjectName(QStringLiteral("actUnfit%1").arg(boxNumber(box)));
        shown.mark->setVisible(false);
        connect(box, &QLineEdit::textChanged, this, [this, &shown] { show(shown); });
        BoxHint::followPalette(this, box, [this, &shown] { show(shown); });
        show(shown);
    }
}

FieldMeanings *FieldMeanings::attach(QWidget *window, const QList<QLineEdit *> &boxes, const RecordLayout &layout)
{
    QList<Box> fields;
    // Stops at the shorter of the two lists, so a box without a field gets no meaning.
    for (qsizetype k = 0; k < boxes.size() && k < layout.fields.size(); ++k) {
        fields.append({boxes[k], layout.fields[k]});
        if (ValueChooser::offersFor(layout.fields[k].kind))
            new ValueChooser(boxes[k], layout.fields[k].kind, window);
    }
    return new FieldMeanings(fields, window);
}

QString FieldMeanings::faultOf(const Shown &shown) const
{
    // An empty box is no fault here, not even the ID's: the ID's box is locked, and an
    // editor before Modify has every box empty.
    if (shown.box->text().isEmpty())
        return {};
    const FieldValue::Reading reading = FieldValue::read(shown.field.kind, shown.box->text().toUtf8(), shown.range);
    if (reading.fault == FieldValue::Fault::None)
        return {};
    // One arg call with three texts fills them in a single pass, so a typed %1 or %3 stays as it
    // is.
    return tr("%1 holds \"%2\", which %3.")
        .arg(shown.field.name, shown.box->text(), FieldValue::faultText(shown.field.kind, reading, shown.range));
}

void FieldMeanings::show(Shown &shown)
{
    QLineEdit *box = shown.box;
    const QString fault = faultOf(shown);
    shown.mark->setVisible(!fault.isEmpty());
    shown.mark->setToolTip(fault);
    QString meaning;
    if (fault.isEmpty() && shown.hint) {
        const FieldValue::Reading reading = FieldValue::read(shown.field.kind, box->text().toUtf8(), shown.range);
        if (reading.hasNumber)
            meaning = FieldValue::meaning(shown.field.kind, reading.number);
    }
    if (shown.hint)
        BoxHint::show(shown.hint, box, meaning);
    // An item box's colour and tooltip say whether the item database has the item.
    if (shown.field.kind == FieldKind::ItemId)
        return;
    // Starts from the parent's palette each time, so the mark colour goes away once the text fits
    // again.
    QPalette palette = box->parentWidget()->palette();
    if (!fault.isEmpty())
        palette.setColor(QPalette::Text, BoxHint::markColour(palette));
    box->setPalette(palette);
    // The box's own tooltip stays as the first line, with the fault or else the meaning under it.
    const QString tip = joined(shown.tooltip, fault.isEmpty() ? meaning : fault);
    box->setToolTip(tip);
    box->setAccessibleDescription(fault.isEmpty() ? meaning : fault);
}

void FieldMeanings::takeAsRead()
{
    for (Shown &shown : m_boxes)
        shown.asRead = shown.box->text();
}

QStringList FieldMeanings::unfitting() const
{
    QStringList sentences;
    // A box that held abc when read and still does is passed over; changed to abd, it is reported.
    for (const Shown &shown : m_boxes)
        if (shown.box->text() != shown.asRead)
            if (const QString fault = faultOf(shown); !fault.isEmpty())
                sentences.append(fault);
    return sentences;
}

bool FieldMeanings::confirmWrite(QWidget *parent, const QString &title) const
{
    const QStringList sentences = unfitting();
    if (sentences.isEmpty())
        return true;
    // One field in one sentence, as the box's mark says it; several one a line.
    const QString text = sentences.size() == 1
        ? sentences.first() + QLatin1Char(' ') + tr("Write it anyway?")
        : sentences.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + tr("Write them anyway?");
    const DialogHooks::Message message{QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No};
    // Any answer other than Yes counts as a refusal to write.
    return DialogHooks::showMessage(parent, message, QMessageBox::No) == QMessageBox::Yes;
}
