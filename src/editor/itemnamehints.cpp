#include "editor/itemnamehints.h"

#include "widgets/contrast.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

// The colour that marks an unknown ID: a red that reads on the box, or its own text
// colour where no red does.
QColor markColour(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    for (const QColor &red : {QColor(0xB0, 0x00, 0x00), QColor(0xFF, 0x8A, 0x80)})
        if (Contrast::ratio(red, base) >= Contrast::MinimumForText)
            return red;
    return palette.color(QPalette::Text);
}

// The name's own colour: the palette's quiet text colour where it reads well enough.
QColor nameColour(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor quiet = palette.color(QPalette::PlaceholderText);
    return Contrast::ratio(quiet, base) >= Contrast::MinimumForText ? quiet : palette.color(QPalette::Text);
}

} // namespace

ItemNameHints::ItemNameHints(const std::vector<QLineEdit *> &boxes, QObject *parent)
    : QObject(parent)
    , m_boxes(boxes)
{
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        QLineEdit *box = m_boxes[i];
        auto *label = new QLabel(box);
        label->setObjectName(QStringLiteral("lblItemName%1").arg(box->objectName().mid(int(qstrlen("txtProperty")))));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
        // Smaller than the ID, so that more of the name fits the box.
        QFont font = box->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        label->setFont(font);
        m_labels.push_back(label);
        connect(box, &QLineEdit::textChanged, this, [this, i] { show(i); });
    }
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ItemNameHints::reload);
    // A file removed is no longer watched: its folder tells when it is there again.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!m_path.isEmpty() && !m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
            reload();
    });
}

QString ItemNameHints::missingText(const QString &id)
{
    return tr("Item %1 is not in the item database").arg(id);
}

void ItemNameHints::reload()
{
    QString path;
    m_names = m_load ? m_load(&path) : ItemNames();
    stopWatching();
    // A file saved anew is often a new file: it is watched again each time.
    m_path = path;
    if (!path.isEmpty() && QFileInfo::exists(path))
        m_watcher.addPath(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!path.isEmpty() && QFileInfo(folder).isDir())
        m_watcher.addPath(folder);
    for (size_t i = 0; i < m_boxes.size(); ++i)
        show(i);
}

void ItemNameHints::stopWatching()
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
}

void ItemNameHints::show(size_t i)
{
    QLineEdit *box = m_boxes[i];
    QLabel *label = m_labels[i];
    const QString id = box->text().trimmed();
    QPalette palette = box->parentWidget()->palette();
    QString name;
    QString tip;
    // 0 is the files' way of saying "no item".
    if (!id.isEmpty() && id != QLatin1String("0") && !m_names.isEmpty()) {
        if (const std::optional<QString> found = m_names.nameOf(id)) {
            name = *found;
            tip = name;
        } else {
            tip = missingText(id);
            palette.setColor(QPalette::Text, markColour(palette));
        }
    }
    box->setPalette(palette);
    box->setToolTip(tip);
    box->setAccessibleDescription(tip);
    QPalette quiet = label->palette();
    quiet.setColor(QPalette::WindowText, nameColour(palette));
    label->setPalette(quiet);
    // The name takes what the ID leaves of the box.
    const QRect inside = box->rect().adjusted(3, 1, -3, -1);
    const int idWidth = box->fontMetrics().horizontalAdvance(box->text()) + 6;
    label->setGeometry(inside.adjusted(qMin(idWidth, inside.width()), 0, 0, 0));
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, label->width()));
}
