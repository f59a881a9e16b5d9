/*
 * Makes the main window's controls at fixed places, measured in twips, and then ties them to the
 * window's edges. build goes from the header to the list, the buttons and the search bar, since
 * the later steps use pointers the earlier ones set, and ends with the tab order. arrange decides
 * how most controls follow a resize from where they stand at that moment, so it has to run after
 * build and before anything moves them.
 */
#include "app/mainlayout.h"

#include "app/statusline.h"
#include "list_view/listview.h"
#include "monster_db/monsterfields.h"
#include "search/searchbar.h"
#include "widgets/anchorlayout.h"
#include "widgets/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The size of the drawing in twips, without the status line. At 96 dots per inch, where a pixel is
// 15 twips, it is 513 by 464 pixels.
constexpr int ClientWidth = 7695;
constexpr int ClientHeight = 6960;
// The columns that stay in place when the list scrolls sideways: ID and Name.
constexpr int FrozenColumnCount = 2;

} // namespace

MainLayout MainLayout::build(QWidget *window, const QString &caption, ListStore &rows)
{
    MainLayout c;
    c.buildHeader(window, caption);
    c.buildList(window, rows);
    c.btnSave = Controls::button(window, QStringLiteral("btnSave"), QStringLiteral("&Save"), 240, 6360, 1095, 375);
    c.btnReload =
        Controls::button(window, QStringLiteral("btnReload"), QStringLiteral("R&eload"), 1440, 6360, 1095, 375);
    c.btnAbout = Controls::button(window, QStringLiteral("btnAbout"), QStringLiteral("About"), 2640, 6360, 1095, 375);
    c.btnQuit = Controls::button(window, QStringLiteral("btnQuit"), QStringLiteral("Q&uit"), 6360, 6360, 1095, 375);
    // The search bar takes Frame1, the list and the three boxes, so buildHeader and buildList must
    // have run: until then these pointers are null, and the list is dereferenced here.
    c.searchBar = new SearchBar(window, c.Frame1, rows, *c.lstMonster,
                                {c.txtMonsterID, c.txtMonsterName, c.txtMonsterJName}, SearchBarLayout::mainWindow());
    c.menuBar = new QMenuBar(window);
    c.menuBar->setObjectName(QStringLiteral("menuBar"));
    c.status = new StatusLine(window);
    c.setTabOrder();
    return c;
}

void MainLayout::buildHeader(QWidget *window, const QString &caption)
{
    Label8 = Controls::label(window, QStringLiteral("Label8"), caption, 240, 120);
    QFont titleFont = Label8->font();
    titleFont.setPointSizeF(Twips::fontPoints(12));
    titleFont.setBold(true);
    Label8->setFont(titleFont);
    // The size is taken again for the larger bold font, or the title could be cut off.
    Label8->adjustSize();
    const QString description =
        QStringLiteral("This software allow you to modify monster property in the monster database of Athena.");
    Label9 = Controls::make<QLabel>(window, QStringLiteral("Label9"));
    Label9->setText(description);
    Twips::place(Label9, 240, 480, 6135, 255);

    iOutPut = Controls::make<QLabel>(window, QStringLiteral("iOutPut"));
    Twips::place(iOutPut, 6600, 240, 600, 525);

    Frame1 = Controls::make<QGroupBox>(window, QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("Search bar"));
    Twips::place(Frame1, 120, 840, 4815, 975);

    Controls::label(window, QStringLiteral("Label7"), QStringLiteral("Database Size:"), 5040, 1080);
    lblSize = Controls::label(window, QStringLiteral("lblSize"), {}, 6360, 1080);
    Controls::label(window, QStringLiteral("Label6"), QStringLiteral("Monster:"), 5040, 1560);
    lblMCount = Controls::label(window, QStringLiteral("lblMCount"), {}, 5880, 1560);
    btnModify = Controls::button(window, QStringLiteral("btnModify"), QStringLiteral("M&odify"), 6480, 1440, 975, 375);
    Twips::addRule(window, 120, 7560, 1920, 1935, QPalette::Base);
}

