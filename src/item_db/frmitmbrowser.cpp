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
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {

const QString Caption = QStringLiteral("Zorvane");
constexpr int ClientWidth = 5055;
constexpr int ClientHeight = 6975;
constexpr qint16 FirstItemID = 501;

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, int left)
{
    return Controls::button(parent, name, text, left, 6480, 855, 375);
}

// One opening of the browser: the window, its controls and its item list.
class ItemBrowserWindow : public QDialog
{
    Q_OBJECT

public:
    // The item list outlives the window, which shows it.
    ItemBrowserWindow(frmItmBrowser &browser, ListStore &items, const ItemSource &source, QWidget *parent);
    ~ItemBrowserWindow() override;

    // The opening; false, after a message, when the window must close unshown.
    bool Form_Load();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void btnOK_Click();
    void btnCancel_Click();

private:
    void buildLayout();
    void buildSearchBar();
    void anchorControls();
    void fail(const QString &text, const QString &details = {});
    void showLayout(const ItemLayout &layout);

    frmItmBrowser &m_browser;
    ListStore &m_items;
    const ItemSource m_source;
    QGroupBox *Frame1;
    QLabel *lblItemMissing;
    ListView *lstItem;
    QLineEdit *txtItmID;
    QLineEdit *txtItmName;
    QLineEdit *txtItmJName;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    SearchBar *searchBar = nullptr;
};

ItemBrowserWindow::ItemBrowserWindow(frmItmBrowser &browser, ListStore &items, const ItemSource &source,
                                     QWidget *parent)
    : QDialog(parent)
    , m_browser(browser)
    , m_items(items)
    , m_source(source)
{
    setObjectName(QStringLiteral("frmItmBrowser"));
    setWindowTitle(tr("Item Browser"));
    setWindowModality(Qt::ApplicationModal);
    buildLayout();
    buildSearchBar();
    anchorControls();
    connect(btnOK, &QPushButton::clicked, this, &ItemBrowserWindow::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &ItemBrowserWindow::btnCancel_Click);
    // Enter or a double-click on an item picks it, as Okay does.
    connect(lstItem, &ListView::rowActivated, this, &ItemBrowserWindow::btnOK_Click);
    lstItem->setFocus(Qt::OtherFocusReason);
    // The search state outlives the window.
    searchBar->setState(browser.searchState);
}

ItemBrowserWindow::~ItemBrowserWindow()
{
    m_browser.searchState = searchBar->state();
    WindowState::save(*this, *lstItem, QStringLiteral("itemBrowser"));
}

void ItemBrowserWindow::buildLayout()
{
    Frame1 = Controls::make<QGroupBox>(this, QStringLiteral("Frame1"));
    Frame1->setTitle(tr("Search bar"));
    Twips::place(Frame1, 240, 240, 4575, 975);
    Twips::addRule(this, 120, 4920, 1440, 1455, QPalette::Base);
    lblItemMissing = Controls::make<QLabel>(this, QStringLiteral("lblItemMissing"));
    Twips::place(lblItemMissing, 240, 1230, 4575, 195);

    lstItem = new ListView(m_items, ItemLoader::columnHeaders(), this);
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
    txtItmID = boxes[0];
    txtItmName = boxes[1];
    txtItmJName = boxes[2];

    btnOK = makeButton(this, QStringLiteral("btnOK"), tr("&Okay"), 3000);
    btnCancel = makeButton(this, QStringLiteral("btnCancel"), tr("C&ancel"), 3960);
    Controls::widenToText({btnOK, btnCancel});
}

// The window grows from its layout's size: the list takes the room, what stands under it
// stays at the bottom, Okay and Cancel at the bottom right.
void ItemBrowserWindow::anchorControls()
{
    using A = AnchorLayout;
    auto *layout = new AnchorLayout(this, QSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight)));
    const int listBottom = lstItem->geometry().bottom();
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool rule = control->metaObject() == &QFrame::staticMetaObject;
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
    WindowState::restore(*this, *lstItem, QStringLiteral("itemBrowser"));
}

void ItemBrowserWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The item the browser opened on is the one the user is to see.
    lstItem->scrollTo(lstItem->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void ItemBrowserWindow::buildSearchBar()
{
    searchBar = new SearchBar(this, Frame1, m_items, *lstItem, {txtItmID, txtItmName, txtItmJName},
                              SearchBarLayout::itemBrowser());
    searchBar->addShortcuts(this);
}

void ItemBrowserWindow::fail(const QString &text, const QString &details)
{
    // The window is not shown yet: the message belongs to the caller.
    DialogHooks::critical(parentWidget(), Caption, text, details);
}

bool ItemBrowserWindow::Form_Load()
{
    SearchState state = searchBar->state();
    state.FirstRow = state.ResultCount = 0;
    searchBar->setState(state);

    const frmItmBrowser::ItemDatabase database = frmItmBrowser::itemDatabase(m_source);
    if (!database.warning.isEmpty())
        DialogHooks::warning(parentWidget(), Caption, database.warning);
    if (!database.error.isEmpty()) {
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
    if (m_browser.ItemID == 0)
        m_browser.ItemID = FirstItemID;

    ItemLayout layout = ItemLayout::athena();
    const DatabaseReader::LoadResult load = General::LoadItemDatabase(path, m_items, database.encodingName, &layout);
    if (!load.ok) {
        fail(load.error);
        return false;
    }
    showLayout(layout);

    // The item to preselect is found as "Search!" by index finds it, without its count.
    const QString keyword = QString::number(m_browser.ItemID);
    searchBar->setKeyword(keyword);
    searchBar->search(SearchEngine::ByIndex, keyword, SearchBar::Feedback::Quietly);
    searchBar->chooseMethod(SearchEngine::ByIndex);
    // The selection stays where it was; the user is told why.
    if (searchBar->state().FirstRow == 0)
        lblItemMissing->setText(tr("Item %1 is not in the item database.").arg(m_browser.ItemID));
    return true;
}

// The columns, the boxes under the list and the searches by name follow the item
// database's layout.
void ItemBrowserWindow::showLayout(const ItemLayout &layout)
{
    lstItem->setHeaders(layout.headers);
    searchBar->setColumns({0, layout.nameField, layout.secondNameField});
    Controls::recaption(findChild<QLabel *>(QStringLiteral("Label3")), txtItmName, layout.headers[layout.nameField]);
    Controls::recaption(findChild<QLabel *>(QStringLiteral("Label4")), txtItmJName,
                        layout.headers[layout.secondNameField]);
}

bool ItemBrowserWindow::event(QEvent *event)
{
    // Whenever the window becomes active, the list has the keyboard.
    if (event->type() == QEvent::WindowActivate)
        lstItem->setFocus(Qt::ActiveWindowFocusReason);
    return QDialog::event(event);
}

void ItemBrowserWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape is Cancel: nothing typed here is lost by it.
    if (event->matches(QKeySequence::Cancel)) {
        btnCancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ItemBrowserWindow::btnOK_Click()
{
    const qsizetype row = lstItem->selectedRow();
    if (row > 0)
        Q_EMIT m_browser.itemChosen(m_browser.txtIndex, m_items.cellText(row, 0));
    accept();
}

void ItemBrowserWindow::btnCancel_Click()
{
    reject();
}

} // namespace

frmItmBrowser::frmItmBrowser(QObject *parent)
    : QObject(parent)
{
}

frmItmBrowser::ItemDatabase frmItmBrowser::itemDatabase(const ItemSource &source)
{
    ItemDatabase database;
    database.path = source.path;
    database.encodingName = source.encodingName;
    if (database.path.isEmpty()) {
        const ConfigFile::PathResult config = General::GetItemDatabasePath(ConfigFile::FileName);
        database.warning = config.warning;
        if (!config.ok) {
            database.error = config.error;
            return database;
        }
        database.path = config.path;
        database.fromCommandLine = false;
    }
    if (database.encodingName.isEmpty()) {
        const ConfigFile::EncodingResult encoding = ConfigFile::encodingName(ConfigFile::FileName);
        if (!encoding.ok)
            database.error = encoding.error;
        database.encodingName = encoding.name;
    }
    return database;
}

ItemNames frmItmBrowser::itemNames(const ItemSource &source, QString *path)
{
    const ItemDatabase database = itemDatabase(source);
    if (path)
        *path = database.path;
    if (!database.error.isEmpty() || database.path.isEmpty())
        return {};
    // Kept until the file changes: reading it again at every opening of the editor cost
    // most of the opening.
    static struct {
        QString path;
        QString encodingName;
        FileStamp stamp;
        ItemNames names;
    } read;
    if (read.path == database.path && read.encodingName == database.encodingName
        && FileStamps::matches(read.path, read.stamp))
        return read.names;
    ListStore items(ItemLoader::ColumnCount);
    ItemLayout layout = ItemLayout::athena();
    const DatabaseReader::LoadResult loaded = General::LoadItemDatabase(database.path, items, database.encodingName, &layout);
    if (!loaded.ok)
        return {};
    read = {database.path, database.encodingName, loaded.stamp, ItemNames::fromList(items, layout.nameField)};
    return read.names;
}

frmItmBrowser::~frmItmBrowser()
{
    delete m_window;
}

bool frmItmBrowser::show(QWidget *parent, const ItemSource &source)
{
    // The items live while the window is open, and outlive it. A guard, because the caller
    // may be destroyed while the modal loop runs.
    ListStore items(ItemLoader::ColumnCount);
    QPointer<ItemBrowserWindow> window = new ItemBrowserWindow(*this, items, source, parent);
    if (!window->Form_Load()) {
        delete window;
        return false;
    }
    m_window = window;
    Twips::centreOnScreen(window);
    window->exec();
    delete window;
    return true;
}

#include "frmitmbrowser.moc"
