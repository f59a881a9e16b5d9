#include "app/frmmain.h"

#include "app/frmabout.h"
#include "app/mascot.h"
#include "app/recentfiles.h"
#include "monster_db/rowcommand.h"
#include "app/statusline.h"
#include "config/configfile.h"
#include "editor/frmeditor.h"
#include "editor/itembuttons.h"
#include "item_db/frmitmbrowser.h"
#include "list_view/listview.h"
#include "rows/rowsort.h"
#include "codepages/codepage.h"
#include "files/filestamp.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "monster_db/monsterrows.h"
#include "monster_db/monsterwriter.h"
#include "search/searchbar.h"
#include "search/searchengine.h"
#include "widgets/anchorlayout.h"
#include "widgets/assets.h"
#include "widgets/controls.h"
#include "widgets/dialoghooks.h"
#include "widgets/usersettings.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QUndoStack>

namespace {

const QString &Caption = frmMain::Caption;
constexpr int ClientWidth = 7695;
constexpr int ClientHeight = 6960;
// The columns that stay in place when the list scrolls sideways: ID and Name.
constexpr int FrozenColumnCount = 2;

} // namespace

frmMain::frmMain(QWidget *parent)
    : QWidget(parent)
    , m_history(new QUndoStack(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(Caption);
    setWindowIcon(appIcon());
    setAcceptDrops(true);
    buildLayout();
    buildSearchBar();
    setTabOrder();
    m_mascot = new Mascot(iOutPut, this);

    auto *menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    m_actions = MainActions::build(menuBar, m_history->createUndoAction(this, tr("&Undo")),
                                   m_history->createRedoAction(this, tr("&Redo")));
    m_actions.addListKeys(lstMonster);
    m_status = new StatusLine(this);
    auto *layout = new AnchorLayout(
        this, QSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight) + m_status->sizeHint().height()));
    layout->setMenuBar(menuBar);
    anchorControls(layout);
    connectActions();

    connect(&m_monsters, &ListStore::rowsChanged, this, [this] {
        if (!m_loading && !m_monsters.isApplying())
            m_modifiedOutsideHistory = true;
        m_status->showModified(isModified());
    });
    connect(&m_monsters, &ListStore::edited, this, &frmMain::showMonsterCount);
    connect(m_history, &QUndoStack::cleanChanged, this, [this] { m_status->showModified(isModified()); });
    connect(btnSave, &QPushButton::clicked, this, &frmMain::btnSave_Click);
    connect(btnReload, &QPushButton::clicked, this, &frmMain::btnReload_Click);
    connect(btnAbout, &QPushButton::clicked, this, &frmMain::btnAbout_Click);
    connect(btnQuit, &QPushButton::clicked, this, &frmMain::btnQuit_Click);
    connect(btnModify, &QPushButton::clicked, this, &frmMain::btnModify_Click);
}

frmMain::~frmMain()
{
    // The history clears itself as it goes, and tells: nothing here may hear it then.
    m_history->disconnect(this);
    delete m_editor;
    // The view must go before the list it shows, which is a member.
    delete lstMonster;
}

frmEditor *frmMain::editor() const
{
    return m_editor;
}

bool frmMain::isModified() const
{
    return m_modifiedOutsideHistory || !m_history->isClean();
}

void frmMain::setStartOptions(const StartOptions &options)
{
    m_startOptions = options;
}

