#include "editor/frmeditor.h"

#include "document/monsterdocument.h"
#include "editor/drawnform.h"
#include "editor/fieldmeaning.h"
#include "editor/itemnamehints.h"
#include "editor/layoutform.h"
#include "editor/okayrule.h"
#include "monster_db/monsterfields.h"
#include "monster_db/newrecord.h"
#include "rows/liststore.h"
#include "rows/rowsort.h"
#include "widgets/controls.h"
#include "widgets/dialoghooks.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString windowTitleText()
{
    return QStringLiteral("Modify");
}

// The Athena layout has the window drawn for its 55 fields.
bool isDrawnFor(const RecordLayout &layout)
{
    return layout.headers() == MonsterFields::headers();
}

} // namespace

frmEditor::frmEditor(MonsterDocument &document)
    : QWidget(nullptr, Qt::Window)
    , btnOkay(Controls::button(this, QStringLiteral("btnOkay"), QStringLiteral("&Okay")))
    , btnCancel(Controls::button(this, QStringLiteral("btnCancel"), QStringLiteral("C&ancel")))
    , m_document(document)
    , m_monsters(document.rows())
    , m_layout(document.recordLayout())
    , m_shown(size_t(m_layout.count()))
{
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(windowTitleText());
    buildControls();
    m_meanings = FieldMeanings::attach(this, QList<QLineEdit *>(m_boxes.cbegin(), m_boxes.cend()), m_layout);
    connect(btnOkay, &QPushButton::clicked, this, &frmEditor::btnOkay_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmEditor::btnCancel_Click);
    for (int i = 0; i < int(btnItmBrowser.size()); ++i)
        connect(btnItmBrowser[size_t(i)], &QPushButton::clicked, this, [this, i] { Q_EMIT itemButtonClicked(i); });

    // After a reload the position Index may name another monster; Okay must not write there.
    // The boxes keep what they showed, so that only typed text counts as unwritten.
    connect(&m_monsters, &ListStore::aboutToClear, this, [this] { m_rowGone = RowGone::Reloaded; });
    // Rows added, deleted or sorted: the window keeps to its monster, wherever it goes.
    connect(&m_monsters, &ListStore::edited, this, [this](const RowMap &map) {
        if (m_rowGone != RowGone::No || Index < 1)
            return;
        Index = map.map(Index);
        if (Index == 0)
            m_rowGone = RowGone::Deleted;
        else
            showRowAnew();
    });
}

// An edit of the list (the undoing of an Okay, say) may have changed the monster shown.
// Boxes the user has not typed in then show it as it is now, so that Okay cannot write
// the old values back unseen; typed text stays, for Okay to write.
void frmEditor::showRowAnew()
{
    if (!isVisible() || hasUnwrittenEdits())
        return;
    const int count = qMin(m_monsters.subItemCount(Index), fieldCount() - 1);
    bool same = count == pCount;
    for (int k = 0; same && k <= pCount; ++k)
        same = m_shown[size_t(k)].bytes == m_monsters.cell(Index, k);
    if (same)
        return;
    pCount = count;
    for (int k = 0; k < fieldCount(); ++k) {
        if (k <= pCount) {
            fill(k, m_monsters.cell(Index, k));
        } else {
            m_boxes[size_t(k)]->clear();
            m_shown[size_t(k)] = {};
        }
    }
    m_meanings->takeAsRead();
}

QString frmEditor::fieldText(int k) const
{
    return m_boxes.at(size_t(k))->text();
}

void frmEditor::setFieldText(int k, const QString &text)
{
    m_boxes.at(size_t(k))->setText(text);
}

bool frmEditor::hasUnwrittenEdits() const
{
    if (!isVisible())
        return false;
    for (int k = 0; k < fieldCount(); ++k)
        if (m_boxes[size_t(k)]->text() != m_shown[size_t(k)].text())
            return true;
    return false;
}

