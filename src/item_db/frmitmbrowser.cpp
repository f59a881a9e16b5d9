/*
 * Shows the item database in a modal window where the user searches for an item and picks one.
 * browse() builds the window, lets Form_Load() fill the list and preselect the remembered item,
 * and only then runs the modal loop; a failed load ends it before anything is shown. The caller's
 * Memory carries the item number and the search state from one opening to the next, and the choice
 * goes back through the ItemChosen callback. itemNames() finds the database by the same rules but
 * needs no window, and keeps the names it last read.
 */
#include "item_db/frmitmbrowser.h"

#include "config/configfile.h"
#include "files/filestamp.h"
#include "files/filekind.h"
#include "item_db/itemloader.h"
#include "item_db/itemnames.h"
#include "list_view/listview.h"
#include "list_view/windowstate.h"
#include "rows/liststore.h"
#include "search/searchbar.h"
#include "search/searchengine.h"
#include "widgets/anchorlayout.h"
#include "widgets/controls.h"
#include "widgets/dialoghooks.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {

const QString Caption = QStringLiteral("Zorvane");
// Layout sizes are in twips and pass through Twips before they become pixels.
constexpr int ClientWidth = 5055;
constexpr int ClientHeight = 6975;
constexpr qint16 FirstItemID = 501;

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, int left)
{
    // Only the left edge varies, which keeps the buttons in one row.
    return Controls::button(parent, name, text, left, 6480, 855, 375);
}

} // namespace

// The order matters: the search bar is given the list, the frame and the boxes that buildLayout()
// creates, and anchorControls() reaches just the children that exist when it runs. The Memory is
// held by reference and written again in the destructor, so it must outlive the window.
frmItmBrowser::frmItmBrowser(Memory &memory, const ItemSource &source, const ItemChosen &chosen, QWidget *parent)
    : QDialog(parent)
    , m_memory(memory)
    , m_source(source)
    , m_chosen(chosen)
    , m_items(new ListStore(ItemLoader::ColumnCount))
{
    setObjectName(QStringLiteral("frmItmBrowser"));
    setWindowTitle(tr("Item Browser"));
    setWindowModality(Qt::ApplicationModal);
    buildLayout();
    buildSearchBar();
    anchorControls();
    connect(btnOK, &QPushButton::clicked, this, &frmItmBrowser::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmItmBrowser::btnCancel_Click);
    // Enter or a double-click on an item picks it, as Okay does.
    connect(lstItem, &ListView::rowActivated, this, &frmItmBrowser::btnOK_Click);
    lstItem->setFocus(Qt::OtherFocusReason);
    // The search state outlives the window.
    m_searchBar->setState(m_memory.searchState);
    // A child that comes after the views that show it, so that it is deleted after them.
    m_items->setParent(this);
}

frmItmBrowser::~frmItmBrowser()
{
    // Saved here, so that Okay, Cancel and a failed load all keep the state. The child widgets are
    // still alive at this point, since QObject deletes them after this body has run.
    m_memory.searchState = m_searchBar->state();
    WindowState::save(*this, *lstItem, QStringLiteral("itemBrowser"));
}

void frmItmBrowser::buildLayout()
{
    Frame1 = Controls::make<QGroupBox>(this, QStringLiteral("Frame1"));
    Frame1->setTitle(tr("Search bar"));
    Twips::place(Frame1, 240, 240, 4575, 975);
    Twips::addRule(this, 120, 4920, 1440, 1455, QPalette::Base);
    m_lblItemMissing = Controls::make<QLabel>(this, QStringLiteral("lblItemMissing"));
    Twips::place(m_lblItemMissing, 240, 1230, 4575, 195);

    // These headers are provisional: showLayout() replaces them once the database's layout is
    // known.
    lstItem = new ListView(*m_items, ItemLoader::columnHeaders(), this);
    lstItem->setObjectName(QStringLiteral("lstItem"));
    lstItem->setAccessibleName(tr("Items"));
    Twips::place(lstItem, 120, 1560, 4815, 3975);
    Twips::addRule(this, 120, 4920, 5640, 5655, QPalette::Base);

    const auto boxes = Controls::rowBoxes(
        this,
        {{{QStringLiteral("Label2"), tr("Item ID"), QStringLiteral("txtItmID"), 240, 1095},
          {QStringLiteral("Label3"), QStringLiteral("Name"), QStringLiteral("txtItmName"), 1440, 1575},
          {QStringLiteral("Label4"), QStringLiteral("JName"), QStringLiteral("txtItmJName"), 3120, 1695}}},
        5760, 6000);
    // The boxes come back in the order of the descriptions above: number, name, second name. The
    // search bar and showLayout() rely on that order.
    txtItmID = boxes[0];
    txtItmName = boxes[1];
    txtItmJName = boxes[2];

    btnOK = makeButton(this, QStringLiteral("btnOK"), tr("&Okay"), 3000);
    btnCancel = makeButton(this, QStringLiteral("btnCancel"), tr("C&ancel"), 3960);
    Controls::widenToText({btnOK, btnCancel});
}