void frmMain::buildLayout()
{
    Label8 = Controls::label(this, QStringLiteral("Label8"), Caption, 240, 120);
    QFont titleFont = Label8->font();
    titleFont.setPointSizeF(Twips::fontPoints(12));
    titleFont.setBold(true);
    Label8->setFont(titleFont);
    Label8->adjustSize();
    const QString description =
        QStringLiteral("This software allow you to modify monster property in the monster database of Athena.");
    Label9 = Controls::make<QLabel>(this, QStringLiteral("Label9"));
    Label9->setText(description);
    Twips::shrinkToFit(Label9, description, Twips::toPixels(6135));
    Twips::place(Label9, 240, 480, 6135, 255);

    iOutPut = Controls::make<QLabel>(this, QStringLiteral("iOutPut"));
    Twips::place(iOutPut, 6600, 240, 600, 525);

    Frame1 = Controls::make<QGroupBox>(this, QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("Search bar"));
    Twips::place(Frame1, 120, 840, 4815, 975);

    Controls::label(this, QStringLiteral("Label7"), QStringLiteral("Database Size:"), 5040, 1080);
    lblSize = Controls::label(this, QStringLiteral("lblSize"), {}, 6360, 1080);
    Controls::label(this, QStringLiteral("Label6"), QStringLiteral("Monster:"), 5040, 1560);
    lblMCount = Controls::label(this, QStringLiteral("lblMCount"), {}, 5880, 1560);
    btnModify = Controls::button(this, QStringLiteral("btnModify"), QStringLiteral("M&odify"), 6480, 1440, 975, 375);
    Twips::addRule(this, 120, 7560, 1920, 1935, QPalette::Base);

    lstMonster = new ListView(m_monsters, MonsterFields::headers(), this);
    lstMonster->setObjectName(QStringLiteral("lstMonster"));
    lstMonster->setAccessibleName(QStringLiteral("Monsters"));
    Twips::place(lstMonster, 120, 2040, 7455, 3375);
    lstMonster->freezeColumns(FrozenColumnCount);
    lstMonster->offerSorting(true);

    QLabel *idCaption = Controls::label(this, QStringLiteral("Label3"), QStringLiteral("Monster ID"), 2280, 5520);
    QLabel *nameCaption = Controls::label(this, QStringLiteral("Label4"), QStringLiteral("Name"), 3840, 5520);
    QLabel *jnameCaption = Controls::label(this, QStringLiteral("Label5"), QStringLiteral("JName"), 5760, 5520);
    txtMonsterID = Controls::lockedBox(this, QStringLiteral("txtMonsterID"), 2280, 5760, 1335, 285);
    txtMonsterName = Controls::lockedBox(this, QStringLiteral("txtMonsterName"), 3840, 5760, 1695, 285);
    txtMonsterJName = Controls::lockedBox(this, QStringLiteral("txtMonsterJName"), 5760, 5760, 1695, 285);
    Controls::tieCaption(idCaption, txtMonsterID);
    Controls::tieCaption(nameCaption, txtMonsterName);
    Controls::tieCaption(jnameCaption, txtMonsterJName);
    Twips::addRule(this, 120, 7560, 6225, 6240, QPalette::Base);

    btnSave = Controls::button(this, QStringLiteral("btnSave"), QStringLiteral("&Save"), 240, 6360, 1095, 375);
    btnReload = Controls::button(this, QStringLiteral("btnReload"), QStringLiteral("R&eload"), 1440, 6360, 1095, 375);
    btnAbout = Controls::button(this, QStringLiteral("btnAbout"), QStringLiteral("About"), 2640, 6360, 1095, 375);
    btnQuit = Controls::button(this, QStringLiteral("btnQuit"), QStringLiteral("Q&uit"), 6360, 6360, 1095, 375);
}

void frmMain::buildSearchBar()
{
    searchBar = new SearchBar(this, Frame1, m_monsters, {txtMonsterID, txtMonsterName, txtMonsterJName},
                              SearchBarLayout::mainWindow());
}

// When the window grows the list takes the room; what stands under it stays at the
// bottom, what stands right of it at the right, and the rules span the width.
void frmMain::anchorControls(AnchorLayout *layout)
{
    using A = AnchorLayout;
    const auto anchorsOf = [this](QWidget *control) -> A::Anchors {
        const QString name = control->objectName();
        if (control == lstMonster)
            return A::GrowWidth | A::GrowHeight;
        if (control == m_status)
            return A::Bottom | A::GrowWidth;
        if (name == QLatin1String("btnQuit"))
            return A::Right | A::Bottom;
        if (control->geometry().top() >= lstMonster->geometry().bottom()) {
            const bool rule = qobject_cast<QFrame *>(control) && control->metaObject() == &QFrame::staticMetaObject;
            return rule ? A::Bottom | A::GrowWidth : A::Bottom;
        }
        if (control->metaObject() == &QFrame::staticMetaObject)
            return A::GrowWidth;
        if (control->geometry().left() >= Frame1->geometry().right())
            return A::Right;
        return {};
    };
    m_status->setGeometry(0, Twips::toPixels(ClientHeight), Twips::toPixels(ClientWidth),
                          m_status->sizeHint().height());
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || qobject_cast<QMenuBar *>(control))
            continue;
        layout->anchor(control, anchorsOf(control));
    }
}

