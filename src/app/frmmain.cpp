#include "app/frmmain.h"

#include "widgets/assets.h"
#include "widgets/controls.h"
#include "widgets/dialoghooks.h"
#include "app/frmabout.h"
#include "app/mascot.h"
#include "config/configfile.h"
#include "editor/frmeditor.h"
#include "editor/itembuttons.h"
#include "list_view/listview.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "monster_db/monsterwriter.h"
#include "search/searchbar.h"
#include "search/searchengine.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

const QString Caption = QStringLiteral("Zorvane for Athena Server");

} // namespace

frmMain::frmMain(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(Caption);
    setWindowIcon(appIcon());
    buildLayout();
    buildSearchBar();
    setTabOrder();
    addShortcuts();
    m_mascot = new Mascot(iOutPut, this);

    connect(&m_monsters, &ListStore::rowsChanged, this, [this] {
        if (!m_loading)
            m_modified = true;
    });
    connect(btnSave, &QPushButton::clicked, this, &frmMain::btnSave_Click);
    connect(btnReload, &QPushButton::clicked, this, &frmMain::btnReload_Click);
    connect(btnAbout, &QPushButton::clicked, this, &frmMain::btnAbout_Click);
    connect(btnQuit, &QPushButton::clicked, this, &frmMain::btnQuit_Click);
    connect(btnModify, &QPushButton::clicked, this, &frmMain::btnModify_Click);
}

frmMain::~frmMain()
{
    delete m_editor;
}

frmEditor *frmMain::editor() const
{
    return m_editor;
}

void frmMain::buildLayout()
{
    setFixedSize(Twips::toPixels(7695), Twips::toPixels(6960));

    Label8 = Controls::label(this, QStringLiteral("Label8"), Caption, 240, 120);
    QFont titleFont = Label8->font();
    titleFont.setPointSize(12);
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

void frmMain::setTabOrder()
{
    QList<QWidget *> order = {lstMonster, btnSave, btnReload, btnQuit, btnModify, btnAbout};
    order += searchBar->focusChain();
    order += {txtMonsterID, txtMonsterName, txtMonsterJName};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmMain::addShortcuts()
{
    auto add = [this](QKeySequence::StandardKey key, auto slot) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    add(QKeySequence::Save, [this] { btnSave_Click(); });
    searchBar->addShortcuts(this);
    // Some platforms give Quit no key of their own.
    auto *quit = new QShortcut(QKeySequence::keyBindings(QKeySequence::Quit).value(0, QKeySequence(Qt::CTRL | Qt::Key_Q)),
                               this);
    connect(quit, &QShortcut::activated, this, [this] { btnQuit_Click(); });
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
    mdbLoc = config.path;
    const General::ConfigResult encoding = General::GetEncodingName(General::ConfigFileName);
    if (!encoding.ok) {
        DialogHooks::critical(this, Caption, encoding.error);
        return false;
    }
    m_encodingName = encoding.path;
    if (!loadDatabase())
        return false;
    lstMonster->setFocus(Qt::OtherFocusReason);
    Twips::centreOnScreen(this);
    return true;
}

bool frmMain::loadDatabase(const QString &ifNotLoaded)
{
    if (mdbLoc.isEmpty() || !QFileInfo::exists(mdbLoc)) {
        DialogHooks::critical(this, Caption, QStringLiteral("Cannot find Monster Database File!"),
                              missingFileDetails(mdbLoc) + ifNotLoaded);
        return false;
    }
    // Loaded apart, so that a file that cannot be read leaves the list as it was.
    ListStore loaded(MonsterFields::Count);
    const General::LoadResult result = General::LoadMonsterDatabase(mdbLoc, loaded, m_encodingName);
    if (!result.ok) {
        DialogHooks::critical(this, Caption, result.error, ifNotLoaded.trimmed());
        return false;
    }
    m_loading = true;
    m_monsters.take(loaded);
    m_loading = false;
    m_modified = false;
    lblMCount->setText(QString::number(result.count));
    lblMCount->adjustSize();
    lblSize->setText(QString::number(result.size) + QStringLiteral(" bytes"));
    lblSize->adjustSize();
    return true;
}

QString frmMain::missingFileDetails(const QString &path) const
{
    const QString looked = path.isEmpty() ? tr("The configuration names no monster database.")
                                          : tr("Looked for: %1").arg(QDir::toNativeSeparators(path));
    return looked + QLatin1Char('\n')
        + tr("Named in: %1").arg(QDir::toNativeSeparators(General::ConfigFilePath(General::ConfigFileName)));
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
        ItemButtons::attach(*m_editor);
    }
    m_editor->Modify();
}

void frmMain::btnSave_Click()
{
    const QString initial = m_saveFileName.isEmpty() ? QFileInfo(mdbLoc).absolutePath() : m_saveFileName;
    const QString fileName = DialogHooks::getSaveFileName(this, QStringLiteral("Save Monster Database"), initial,
                                                          QStringLiteral("Monster Database(*.txt)"));
    if (fileName.isEmpty())
        return;
    m_saveFileName = fileName;
    const General::SaveResult result = General::SaveMonsterDatabase(fileName, m_monsters);
    if (!result.ok) {
        DialogHooks::critical(this, Caption, result.error);
        return;
    }
    m_modified = false;
}

bool frmMain::confirmDiscard()
{
    const bool editorHoldsEdits = m_editor && m_editor->hasUnwrittenEdits();
    if (!m_modified && !editorHoldsEdits)
        return true;
    QString text;
    if (m_modified && editorHoldsEdits)
        text = tr("The monster list has changes that have not been saved, and the editor holds changes that "
                  "Okay has not written.\nDiscard them?");
    else if (m_modified)
        text = QStringLiteral("The monster list has changes that have not been saved.\nDiscard them?");
    else
        text = tr("The editor holds changes that Okay has not written.\nDiscard them?");
    const QMessageBox::StandardButton answer = DialogHooks::showMessage(
        this, {QMessageBox::Warning, Caption, text, QMessageBox::Discard | QMessageBox::Cancel}, QMessageBox::Cancel);
    return answer == QMessageBox::Discard;
}

void frmMain::endProgram()
{
    m_ended = true;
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
