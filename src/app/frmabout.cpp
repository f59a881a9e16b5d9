#include "app/frmabout.h"

#include "widgets/assets.h"
#include "widgets/controls.h"

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#ifndef ZORVANE_AUTHOR
#error "ZORVANE_AUTHOR must be defined to the author's name shown in the About window"
#endif

namespace {

constexpr int ClientWidth = 5205;
constexpr int ClientHeight = 2280;
// The gap the date label leaves before the right edge; a label that grows past the
// window keeps this much room.
constexpr int RightMargin = 525;
constexpr qreal DefaultType = 0.0;

} // namespace

struct frmAbout::Caption {
    const char *name;
    QString text;
    int left, top, width, height;
    qreal pointSize;
    bool bold;
};

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
    , Command1(new QPushButton(tr("&Okay"), this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Zorvane for Athena Server"));
    setWindowModality(Qt::ApplicationModal);

    const Caption captions[] = {
        {"Label1", QStringLiteral("Zorvane For Athena Server"), 600, 360, 4050, 300, 12.0, true},
        {"Label2", tr("Version: %1").arg(QStringLiteral(ZORVANE_VERSION)), 600, 840, 1185, 240, 9.75, false},
        {"Label3", tr("Designed by %1").arg(authorName()), 3120, 1200, 1560, 240, 9.75, false},
        {"Label4", QStringLiteral("2003-11-7"), 3960, 1560, 720, 195, DefaultType, false},
    };
    for (const Caption &caption : captions)
        addLabel(caption);

    Command1->setObjectName(QStringLiteral("Command1"));
    Twips::place(Command1, 600, 1440, 1215, 495);
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);
    Command1->setFocus();

    fixClientSize();
}

void frmAbout::showModal(QWidget *parent)
{
    // A guard, because the modal loop could outlive the parent that owns the window.
    QPointer<frmAbout> about = new frmAbout(parent);
    about->setWindowIcon(appIcon());
    Twips::centreOnScreen(about);
    about->exec();
    delete about;
}

QString frmAbout::authorName()
{
    return QStringLiteral(ZORVANE_AUTHOR);
}

void frmAbout::Command1_Click()
{
    accept();
}

void frmAbout::addLabel(const Caption &caption)
{
    auto *label = new QLabel(caption.text, this);
    label->setObjectName(QLatin1String(caption.name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = label->font();
    if (caption.pointSize != DefaultType)
        font.setPointSizeF(Twips::fontPoints(caption.pointSize));
    font.setBold(caption.bold);
    label->setFont(font);
    // The platform font can be wider or taller than the one the layout was drawn
    // with; the label then grows from its top left corner so no text is cut off.
    QRect area = Twips::rect(caption.left, caption.top, caption.width, caption.height);
    area.setSize(area.size().expandedTo(label->sizeHint()));
    label->setGeometry(area);
}

void frmAbout::fixClientSize()
{
    QSize client(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));
    for (const QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect area = child->geometry();
        client = client.expandedTo(QSize(area.right() + 1 + Twips::toPixels(RightMargin), area.bottom() + 1));
    }
    setFixedSize(client);
}