// Every field at once; the boxes and pickers in the Tab order they stand in.
void frmEditor::buildControls()
{
    QLabel *greeting = makeGreeting();
    const LayoutForm::Controls controls = isDrawnFor(m_layout)
        ? DrawnForm::build(this, greeting, btnOkay, btnCancel)
        : LayoutForm::build(this, m_layout, greeting, btnOkay, btnCancel);
    m_boxes = controls.boxes;
    btnItmBrowser = controls.itemButtons;
    std::vector<QLineEdit *> itemBoxes;
    for (const ItemField &item : m_layout.itemFields)
        itemBoxes.push_back(m_boxes[size_t(item.id)]);
    m_itemNames = new ItemNameHints(itemBoxes, controls.itemNames, this);
    for (qsizetype i = 1; i < controls.focusOrder.size(); ++i)
        QWidget::setTabOrder(controls.focusOrder[i - 1], controls.focusOrder[i]);
}

QLabel *frmEditor::makeGreeting()
{
    auto *greeting = new QLabel(QStringLiteral("Welcome to monster modify interface!"), this);
    greeting->setObjectName(QStringLiteral("Label1"));
    greeting->setTextFormat(Qt::PlainText);
    QFont font = greeting->font();
    font.setPointSizeF(Twips::fontPoints(12));
    font.setBold(true);
    greeting->setFont(font);
    return greeting;
}

void frmEditor::Modify(qsizetype row)
{
    if (row < 1 || row > m_monsters.count())
        return;
    Index = row;
    // A row of the list carries at most one sub-item fewer than the layout has fields;
    // more would have no box.
    pCount = qMin(m_monsters.subItemCount(row), fieldCount() - 1);
    m_rowGone = RowGone::No;
    for (int k = 0; k <= pCount; ++k)
        fill(k, m_monsters.cell(row, k));
    m_meanings->takeAsRead();
    openNaming(m_namingAllowed && m_namingAllowed(row));
    open();
    // A new monster's name is selected, to be typed over.
    QLineEdit *name = m_boxes[1];
    if (m_naming && name->text() == QLatin1StringView(NewRecord::Name)) {
        name->setFocus();
        name->selectAll();
    }
}

void frmEditor::setNamingAllowed(std::function<bool(qsizetype row)> allowed)
{
    m_namingAllowed = std::move(allowed);
}

// The boxes of a row read from the file stay locked; those of a row it does not hold yet
// are open for its ID and name.
void frmEditor::openNaming(bool naming)
{
    m_naming = naming;
    for (int k = 0; k < int(m_boxes.size()); ++k) {
        if (!m_layout.isLocked(k))
            continue;
        QLineEdit *box = m_boxes[size_t(k)];
        if (naming && box->isReadOnly())
            Controls::unlock(box);
        else if (!naming && !box->isReadOnly())
            Controls::lock(box);
    }
}

// An ID another row has is refused, with that row named.
bool frmEditor::idIsFree(const QByteArray &id)
{
    const std::optional<qint64> number = wholeNumber(id);
    for (qsizetype row = 1; row <= m_monsters.count(); ++row) {
        if (row == Index)
            continue;
        const QByteArrayView other = m_monsters.text(row);
        if (other == id || (number && wholeNumber(other) == number)) {
            DialogHooks::warning(this, windowTitleText(),
                                 tr("Row %1 (%2) has the ID %3 already. Nothing was written: give this monster "
                                    "another ID.")
                                     .arg(row)
                                     .arg(m_monsters.cellText(row, 1), m_boxes[0]->text()));
            m_boxes[0]->setFocus();
            m_boxes[0]->selectAll();
            return false;
        }
    }
    return true;
}

