/*
 * Joins the list, menus and buttons to the document and hands the longer jobs to helpers such as
 * MainFiles and MainRecovery. A start calls setStartOptions() and then Form_Load(), which settles
 * the file, code page and layout before it loads. What the document and helpers report comes back
 * through connections made in the constructor and refreshes the counters and the status line.
 * Quit, the close box and a request from outside meet in endProgram(), where m_ended is set so
 * that closing does not ask about unsaved edits again.
 */
#include "app/frmmain.h"

#include "app/frmabout.h"
#include "app/mainfiles.h"
#include "app/mainquestions.h"
#include "app/mainrecordlayouts.h"
#include "app/mainrecovery.h"
#include "app/mainwholedb.h"
#include "app/mascot.h"
#include "app/problemslink.h"
#include "app/recentfiles.h"
#include "app/recoverykeeper.h"
#include "app/statusline.h"
#include "codepages/codepage.h"
#include "config/configfile.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "editor/itembuttons.h"
#include "list_view/listview.h"
#include "list_view/windowstate.h"
#include "search/searchbar.h"
#include "search/searchengine.h"
#include "widgets/assets.h"
#include "widgets/controls.h"
#include "widgets/dialoghooks.h"
#include "widgets/longwork.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

// Members are initialised in the order the class declares them, not the order written here.
// m_files must stay declared after m_wholeDb, m_layouts and m_recovery, because its initialiser
// dereferences all three; likewise m_ui must come before the members that take its widgets.
frmMain::frmMain(MonsterDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
    , m_ui(MainLayout::build(this, Caption, document.rows()))
    , m_mascot(new Mascot(m_ui.iOutPut, this))
    , m_actions(MainActions::build(m_ui.menuBar))
    , m_wholeDb(new MainWholeDb(this, m_ui, document))
    , m_work(new LongWork(m_ui.status))
    , m_problems(new ProblemsLink(this, document, m_ui.lstMonster))
    , m_layouts(new MainRecordLayouts(this, m_ui, document))
    , m_recovery(new MainRecovery(this, document))
    , m_files(new MainFiles({this, document, *m_wholeDb, *m_layouts, *m_recovery}))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(Caption);
    setWindowIcon(appIcon());
    setAcceptDrops(true);
    m_ui.arrange(this);
    m_actions.follow(m_document.history());
    m_actions.addListKeys(m_ui.lstMonster);
    connectButtons();
    connectActions();
    // An edit can change the number of rows but not the size of the file on disk, so the count
    // alone is refreshed here; the size follows with fileChanged.
    connect(&m_document.rows(), &ListStore::edited, this, &frmMain::showMonsterCount);
    connect(&m_document, &MonsterDocument::modifiedChanged, m_ui.status, &StatusLine::showModified);
    connect(&m_document, &MonsterDocument::fileChanged, this, &frmMain::showFileState);
    // The Problems window looks up drops in the item database the list uses.
    connect(m_wholeDb, &MainWholeDb::itemDatabaseChanged, this, [this] { m_problems->setItemSource(itemSource()); });
    // Loads, saves and sorts run on a worker thread while the window repaints.
    m_document.setWorkRunner(m_work->runner());
    m_wholeDb->setWorkRunner(m_work->runner());
    // Connected here, ahead of Form_Load(), so that the first file read is reported too.
    connect(m_files, &MainFiles::loaded, this, &frmMain::showLoaded);
    connect(m_recovery, &MainRecovery::endRequested, this, &frmMain::endFromOutside);
}

frmMain::~frmMain()
{
    // The document outlives this window, so it must not keep a runner that works through m_work,
    // which goes with the window. The item database gets a plain runner for the same reason: it is
    // a child, destroyed after this body has run.
    m_document.setWorkRunner({});
    m_wholeDb->setWorkRunner(Work::runHere);
    // The editor is made without a parent, so nothing else deletes it with the window. After
    // endProgram() the QPointer is already null and this does nothing.
    delete m_editor;
}

frmEditor *frmMain::editor() const
{
    return m_editor;
}

void frmMain::setStartOptions(const StartOptions &options)
{
    // Kept because Form_Load() and itemSource() read the options later. The item database is
    // chosen before itemSource() is called, which asks m_wholeDb for it.
    m_startOptions = options;
    m_wholeDb->chooseItemDatabase(options.itemDatabaseFile);
    m_problems->setItemSource(itemSource());
}

ItemSource frmMain::itemSource() const
{
    return {m_wholeDb->itemDatabase(), m_startOptions.encodingName};
}

void frmMain::connectButtons()
{
    connect(m_ui.btnSave, &QPushButton::clicked, this, &frmMain::btnSave_Click);
    connect(m_ui.btnReload, &QPushButton::clicked, this, &frmMain::btnReload_Click);
    connect(m_ui.btnAbout, &QPushButton::clicked, this, &frmMain::btnAbout_Click);
    connect(m_ui.btnQuit, &QPushButton::clicked, this, &frmMain::btnQuit_Click);
    connect(m_ui.btnModify, &QPushButton::clicked, this, &frmMain::btnModify_Click);
}