void frmMain::setTabOrder()
{
    QList<QWidget *> order = {lstMonster, btnSave, btnReload, btnQuit, btnModify, btnAbout};
    order += searchBar->focusChain();
    order += {txtMonsterID, txtMonsterName, txtMonsterJName};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmMain::connectActions()
{
    const MainActions &a = m_actions;
    connect(a.open, &QAction::triggered, this, &frmMain::open);
    connect(a.save, &QAction::triggered, this, &frmMain::save);
    connect(a.saveAs, &QAction::triggered, this, &frmMain::saveAs);
    connect(a.reload, &QAction::triggered, this, &frmMain::btnReload_Click);
    connect(a.reopenWithCodePage, &QAction::triggered, this, &frmMain::reopenWithCodePage);
    connect(a.quit, &QAction::triggered, this, &frmMain::btnQuit_Click);
    connect(a.newRow, &QAction::triggered, this, &frmMain::newMonster);
    connect(a.duplicateRow, &QAction::triggered, this, &frmMain::duplicateMonster);
    connect(a.deleteRows, &QAction::triggered, this, &frmMain::deleteMonsters);
    connect(a.modify, &QAction::triggered, this, &frmMain::btnModify_Click);
    connect(a.find, &QAction::triggered, searchBar, &SearchBar::focusKeyword);
    connect(a.findNext, &QAction::triggered, searchBar, &SearchBar::findNext);
    connect(a.findPrevious, &QAction::triggered, searchBar, &SearchBar::findPrevious);
    connect(a.about, &QAction::triggered, this, &frmMain::btnAbout_Click);
    connect(a.recent, &QMenu::aboutToShow, this, &frmMain::fillRecentMenu);

    connect(lstMonster, &ListView::rowActivated, this, &frmMain::btnModify_Click);
    connect(lstMonster, &ListView::sortRequested, this, &frmMain::sortMonsters);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("listMenu"));
    menu->addActions({m_actions.modify, m_actions.newRow, m_actions.duplicateRow, m_actions.deleteRows});
    menu->addSeparator();
    menu->addActions({m_actions.undo, m_actions.redo});
    lstMonster->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstMonster, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &at) { menu->popup(lstMonster->viewport()->mapToGlobal(at)); });
}

void frmMain::fillRecentMenu()
{
    QMenu *menu = m_actions.recent;
    menu->clear();
    const QStringList files = RecentFiles::list();
    for (int i = 0; i < files.size(); ++i) {
        QAction *action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i])));
        action->setObjectName(QStringLiteral("actionRecent%1").arg(i));
        const QString file = files[i];
        connect(action, &QAction::triggered, this, [this, file] { openFile(file); });
    }
    menu->setEnabled(true);
    if (files.isEmpty())
        menu->addAction(tr("No files yet"))->setEnabled(false);
}

bool frmMain::Form_Load()
{
    SearchState state = searchBar->state();
    state.ResultCount = state.LastRow = 0;
    state.SearchMethod = SearchEngine::NoMethod;
    searchBar->setState(state);
    m_mascot->imgPoring = 0;

    const General::ConfigResult config = General::GetMonsterDatabasePath(General::ConfigFileName);
    if (!config.ok) {
        DialogHooks::critical(this, Caption, config.error);
        return false;
    }
    if (!config.warning.isEmpty())
        DialogHooks::warning(this, Caption, config.warning);
    mdbLoc = m_startOptions.databaseFile.isEmpty() ? config.path : m_startOptions.databaseFile;
    const General::ConfigResult encoding = General::GetEncodingName(General::ConfigFileName);
    if (!encoding.ok) {
        DialogHooks::critical(this, Caption, encoding.error);
        return false;
    }
    m_encodingName = m_startOptions.encodingName.isEmpty() ? encoding.path : m_startOptions.encodingName;
    ItemButtons::itemBrowser().itemDatabaseFile = m_startOptions.itemDatabaseFile;
    ItemButtons::itemBrowser().encodingName = m_startOptions.encodingName;
    if (!loadDatabase())
        return false;
    restoreWindowState();
    lstMonster->setFocus(Qt::OtherFocusReason);
    Twips::centreOnScreen(this);
    return true;
}

