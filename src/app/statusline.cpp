#include "app/statusline.h"

#include "files/filename.h"

#include <QLabel>

namespace {

QLabel *addLabel(QStatusBar *bar, const char *name, int stretch)
{
    auto *label = new QLabel(bar);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    bar->addPermanentWidget(label, stretch);
    return label;
}

} // namespace

StatusLine::StatusLine(QWidget *parent)
    : QStatusBar(parent)
    , lblFilePath(addLabel(this, "lblFilePath", 1))
    , lblLayout(addLabel(this, "lblLayout", 0))
    , lblCodePage(addLabel(this, "lblCodePage", 0))
    , lblLineEnds(addLabel(this, "lblLineEnds", 0))
    , lblModified(addLabel(this, "lblModified", 0))
{
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(true);
    // A long path gives way to the window's width; the whole of it stays in the tooltip.
    lblFilePath->setMinimumWidth(1);
}

void StatusLine::showFile(const QString &path, const QString &codePage, LineEndStyle lineEnds)
{
    const QString shown = FileName::shown(path);
    lblFilePath->setText(shown);
    lblFilePath->setToolTip(shown);
    lblCodePage->setText(codePage);
    lblLineEnds->setText(lineEndText(lineEnds));
}

void StatusLine::showLayout(const QString &name, int fieldCount)
{
    lblLayout->setText(name);
    lblLayout->setToolTip(tr("Record layout: %1, %2 fields").arg(name).arg(fieldCount));
}

void StatusLine::showModified(bool modified)
{
    lblModified->setText(modified ? tr("Modified") : QString());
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