void MainLayout::buildList(QWidget *window, ListStore &rows)
{
    // These headers and the frozen columns are only the starting state: MainRecordLayouts::show
    // replaces both with those of the document's record layout.
    lstMonster = new ListView(rows, MonsterFields::headers(), window);
    lstMonster->setObjectName(QStringLiteral("lstMonster"));
    lstMonster->setAccessibleName(QStringLiteral("Monsters"));
    Twips::place(lstMonster, 120, 2040, 7455, 3375);
    lstMonster->freezeColumns(FrozenColumnCount);
    lstMonster->offerSorting(true);

    const auto boxes = Controls::rowBoxes(
        window,
        {{{QStringLiteral("Label3"), QStringLiteral("Monster ID"), QStringLiteral("txtMonsterID"), 2280, 1335},
          {QStringLiteral("Label4"), QStringLiteral("Name"), QStringLiteral("txtMonsterName"), 3840, 1695},
          {QStringLiteral("Label5"), QStringLiteral("JName"), QStringLiteral("txtMonsterJName"), 5760, 1695}}},
        5520, 5760);
    // The boxes are taken by position, so these lines must keep the order of the three
    // descriptions above: ID, Name, JName.
    txtMonsterID = boxes[0];
    txtMonsterName = boxes[1];
    txtMonsterJName = boxes[2];
    Twips::addRule(window, 120, 7560, 6225, 6240, QPalette::Base);
}

void MainLayout::setTabOrder() const
{
    // The Tab key follows this list and not the order in which the controls were made. Each
    // control is linked to the one before it, first list to Save, then Save to Reload; Qt needs
    // such pairs set from first to last, as a later call can break an earlier link.
    QList<QWidget *> order = {lstMonster, btnSave, btnReload, btnQuit, btnModify, btnAbout};
    order += searchBar->focusChain();
    order += {txtMonsterID, txtMonsterName, txtMonsterJName};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// When the window grows the list takes the room; what stands under it stays at the
// bottom, what stands right of it at the right, and the rules span the width.
void MainLayout::arrange(QWidget *window) const
{
    using A = AnchorLayout;
    // The first match wins, so the controls named here come before the tests by position. Quit and
    // the status line also stand under the list and would otherwise be tied to the bottom alone,
    // without the right edge or the full width.
    const auto anchorsOf = [this](QWidget *control) -> A::Anchors {
        if (control == lstMonster)
            return A::GrowWidth | A::GrowHeight;
        if (control == Label9)
            return A::GrowWidth;
        if (control == status)
            return A::Bottom | A::GrowWidth;
        if (control == btnQuit)
            return A::Right | A::Bottom;
        // Only a plain QFrame counts as a rule. The exact class is compared because QLabel derives
        // from QFrame, and a cast would take every label for a rule.
        const bool rule = control->metaObject() == &QFrame::staticMetaObject;
        // The list ends at 2040 + 3375 = 5415 twips, so the boxes' captions at 5520 and the
        // buttons at 6360 go with the bottom edge.
        if (control->geometry().top() >= lstMonster->geometry().bottom())
            return rule ? A::Bottom | A::GrowWidth : A::Bottom;
        if (rule)
            return A::GrowWidth;
        // Frame1 ends at 120 + 4815 = 4935 twips, so the counters from 5040 on and Modify at 6480
        // keep their distance from the right edge.
        if (control->geometry().left() >= Frame1->geometry().right())
            return A::Right;
        return {};
    };
    // The status line gets a strip of its own below the drawing, so the window is higher by this
    // much and the other controls keep their room.
    const int statusHeight = status->sizeHint().height();
    auto *layout =
        new AnchorLayout(window, QSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight) + statusHeight));
    // A font wider than the drawing's makes the window wider, so that the description shows whole.
    layout->setSmallestSize(layout->minimumSize() + QSize(qMax(0, Label9->sizeHint().width() - Label9->width()), 0));
    layout->setMenuBar(menuBar);
    status->setGeometry(0, Twips::toPixels(ClientHeight), Twips::toPixels(ClientWidth), statusHeight);
    // Only the window's own children are anchored; what lies inside Frame1 or the list is placed
    // relative to that parent. A control made after this loop gets no anchor from it.
    for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Dialogs can be children of the window too but have a place of their own, and the menu
        // bar was already given to the layout.
        if (control->isWindow() || control == menuBar)
            continue;
        layout->anchor(control, anchorsOf(control));
    }
}