// The window grows from its layout's size: the list takes the room, what stands under it
// stays at the bottom, Okay and Cancel at the bottom right.
void frmItmBrowser::anchorControls()
{
    using A = AnchorLayout;
    auto *layout = new AnchorLayout(this, QSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight)));
    // Measured before any resizing; controls that start below this line move with the bottom edge.
    const int listBottom = lstItem->geometry().bottom();
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // An exact class test, because QLabel and other widgets derive from QFrame too and a cast
        // would take them for rules.
        const bool rule = control->metaObject() == &QFrame::staticMetaObject;
        // A control that matches no case below, such as the search frame, keeps the default
        // anchors.
        A::Anchors anchors;
        if (control == lstItem)
            anchors = A::GrowWidth | A::GrowHeight;
        else if (control == btnOK || control == btnCancel)
            anchors = A::Right | A::Bottom;
        else if (control->geometry().top() > listBottom)
            anchors = rule ? A::Bottom | A::GrowWidth : A::Bottom;
        else if (rule)
            anchors = A::GrowWidth;
        layout->anchor(control, anchors);
    }
    // Restored last, when the anchors are in place to follow the change of size.
    WindowState::restore(*this, *lstItem, QStringLiteral("itemBrowser"));
}

void frmItmBrowser::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The item the browser opened on is the one the user is to see.
    lstItem->scrollTo(lstItem->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void frmItmBrowser::buildSearchBar()
{
    // The three boxes pair up by position with the three columns that showLayout() passes to
    // setColumns().
    m_searchBar = new SearchBar(this, Frame1, *m_items, *lstItem, {txtItmID, txtItmName, txtItmJName},
                                SearchBarLayout::itemBrowser());
    m_searchBar->addShortcuts(this);
}

void frmItmBrowser::fail(const QString &text, const QString &details)
{
    // The window is not shown yet: the message belongs to the caller.
    DialogHooks::critical(parentWidget(), Caption, text, details);
}

// Returns false after telling the user why, and browse() then deletes the window unseen. On
// success the list is filled and the remembered item has been searched for.
bool frmItmBrowser::Form_Load()
{
    SearchState state = m_searchBar->state();
    // Row and count belong to the list of an earlier opening and mean nothing for the one about to
    // be loaded. The rest of the search state is kept.
    state.FirstRow = state.ResultCount = 0;
    m_searchBar->setState(state);

    const frmItmBrowser::ItemDatabase database = frmItmBrowser::itemDatabase(m_source);
    // A warning does not stop the load, and it is shown even when an error follows.
    if (!database.warning.isEmpty())
        DialogHooks::warning(parentWidget(), Caption, database.warning);
    if (!database.ok) {
        fail(database.error);
        return false;
    }
    const QString &path = database.path;
    if (path.isEmpty() || FileKind::of(path) == FileKind::Missing) {
        fail(tr("Cannot find Item Database File!"),
             ConfigFile::missingFileDetails(path, tr("The configuration names no item database."),
                                            database.fromCommandLine));
        return false;
    }
    // Zero means that no item was remembered. The default is written to the caller's Memory, so it
    // is also what the next opening starts from.
    if (m_memory.ItemID == 0)
        m_memory.ItemID = FirstItemID;

    // A starting value only: the loader is given its address and can put the layout it finds
    // there, which showLayout() then applies.
    ItemLayout layout = ItemLayout::athena();
    const DatabaseReader::LoadResult load = General::LoadItemDatabase(path, *m_items, database.encodingName, &layout);
    if (!load.ok) {
        fail(load.error);
        return false;
    }
    showLayout(layout);

    // The item to preselect is found as "Search!" by index finds it, without its count.
    const QString keyword = QString::number(m_memory.ItemID);
    m_searchBar->setKeyword(keyword);
    // FirstRow was set to 0 above, so a 0 after this search means that the item was not found.
    m_searchBar->search(SearchEngine::ByIndex, keyword, SearchBar::Feedback::Quietly);
    m_searchBar->chooseMethod(SearchEngine::ByIndex);
    // The selection stays where it was; the user is told why.
    if (m_searchBar->state().FirstRow == 0)
        m_lblItemMissing->setText(tr("Item %1 is not in the item database.").arg(m_memory.ItemID));
    return true;
}

// The columns, the boxes under the list and the searches by name follow the item
// database's layout.
void frmItmBrowser::showLayout(const ItemLayout &layout)
{
    // The layout's field numbers serve both as column numbers and as indexes into its headers, so
    // list, search and box captions must all be set from the same layout.
    lstItem->setHeaders(layout.headers);
    m_searchBar->setColumns({0, layout.nameField, layout.secondNameField});
    Controls::recaption(findChild<QLabel *>(QStringLiteral("Label3")), txtItmName, layout.headers[layout.nameField]);
    Controls::recaption(findChild<QLabel *>(QStringLiteral("Label4")), txtItmJName,
                        layout.headers[layout.secondNameField]);
}

bool frmItmBrowser::event(QEvent *event)
{
    // Whenever the window becomes active, the list has the keyboard.
    if (event->type() == QEvent::WindowActivate)
        lstItem->setFocus(Qt::ActiveWindowFocusReason);
    return QDialog::event(event);
}

void frmItmBrowser::keyPressEvent(QKeyEvent *event)
{
    // Escape is Cancel: nothing typed here is lost by it.
    if (event->matches(QKeySequence::Cancel)) {
        btnCancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmItmBrowser::btnOK_Click()
{
    // Row 0 stands for no selection: the window then closes as accepted, but the callback is not
    // called. Otherwise column 0, the item's number, is passed on while the window is still open.
    const qsizetype row = lstItem->selectedRow();
    if (row > 0 && m_chosen)
        m_chosen(m_memory.txtIndex, m_items->cellText(row, 0));
    accept();
}

void frmItmBrowser::btnCancel_Click()
{
    reject();
}

// Settles path and encoding separately: what the source gives wins, and the configuration file is
// asked only for what is empty. A source with a path but no encoding therefore still has its
// encoding looked up.
frmItmBrowser::ItemDatabase frmItmBrowser::itemDatabase(const ItemSource &source)
{
    ItemDatabase database;
    database.ok = true;
    database.path = source.path;
    database.encodingName = source.encodingName;
    if (database.path.isEmpty()) {
        const ConfigFile::PathResult config = General::GetItemDatabasePath(ConfigFile::FileName);
        database.warning = config.warning;
        if (!config.ok) {
            // The cast assigns the FileResult part alone, so the warning and the encoding name set
            // before it survive the failure.
            static_cast<FileResult &>(database) = config;
            return database;
        }
        database.path = config.path;
        database.fromCommandLine = false;
    }
    if (database.encodingName.isEmpty()) {
        const ConfigFile::EncodingResult encoding = ConfigFile::encodingName(ConfigFile::FileName);
        // A failed encoding lookup makes the whole result fail, though the path stays filled in.
        if (!encoding.ok)
            static_cast<FileResult &>(database) = encoding;
        database.encodingName = encoding.name;
    }
    return database;
}

// Returns no names when the database cannot be found or loaded, and shows no message. The path is
// handed out even then, as far as it is known.
ItemNames frmItmBrowser::itemNames(const ItemSource &source, QString *path)
{
    const ItemDatabase database = itemDatabase(source);
    if (path)
        *path = database.path;
    if (!database.ok || database.path.isEmpty())
        return {};
    // Kept until the file changes: reading it again at every opening of the editor cost
    // most of the opening.
    static struct {
        // One entry only: asking for another path or encoding replaces it. On the first call the
        // empty path cannot equal the database's, which was checked above, so the file is read.
        QString path;
        QString encodingName;
        FileStamp stamp;
        ItemNames names;
    } read;
    if (read.path == database.path && read.encodingName == database.encodingName
        && FileStamps::matches(read.path, read.stamp))
        return read.names;
    // Needed only while the names are drawn from it, and gone on return.
    ListStore items(ItemLoader::ColumnCount);
    ItemLayout layout = ItemLayout::athena();
    const DatabaseReader::LoadResult loaded = General::LoadItemDatabase(database.path, items, database.encodingName, &layout);
    // The entry kept from an earlier read is left as it was.
    if (!loaded.ok)
        return {};
    // The stamp is the one the load reported; the next call compares the file with it to decide
    // whether to read again.
    read = {database.path, database.encodingName, loaded.stamp, ItemNames::fromList(items, layout.nameField)};
    return read.names;
}

// True means that the window was shown, whether it ended with Okay or Cancel; the choice itself
// arrives through the callback.
bool frmItmBrowser::browse(QWidget *parent, Memory &memory, const ItemSource &source, const ItemChosen &chosen)
{
    // A guard, because the caller may be destroyed while the modal loop runs, and the
    // window with it.
    QPointer<frmItmBrowser> window = new frmItmBrowser(memory, source, chosen, parent);
    if (!window->Form_Load()) {
        delete window;
        return false;
    }
    Twips::centreOnScreen(window);
    window->exec();
    // If the parent took the window with it, the guard is null by now and deleting null does
    // nothing.
    delete window;
    return true;
}
