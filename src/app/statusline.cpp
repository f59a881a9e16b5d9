/*
 * Builds a status bar of five permanent labels and fills them on request. The constructor creates
 * the labels once; afterwards the show methods only overwrite text, each on labels of its own, so
 * their order does not matter and they can be repeated. The labels are children of the bar, so Qt
 * deletes them with it.
 */
#include "app/statusline.h"

#include "files/filename.h"

#include <QLabel>

namespace {

QLabel *addLabel(QStatusBar *bar, const char *name, int stretch)
{
    auto *label = new QLabel(bar);
    label->setObjectName(QLatin1String(name));
    // A path or name that looks like HTML would otherwise be drawn as rich text.
    label->setTextFormat(Qt::PlainText);
    bar->addPermanentWidget(label, stretch);
    return label;
}

} // namespace

// The labels are added in the order the header declares the members, not the order written here,
// and that sets their places. Only the path has a stretch, so it takes the spare width.
StatusLine::StatusLine(QWidget *parent)
    : QStatusBar(parent)
    , m_lblFilePath(addLabel(this, "lblFilePath", 1))
    , m_lblLayout(addLabel(this, "lblLayout", 0))
    , m_lblCodePage(addLabel(this, "lblCodePage", 0))
    , m_lblLineEnds(addLabel(this, "lblLineEnds", 0))
    , m_lblModified(addLabel(this, "lblModified", 0))
{
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(true);
    // A long path gives way to the window's width; the whole of it stays in the tooltip.
    m_lblFilePath->setMinimumWidth(1);
}

void StatusLine::showFile(const QString &path, const QString &codePage, LineEndStyle lineEnds)
{
    const QString shown = FileName::shown(path);
    m_lblFilePath->setText(shown);
    m_lblFilePath->setToolTip(shown);
    m_lblCodePage->setText(codePage);
    m_lblLineEnds->setText(lineEndText(lineEnds));
}

void StatusLine::showLayout(const QString &name, int fieldCount)
{
    m_lblLayout->setText(name);
    m_lblLayout->setToolTip(tr("Record layout: %1, %2 fields").arg(name).arg(fieldCount));
}

void StatusLine::showModified(bool modified)
{
    m_lblModified->setText(modified ? tr("Modified") : QString());
}

QString StatusLine::lineEndText(LineEndStyle style)
{
    switch (style) {
    case LineEndStyle::Lf:
        return QStringLiteral("LF");
    case LineEndStyle::CrLf:
        return QStringLiteral("CR LF");
    case LineEndStyle::Cr:
        return QStringLiteral("CR");
    case LineEndStyle::Mixed:
        return tr("mixed line ends");
    case LineEndStyle::None:
        break;
    }
    return tr("no line end");
}