void frmEditor::fill(int k, QByteArrayView bytes)
{
    QLineEdit *box = m_boxes[size_t(k)];
    FieldEdit::Shown shown = FieldEdit::show(bytes, m_monsters.codec());
    box->setText(shown.text());
    box->setCursorPosition(0);
    // What the box holds, not what was decoded: that is what an untouched box still shows.
    if (box->text() != shown.text())
        shown = {shown.bytes, {box->text(), {{0, 0}, {box->text().size(), shown.bytes.size()}}}};
    m_shown[size_t(k)] = std::move(shown);
}

void frmEditor::setItemNamesLoader(ItemNameHints::Loader load)
{
    m_itemNames->setLoader(std::move(load));
}

void frmEditor::open()
{
    if (isVisible()) {
        raise();
    } else {
        // The item database is read once at each opening, and again when its file changes.
        m_itemNames->reload();
        Twips::centreOnScreen(this);
        show();
        m_boxes[0]->setFocus();
    }
    activateWindow();
}

void frmEditor::btnOkay_Click()
{
    // A closed window's boxes are empty; writing them would wipe the row.
    if (!isVisible())
        return;
    if (!rowStillThere()) {
        const QString why = m_rowGone == RowGone::Deleted ? tr("it was deleted after Modify")
                                                          : tr("the list was reloaded after Modify");
        DialogHooks::warning(this, windowTitleText(),
                             tr("The monster this window shows is no longer in the list: %1. Nothing was written. "
                                "The values stay here until you press Cancel.")
                                 .arg(why));
        return;
    }
    const std::optional<QList<QByteArray>> bytes = encodedBoxes();
    if (!bytes || (m_naming && !idIsFree(bytes->at(0))) || !m_meanings->confirmWrite(this, windowTitleText()))
        return;
    QStringList texts;
    for (const QLineEdit *box : m_boxes)
        texts.append(box->text());
    const QList<QByteArray> current = currentFields();
    const QList<QByteArray> fields =
        OkayRule::rowAfterOkay(current, *bytes, OkayRule::writtenFieldCount(texts, pCount));
    // An Okay that changes nothing must not mark the list as changed.
    if (fields != current)
        m_document.replaceFields(Index, fields);
    close();
}

void frmEditor::btnCancel_Click()
{
    close();
}

bool frmEditor::rowStillThere() const
{
    return m_rowGone == RowGone::No && Index >= 1 && Index <= m_monsters.count();
}

std::optional<QList<QByteArray>> frmEditor::encodedBoxes()
{
    const TextCodec &codec = m_monsters.codec();
    QList<QByteArray> encoded;
    for (int k = 0; k < fieldCount(); ++k) {
        const QString text = m_boxes[size_t(k)]->text();
        const QString &field = m_layout.fields[k].name;
        // The bytes are what the file is split at: a comma or a line end in them would split
        // the record when the file is read again.
        FieldEdit::Encoded bytes = FieldEdit::encode(m_shown[size_t(k)], text, codec);
        if (bytes.refusal != FieldEdit::Refusal::None) {
            DialogHooks::warning(this, windowTitleText(), OkayRule::refusalMessage(bytes, field, codec.name()));
            return std::nullopt;
        }
        encoded.append(std::move(bytes.bytes));
    }
    return encoded;
}

QList<QByteArray> frmEditor::currentFields() const
{
    QList<QByteArray> fields;
    for (const QByteArrayView field : m_monsters.fields(Index))
        fields.append(field.toByteArray());
    return fields;
}

void frmEditor::closeEvent(QCloseEvent *event)
{
    // Closing discards what the boxes held; the next opening starts empty and reads the
    // item database anew.
    clearBoxes();
    m_itemNames->stopWatching();
    event->accept();
}

void frmEditor::keyPressEvent(QKeyEvent *event)
{
    // The window has no default and no cancel button: Enter and Escape press nothing.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void frmEditor::clearBoxes()
{
    for (QLineEdit *box : m_boxes)
        box->clear();
    forgetShownBytes();
}

void frmEditor::forgetShownBytes()
{
    std::fill(m_shown.begin(), m_shown.end(), FieldEdit::Shown{});
}