void frmMain::showMonsterCount()
{
    lblMCount->setText(QString::number(m_monsters.count()));
    lblMCount->adjustSize();
}

void frmMain::showCounters()
{
    showMonsterCount();
    lblSize->setText(QString::number(m_fileSize) + QStringLiteral(" bytes"));
    lblSize->adjustSize();
}

void frmMain::showFileState()
{
    m_status->showFile(QFileInfo(mdbLoc).absoluteFilePath(), CodePage::label(m_monsters.codec()),
                       m_monsters.lineEndStyle());
    m_status->showModified(isModified());
}

void frmMain::btnReload_Click()
{
    if (!confirmDiscard())
        return;
    // The list in memory may be the only copy left: a file that is gone or cannot be read
    // leaves it, and the program, as they were.
    loadDatabase(QLatin1Char('\n') + tr("The list stays as it was; it can still be saved."));
}

void frmMain::btnQuit_Click()
{
    if (confirmDiscard())
        endProgram();
}

void frmMain::btnAbout_Click()
{
    frmAbout::showModal(this);
}

void frmMain::btnModify_Click()
{
    if (m_monsters.count() == 0)
        return;
    if (!m_editor) {
        m_editor = new frmEditor(m_monsters);
        m_editor->setWindowIcon(appIcon());
        m_editor->applyEdit = [this](RowEdit &&edit) { pushEdit(std::move(edit), tr("Modify")); };
        ItemButtons::attach(*m_editor);
    }
    m_editor->Modify();
}

void frmMain::pushEdit(RowEdit &&edit, const QString &what)
{
    m_history->push(new RowCommand(m_monsters, std::move(edit), what));
}

void frmMain::newMonster()
{
    pushEdit(MonsterRows::appendNew(m_monsters), tr("New Monster"));
    m_monsters.setSelected(m_monsters.count());
    btnModify_Click();
}

void frmMain::duplicateMonster()
{
    const qsizetype row = m_monsters.selectedRow();
    if (row < 1)
        return;
    pushEdit(MonsterRows::duplicate(m_monsters, row), tr("Duplicate Monster"));
    m_monsters.setSelected(row + 1);
}

void frmMain::deleteMonsters()
{
    const QList<qsizetype> rows = lstMonster->selectedRows();
    if (rows.isEmpty())
        return;
    const QString text = rows.size() == 1 ? tr("Delete the monster %1?").arg(m_monsters.cellText(rows[0], 0))
                                          : tr("Delete these %1 monsters?").arg(rows.size());
    const QMessageBox::StandardButton answer = DialogHooks::showMessage(
        this, {QMessageBox::Question, Caption, text, QMessageBox::Yes | QMessageBox::No}, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    pushEdit(m_monsters.removal(rows),
             rows.size() == 1 ? tr("Delete Monster") : tr("Delete %1 Monsters").arg(rows.size()));
}

void frmMain::sortMonsters(int column, Qt::SortOrder order)
{
    std::vector<quint32> sorted = sortedOrder(m_monsters, column, order);
    // A list already in that order is not changed: nothing to undo, nothing to save.
    if (std::is_sorted(sorted.begin(), sorted.end()))
        return;
    pushEdit(RowEdit::ofOrder(std::move(sorted)),
             tr("Sort by %1").arg(QLatin1String(MonsterFields::fields[size_t(column)].name)));
}

void frmMain::btnSave_Click()
{
    saveAs();
}

void frmMain::restoreWindowState()
{
    const std::unique_ptr<QSettings> settings = userSettings();
    const QByteArray geometry = settings->value(QStringLiteral("mainWindow/geometry")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    lstMonster->restoreColumns(settings->value(QStringLiteral("mainWindow/columns")).toByteArray());
}

void frmMain::saveWindowState()
{
    const std::unique_ptr<QSettings> settings = userSettings();
    settings->setValue(QStringLiteral("mainWindow/geometry"), saveGeometry());
    settings->setValue(QStringLiteral("mainWindow/columns"), lstMonster->saveColumns());
}

void frmMain::endProgram()
{
    m_ended = true;
    saveWindowState();
    delete m_editor;
    close();
    Q_EMIT programEnded();
    QCoreApplication::exit(0);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!m_ended && !confirmDiscard()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!m_ended)
        endProgram();
}