void frmMain::connectActions()
{
    const MainActions &a = m_actions;
    connect(a.open, &QAction::triggered, m_files, &MainFiles::open);
    // The menu's Save goes to MainFiles::save, while the Save button goes through btnSave_Click()
    // to saveCopy(): the two are different operations.
    connect(a.save, &QAction::triggered, m_files, &MainFiles::save);
    connect(a.saveAs, &QAction::triggered, m_files, &MainFiles::saveAs);
    connect(a.reload, &QAction::triggered, this, &frmMain::btnReload_Click);
    connect(a.reopenWithCodePage, &QAction::triggered, m_files, &MainFiles::reopenWithCodePage);
    connect(a.reopenInLayout, &QAction::triggered, m_files, &MainFiles::reopenInLayout);
    connect(a.quit, &QAction::triggered, this, &frmMain::btnQuit_Click);
    connect(a.newRow, &QAction::triggered, this, &frmMain::newMonster);
    connect(a.duplicateRow, &QAction::triggered, this, &frmMain::duplicateMonster);
    connect(a.deleteRows, &QAction::triggered, this, &frmMain::deleteMonsters);
    connect(a.modify, &QAction::triggered, this, &frmMain::btnModify_Click);
    connect(a.problems, &QAction::triggered, m_problems, &ProblemsLink::show);
    connect(a.find, &QAction::triggered, m_ui.searchBar, &SearchBar::focusKeyword);
    connect(a.findNext, &QAction::triggered, m_ui.searchBar, &SearchBar::findNext);
    connect(a.findPrevious, &QAction::triggered, m_ui.searchBar, &SearchBar::findPrevious);
    connect(a.about, &QAction::triggered, this, &frmMain::btnAbout_Click);
    // Filled whenever the menu is about to open, so files opened since the last time can appear in
    // it.
    connect(a.recent, &QMenu::aboutToShow, this, [this] {
        RecentFiles::fillMenu(m_actions.recent,
                              [this](const QString &file) { openFile(file, ConfigFile::FileOrigin::RecentFiles); });
    });

    connect(m_ui.lstMonster, &ListView::rowActivated, this, &frmMain::btnModify_Click);
    m_actions.addListMenu(m_ui.lstMonster);
}

bool frmMain::Form_Load()
{
    // The state is read, changed and put back, so that the fields not named here keep their
    // values.
    SearchState state = m_ui.searchBar->state();
    state.ResultCount = state.LastRow = 0;
    state.SearchMethod = SearchEngine::NoMethod;
    m_ui.searchBar->setState(state);
    m_mascot->imgPoring = 0;

    const ConfigFile::PathResult config = General::GetMonsterDatabasePath(ConfigFile::FileName);
    if (!config.ok) {
        DialogHooks::critical(this, Caption, config.error);
        return false;
    }
    if (!config.warning.isEmpty())
        DialogHooks::warning(this, Caption, config.warning);
    const QString path = m_startOptions.databaseFile.isEmpty() ? config.path : m_startOptions.databaseFile;
    const ConfigFile::FileOrigin origin = m_startOptions.databaseFile.isEmpty() ? ConfigFile::FileOrigin::Configuration
                                                                                : ConfigFile::FileOrigin::CommandLine;
    const ConfigFile::EncodingResult encoding = ConfigFile::encodingName(ConfigFile::FileName);
    if (!encoding.ok) {
        DialogHooks::critical(this, Caption, encoding.error);
        return false;
    }
    // The encoding and the layout must both be settled before load() below, which reads the file
    // with them.
    m_files->setStartEncoding(m_startOptions.encodingName.isEmpty() ? encoding.name : m_startOptions.encodingName);
    m_recovery->putRightSavesCutShort();
    m_layouts->readKnown();
    m_layouts->takeStartLayout(path, m_startOptions.layoutName);
    // A file still being read after a blink (a large one) is waited for with the window up,
    // its progress shown.
    if (m_document.isLoadingEarly(ShowWhileLoadingAfterMs)) {
        WindowState::restore(*this, *m_ui.lstMonster, QStringLiteral("mainWindow"));
        Twips::centreOnScreen(this);
        // Asked for before the load starts, so that the progress of that load is the one shown.
        m_work->showNextAtOnce();
        show();
    }
    if (!m_files->load(path, m_files->startEncoding(), origin))
        return false;
    if (m_ended) // told to end while loading: ask nothing more
        return true;
    // Recovered edits replace what the load has already shown, so the list and its counters are
    // brought up to date once more.
    if (m_recovery->offerRecoveredEdits([this](const QString &file) { return m_layouts->choice(file); }))
        showLoaded();
    // Done here also when the window was already restored and shown above, now that the list has
    // its rows and layout.
    WindowState::restore(*this, *m_ui.lstMonster, QStringLiteral("mainWindow"));
    m_ui.lstMonster->setFocus(Qt::OtherFocusReason);
    Twips::centreOnScreen(this);
    return true;
}

void frmMain::showMonsterCount()
{
    m_ui.lblMCount->setText(QString::number(m_document.rows().count()));
    // The label is resized to its new text, or a count that gains a digit, such as 999 to 1000,
    // could be cut off.
    m_ui.lblMCount->adjustSize();
}

