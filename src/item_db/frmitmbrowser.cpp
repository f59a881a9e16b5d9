#include "item_db/frmitmbrowser.h"

#include "widgets/dialoghooks.h"
#include "widgets/controls.h"
#include "config/configfile.h"
#include "item_db/itemloader.h"
#include "list_view/liststore.h"
#include "list_view/listview.h"
#include "search/searchbar.h"
#include "search/searchengine.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

const QString Caption = QStringLiteral("Zorvane");
const QString MissingFile = QStringLiteral("Cannot find Item Database File!");
constexpr qint16 FirstItemID = 501;

QLineEdit *makeLockedBox(QWidget *parent, const QString &name, int left, int width)
{
    return Controls::lockedBox(parent, name, left, 6000, width, 285);
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, int left)
{
    return Controls::button(parent, name, text, left, 6480, 855, 375);
}

// One opening of the browser: the window, its controls and its item list.
class ItemBrowserWindow : public QDialog
{
    Q_OBJECT

public:
    ItemBrowserWindow(frmItmBrowser &browser, QWidget *parent);
    ~ItemBrowserWindow() override;

    // The opening; false, after a message, when the window must close unshown.
    bool Form_Load();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void btnOK_Click();
    void btnCancel_Click();

private:
    void buildLayout();
    void buildSearchBar();
    void fail(const QString &text);

    frmItmBrowser &m_browser;
    ListStore m_items{General::ItemColumnCount};
    QGroupBox *Frame1;
    ListView *lstItem;
    QLineEdit *txtItmID;
    QLineEdit *txtItmName;
    QLineEdit *txtItmJName;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    SearchBar *searchBar = nullptr;
};

ItemBrowserWindow::ItemBrowserWindow(frmItmBrowser &browser, QWidget *parent)
    : QDialog(parent)
    , m_browser(browser)
{
    setObjectName(QStringLiteral("frmItmBrowser"));
    setWindowTitle(QStringLiteral("Item Browser"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(Twips::toPixels(5055), Twips::toPixels(6975));
    buildLayout();
    buildSearchBar();
    connect(btnOK, &QPushButton::clicked, this, &ItemBrowserWindow::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &ItemBrowserWindow::btnCancel_Click);
    lstItem->setFocus(Qt::OtherFocusReason);
    // The search state outlives the window.
    searchBar->setState(browser.searchState);
}

ItemBrowserWindow::~ItemBrowserWindow()
{
    m_browser.searchState = searchBar->state();
    // The view must go before the item list it shows.
    delete lstItem;
}

void ItemBrowserWindow::buildLayout()
{
    Frame1 = Controls::make<QGroupBox>(this, QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("Search bar"));
    Twips::place(Frame1, 240, 240, 4575, 975);
    Twips::addRule(this, 120, 4920, 1440, 1455, QPalette::Base);

    lstItem = new ListView(m_items, General::ItemColumnHeaders(), this);
    lstItem->setObjectName(QStringLiteral("lstItem"));
    lstItem->setAccessibleName(QStringLiteral("Items"));
    Twips::place(lstItem, 120, 1560, 4815, 3975);
    Twips::addRule(this, 120, 4920, 5640, 5655, QPalette::Base);

    QLabel *idCaption = Controls::label(this, QStringLiteral("Label2"), QStringLiteral("Item ID"), 240, 5760);
    QLabel *nameCaption = Controls::label(this, QStringLiteral("Label3"), QStringLiteral("Name"), 1440, 5760);
    QLabel *jnameCaption = Controls::label(this, QStringLiteral("Label4"), QStringLiteral("JName"), 3120, 5760);
    txtItmID = makeLockedBox(this, QStringLiteral("txtItmID"), 240, 1095);
    txtItmName = makeLockedBox(this, QStringLiteral("txtItmName"), 1440, 1575);
    txtItmJName = makeLockedBox(this, QStringLiteral("txtItmJName"), 3120, 1695);
    Controls::tieCaption(idCaption, txtItmID);
    Controls::tieCaption(nameCaption, txtItmName);
    Controls::tieCaption(jnameCaption, txtItmJName);

    btnOK = makeButton(this, QStringLiteral("btnOK"), QStringLiteral("&Okay"), 3000);
    btnCancel = makeButton(this, QStringLiteral("btnCancel"), QStringLiteral("C&ancel"), 3960);
}

void ItemBrowserWindow::buildSearchBar()
{
    searchBar = new SearchBar(this, Frame1, m_items, {txtItmID, txtItmName, txtItmJName},
                              SearchBarLayout::itemBrowser());
    searchBar->addShortcuts(this);
}

void ItemBrowserWindow::fail(const QString &text)
{
    // The window is not shown yet: the message belongs to the caller.
    DialogHooks::critical(parentWidget(), Caption, text);
}

bool ItemBrowserWindow::Form_Load()
{
    SearchState state = searchBar->state();
    state.FirstRow = state.ResultCount = 0;
    searchBar->setState(state);

    const General::ConfigResult config = General::GetItemDatabasePath(General::ConfigFileName);
    if (!config.warning.isEmpty())
        DialogHooks::warning(parentWidget(), Caption, config.warning);
    if (!config.ok) {
        fail(config.error);
        return false;
    }
    if (config.path.isEmpty() || !QFileInfo::exists(config.path)) {
        fail(MissingFile);
        return false;
    }
    if (m_browser.ItemID == 0)
        m_browser.ItemID = FirstItemID;

    const General::ConfigResult encoding = General::GetEncodingName(General::ConfigFileName);
    if (!encoding.ok) {
        fail(encoding.error);
        return false;
    }
    const General::LoadResult load = General::LoadItemDatabase(config.path, m_items, encoding.path);
    if (!load.ok) {
        fail(load.error);
        return false;
    }

    // The item to preselect is found as "Search!" by index finds it, without its count.
    const QString keyword = QString::number(m_browser.ItemID);
    searchBar->setKeyword(keyword);
    searchBar->search(SearchEngine::ByIndex, keyword, SearchBar::Feedback::Quietly);
    searchBar->chooseMethod(SearchEngine::ByIndex);
    return true;
}

bool ItemBrowserWindow::event(QEvent *event)
{
    // Form_Activate
    if (event->type() == QEvent::WindowActivate)
        lstItem->setFocus(Qt::ActiveWindowFocusReason);
    return QDialog::event(event);
}

void ItemBrowserWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes nothing here: only Cancel and the close box do.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ItemBrowserWindow::btnOK_Click()
{
    const qsizetype row = m_items.selectedRow();
    if (row > 0 && m_browser.writeBox)
        m_browser.writeBox(m_browser.txtIndex, m_items.cellText(row, 0));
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

frmItmBrowser::~frmItmBrowser()
{
    delete m_window;
}

bool frmItmBrowser::show(QWidget *parent)
{
    // A guard, because the caller may be destroyed while the modal loop runs.
    QPointer<ItemBrowserWindow> window = new ItemBrowserWindow(*this, parent);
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
