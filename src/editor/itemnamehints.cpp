#include "editor/itemnamehints.h"

#include "editor/boxhint.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace {

// The longest names of a real item database, 36 characters each: the room a layout keeps
// for a name is that of the widest of them in the font it is shown in.
constexpr std::array<const char *, 3> LongestNames = {"Payment_Statement_for_Kafra_Employee",
                                                      "Free_Ticket_for_Kafra_Transportation",
                                                      "Transit_Permitt_from_the_Feudal_Lord"};

QString labelName(const QLineEdit *box)
{
    return QStringLiteral("lblItemName%1").arg(box->objectName().mid(int(qstrlen("txtProperty"))));
}

} // namespace

ItemNameHints::ItemNameHints(const std::vector<QLineEdit *> &boxes, const std::vector<QLabel *> &labels,
                             QObject *parent)
    : QObject(parent)
    , m_boxes(boxes)
    , m_labels(labels)
{
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        QLineEdit *box = m_boxes[i];
        connect(box, &QLineEdit::textChanged, this, [this, i] { show(i); });
        BoxHint::followPalette(this, box, [this, i] { show(i); });
    }
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ItemNameHints::reload);
    // A file removed is no longer watched: its folder tells when it is there again.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!m_path.isEmpty() && !m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
            reload();
    });
}

QLabel *ItemNameHints::makeLabel(QLineEdit *box)
{
    return BoxHint::makeBeside(box, labelName(box));
}

int ItemNameHints::nameRoom(const QLineEdit *box)
{
    const QFontMetrics metrics(BoxHint::fontFor(box));
    int room = 0;
    for (const char *name : LongestNames)
        room = qMax(room, metrics.horizontalAdvance(QLatin1String(name)));
    // The label's own margins take a pixel or two.
    return room + 4;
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
            palette.setColor(QPalette::Text, BoxHint::markColour(palette));
            // Not by colour alone: a question mark stands where the name would.
            name = QStringLiteral("?");
        }
    }
    box->setPalette(palette);
    box->setToolTip(tip);
    box->setAccessibleDescription(tip);
    label->setToolTip(tip);
    BoxHint::showWithin(label, box, name);
}