void frmMain::showCounters()
{
    showMonsterCount();
    m_ui.lblSize->setText(tr("%1 bytes").arg(m_document.fileSize()));
    m_ui.lblSize->adjustSize();
}

void frmMain::showFileState()
{
    showCounters(); // a save changes the file's size
    m_ui.status->showFile(QFileInfo(m_document.mdbLoc()).absoluteFilePath(), CodePage::label(m_document.codec()),
                          m_document.lineEndStyle());
    m_ui.status->showModified(m_document.isModified());
}

void frmMain::btnReload_Click()
{
    m_files->reload();
}

void frmMain::btnQuit_Click()
{
    if (m_files->confirmDiscard())
        endProgram();
}

void frmMain::btnAbout_Click()
{
    frmAbout::showModal(this);
}

void frmMain::btnModify_Click()
{
    if (m_document.rows().count() == 0)
        return;
    // An editor made for another item database is made anew once it is closed.
    const ItemSource items = itemSource();
    // A visible editor is left alone, as the user may be working in it. Both the path and the
    // encoding are compared, because the same file read in another encoding gives other names.
    // Deleting it clears the QPointer, so the next test makes a new one.
    if (m_editor && !m_editor->isVisible()
        && (items.path != m_editorItems.path || items.encodingName != m_editorItems.encodingName))
        delete m_editor;
    if (!m_editor) {
        m_editor = new frmEditor(m_document);
        m_editor->setWindowIcon(appIcon());
        ItemButtons::attach(*m_editor, items);
        // The row is looked up when the editor asks, not now, so the answer stays right as rows
        // are added and saved.
        m_editor->setNamingAllowed([this](qsizetype row) { return m_wholeDb->isNewRow(row); });
        m_editorItems = items;
        m_files->setEditor(m_editor);
    }
    // Runs for a new editor and a reused one alike, which is how one window serves whichever row
    // is selected.
    m_editor->Modify(m_ui.lstMonster->selectedRow());
}

void frmMain::newMonster()
{
    m_document.newMonster();
    // Rows are numbered from 1 and the new one is last: with 5 monsters before, count() is now 6
    // and row 6 is selected. The selection must be set first, because btnModify_Click() edits the
    // selected row.
    m_ui.lstMonster->selectRow(m_document.rows().count());
    btnModify_Click();
}

void frmMain::duplicateMonster()
{
    // A value below 1 means that no row is selected.
    const qsizetype row = m_ui.lstMonster->selectedRow();
    if (row < 1)
        return;
    m_document.duplicateMonster(row);
    // The copy stands right below its original: duplicating row 3 selects row 4.
    m_ui.lstMonster->selectRow(row + 1);
}

void frmMain::deleteMonsters()
{
    const QList<qsizetype> rows = m_ui.lstMonster->selectedRows();
    // Also guards rows[0] below, whose first column is passed to the question.
    if (rows.isEmpty())
        return;
    if (MainQuestions::deleteMonsters(this, Caption, rows.size(), m_document.rows().cellText(rows[0], 0)))
        m_document.deleteMonsters(rows);
}

void frmMain::btnSave_Click()
{
    m_files->saveCopy();
}

// The list and its counters show the file just read, in its record layout. An editor of
// another layout has other boxes: the next Modify makes one of this.
void frmMain::showLoaded()
{
    m_layouts->show();
    if (m_editor && m_editor->recordLayout().headers() != m_document.recordLayout().headers())
        delete m_editor;
    showCounters();
}

// Told to end from outside (SIGTERM, logging out): nothing is asked, the unsaved edits are
// kept for the next start.
void frmMain::endFromOutside()
{
    // Requests can come more than once, for instance SIGTERM followed by the session's own; the
    // first one has already ended the program.
    if (m_ended)
        return;
    // Must come before endProgram(), which closes the window without asking about the edits.
    m_recovery->keepForNextStart();
    endProgram();
}

bool frmMain::openFile(const QString &path, ConfigFile::FileOrigin origin)
{
    return m_files->openFile(path, origin);
}

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    m_files->dragEnter(event);
}

void frmMain::dropEvent(QDropEvent *event)
{
    m_files->drop(event);
}

void frmMain::endProgram()
{
    // Set before close(), whose closeEvent() would otherwise ask about unsaved edits and call this
    // method again.
    m_ended = true;
    // Saved while the window is still open, so its size and place and the list's state are those
    // the user left.
    WindowState::save(*this, *m_ui.lstMonster, QStringLiteral("mainWindow"));
    delete m_editor;
    close();
    Q_EMIT programEnded();
    // Has no effect when the event loop is not running yet, as during Form_Load(); main() checks
    // hasEnded() for that case.
    QCoreApplication::exit(0);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // With m_ended set the decision has been made and the window just closes. From the close box
    // it is still false: the user is asked, and a refusal keeps the window open.
    if (!m_ended && !m_files->confirmDiscard()) {
        event->ignore();
        return;
    }
    event->accept();
    // The close() inside endProgram() cannot start a second round, since m_ended is true by then.
    if (!m_ended)
        endProgram();
}
