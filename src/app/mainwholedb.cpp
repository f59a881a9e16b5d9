/*
 * Compares the document with a snapshot of the file as loaded or saved, and runs filters, bulk
 * edits and file sorts over its rows. A new or saved file goes through followFile, which takes a
 * new snapshot and settles the item database; an edit goes through followEdit, which updates the
 * count at once and the marks a little later. Filters and bulk edits go through m_runWork, so they
 * may run on another thread. Filters and view sorts change what the proxy shows, while bulk edits
 * and file sorts change the document itself.
 */
#include "app/mainwholedb.h"

#include "app/recentchoices.h"
#include "app/statusline.h"
#include "config/configfile.h"
#include "document/monsterdocument.h"
#include "files/filename.h"
#include "item_db/frmitmbrowser.h"
#include "item_db/itemdbplace.h"
#include "list_view/listproxy.h"
#include "list_view/listview.h"
#include "rows/liststore.h"
#include "search/searchbar.h"
#include "whole_db/bulkedit.h"
#include "whole_db/frmbulkedit.h"
#include "whole_db/frmchanges.h"
#include "whole_db/frmfilter.h"
#include "whole_db/listchanges.h"
#include "whole_db/rowfilter.h"
#include "widgets/dialoghooks.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace {

// Finds the menu by its object name, so a menu already on the bar is extended and not doubled.
// With before null, insertMenu puts a new menu at the end.
QMenu *menuNamed(QMenuBar *bar, const char *name, const QString &title, QAction *before = nullptr)
{
    if (QMenu *menu = bar->findChild<QMenu *>(QLatin1StringView(name)))
        return menu;
    QMenu *menu = new QMenu(title, bar);
    menu->setObjectName(QLatin1StringView(name));
    bar->insertMenu(before, menu);
    return menu;
}

// The object name lets other code find the action with findChild. An empty key leaves it without a
// shortcut.
QAction *action(QObject *parent, const char *name, const QString &text, const QKeySequence &key = {})
{
    auto *made = new QAction(text, parent);
    made->setObjectName(QLatin1StringView(name));
    made->setShortcut(key);
    return made;
}

} // namespace

MainWholeDb::MainWholeDb(QWidget *window, const MainLayout &ui, MonsterDocument &document)
    : QObject(window)
    , m_window(window)
    , m_ui(ui)
    , m_document(document)
    , m_loaded(document.rows().columnCount())
{
    // The labels must exist before followFile runs at the end of this constructor, since it writes
    // to both.
    m_lblFilterCount = new QLabel(window);
    m_lblFilterCount->setObjectName(QStringLiteral("lblFilterCount"));
    m_lblItemDatabase = new QLabel(window);
    m_lblItemDatabase->setObjectName(QStringLiteral("lblItemDatabase"));
    m_ui.status->addWidget(m_lblFilterCount);
    m_ui.status->addPermanentWidget(m_lblItemDatabase);
    addActions();
    addShowOnlyMatches();
    m_marksLater.setSingleShot(true);
    // An interval of 0 fires once control is back in the event loop, and each start() begins the
    // wait again. A run of 500 edits made in one go thus compares the lists once, not 500 times.
    m_marksLater.setInterval(0);
    connect(&m_marksLater, &QTimer::timeout, this, &MainWholeDb::refreshMarks);
    connect(&document, &MonsterDocument::fileChanged, this, &MainWholeDb::followFile);
    connect(&document.rows(), &ListStore::edited, this, &MainWholeDb::followEdit);
    connect(m_ui.lstMonster, &ListView::fileSortRequested, this, &MainWholeDb::sortFile);
    // No signal comes for the document as it stands now, so its snapshot, item database and counts
    // are set up by hand.
    followFile();
}

MainWholeDb::~MainWholeDb() = default;

void MainWholeDb::addActions()
{
    QMenuBar *bar = m_ui.menuBar;
    QMenu *file = menuNamed(bar, "menuFile", tr("&File"));
    QMenu *edit = menuNamed(bar, "menuEdit", tr("&Edit"));
    QMenu *search = menuNamed(bar, "menuSearch", tr("&Search"));
    QMenu *help = menuNamed(bar, "menuHelp", tr("&Help"));
    // Help is fetched first, because a newly made View menu is inserted in front of it.
    QMenu *view = menuNamed(bar, "menuView", tr("&View"), help->menuAction());

    QAction *openItems = action(file, "actionOpenItemDatabase", tr("Open &Item Database..."));
    QAction *save = file->findChild<QAction *>(QStringLiteral("actionSave"));
    // Goes before Save; without a Save action the null pointer makes insertAction append it.
    file->insertAction(save ? save : nullptr, openItems);
    connect(openItems, &QAction::triggered, this, &MainWholeDb::openItemDatabase);

    // Copy and paste act on the list only, as Insert and Delete do: elsewhere Ctrl+C and
    // Ctrl+V belong to the box being typed in.
    edit->addSeparator();
    // The key after the tab is text for the menu to show. The action itself has no shortcut;
    // onList below adds the working one.
    QAction *copy = action(edit, "actionCopyRows", tr("&Copy Monsters") + QStringLiteral("\tCtrl+C"));
    QAction *paste = action(edit, "actionPasteRows", tr("&Paste Monsters") + QStringLiteral("\tCtrl+V"));
    QAction *bulk = action(edit, "actionEditRows", tr("Edit a Field of &Many Monsters..."));
    QAction *sortFile = action(edit, "actionSortFile", tr("Sort the &File by This Column"));
    edit->addActions({copy, paste, bulk});
    edit->addSeparator();
    edit->addAction(sortFile);
    connect(copy, &QAction::triggered, this, &MainWholeDb::copyRows);
    connect(paste, &QAction::triggered, this, &MainWholeDb::pasteRows);
    connect(bulk, &QAction::triggered, this, &MainWholeDb::editRows);
    connect(sortFile, &QAction::triggered, this, &MainWholeDb::sortFileByThisColumn);
    const auto onList = [this](QAction *target, const char *name, const QKeySequence &key) {
        auto *key_ = action(m_ui.lstMonster, name, target->text(), key);
        // The key works while the list or a child of it has the focus, and then triggers the
        // menu's action, so both ways run the same slot.
        key_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(key_, &QAction::triggered, target, &QAction::trigger);
        m_ui.lstMonster->addAction(key_);
    };
    onList(copy, "keyCopyRows", QKeySequence::Copy);
    onList(paste, "keyPasteRows", QKeySequence::Paste);

    search->addSeparator();
    QAction *filter = action(search, "actionFilter", tr("F&ilter..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    search->addAction(filter);
    connect(filter, &QAction::triggered, this, &MainWholeDb::showFilter);

    QAction *changes = action(view, "actionChanges", tr("&Changes"));
    view->addAction(changes);
    connect(changes, &QAction::triggered, this, &MainWholeDb::showChanges);
    // The menus' keys work while the window is active, whatever has the focus.
    for (QAction *a : {openItems, bulk, sortFile, filter, changes})
        m_window->addAction(a);
}

// "Show only matches" on the search frame's title line, before "Match case": the list
// shows only the last search's matches.
void MainWholeDb::addShowOnlyMatches()
{
    QGroupBox *frame = m_ui.Frame1;
    m_chkShowOnlyMatches = new QCheckBox(tr("Show only matches"), frame);
    m_chkShowOnlyMatches->setObjectName(QStringLiteral("chkShowOnlyMatches"));
    // The box lies over the frame's title line, which would otherwise show through it.
    m_chkShowOnlyMatches->setAutoFillBackground(true);
    m_chkShowOnlyMatches->adjustSize();
    const QWidget *matchCase = frame->findChild<QCheckBox *>(QStringLiteral("chkMatchCase"));
    // Leaves 4 pixels before "Match case". With that box at x 300 and this one 120 wide, right is
    // 296 and this box is moved to x 176. Without "Match case" it ends at the frame's right edge.
    const int right = matchCase ? matchCase->geometry().left() - 4 : frame->width();
    m_chkShowOnlyMatches->resize(m_chkShowOnlyMatches->width(),
                                 matchCase ? matchCase->height() : m_chkShowOnlyMatches->height());
    m_chkShowOnlyMatches->move(right - m_chkShowOnlyMatches->width(), 0);
    connect(m_chkShowOnlyMatches, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            searchFilterIfAsked();
        else
            showAll();
    });
    // Slots run in the order they were connected, so this one sees the search state as left by
    // those connected to the button earlier.
    if (auto *searchButton = frame->findChild<QPushButton *>(QStringLiteral("btnSearch")))
        connect(searchButton, &QPushButton::clicked, this, &MainWholeDb::searchFilterIfAsked);
}

void MainWholeDb::searchFilterIfAsked()
{
    const SearchState &state = m_ui.searchBar->state();
    // Without a search made yet there is nothing to match by, so ticking the box leaves the list
    // as it is.
    if (!m_chkShowOnlyMatches->isChecked() || state.SearchMethod == SearchEngine::NoMethod)
        return;
    const auto *keyword = m_ui.Frame1->findChild<QLineEdit *>(QStringLiteral("txtKeyword"));
    applyFilter(FilterCondition::bySearch(state.SearchMethod, keyword ? keyword->text() : QString(),
                                          m_ui.searchBar->caseSensitivity()));
}

// A new file, or the open file saved: what it holds now is what changes are told against.
void MainWholeDb::followFile()
{
    // The snapshot comes first: the marks that followEdit asks for are worked out against it.
    m_loaded.take(m_document.rows());
    const QString beside = ItemDbPlace::besideMonsterFile(m_document.mdbLoc());
    // A chosen item database wins over the one beside the file. When both are empty,
    // m_itemDatabase stays empty, which stands for the configuration's.
    m_itemDatabase = !m_chosenItemDatabase.isEmpty() ? m_chosenItemDatabase : beside;
    showItemDatabase();
    Q_EMIT itemDatabaseChanged(m_itemDatabase);
    // What is remembered is the choice, not the path in use: a database found beside the file is
    // looked for again at the next opening.
    RecentChoices::remember(m_document.mdbLoc(), {m_chosenItemDatabase, m_document.encodingName()});
    followEdit();
}

// The count is cheap and is shown at once; comparing the whole list is put off to the timer.
void MainWholeDb::followEdit()
{
    showFilterCount();
    m_marksLater.start();
}

void MainWholeDb::refreshMarks()
{
    const std::vector<ListChanges::Mark> marks = ListChanges::marks(m_loaded.rows(), m_document.rows());
    std::vector<quint8> shown(marks.size());
    // The proxy takes plain bytes, so each mark is converted in its place and the order stays the
    // same.
    std::transform(marks.begin(), marks.end(), shown.begin(), [](ListChanges::Mark mark) { return quint8(mark); });
    m_ui.lstMonster->proxy().setMarks(std::move(shown));
    // The comparison for the Changes window is skipped while it is hidden; showChanges makes a new
    // one when it is opened.
    if (m_changes && m_changes->isVisible())
        m_changes->showChanges(ListChanges::between(m_loaded.rows(), m_document.rows()), fieldNames());
}

void MainWholeDb::showItemDatabase()
{
    // The item database's file name alone is short enough to stand beside the monster file's
    // path; the tooltip says what it is and names the whole path.
    if (m_itemDatabase.isEmpty()) {
        // Only read: a configuration not written yet is not written for a label.
        const bool hasConfig = QFileInfo::exists(ConfigFile::filePath(ConfigFile::FileName));
        const QString configured = hasConfig ? frmItmBrowser::itemDatabase({}).path : QString();
        m_lblItemDatabase->setText(configured.isEmpty() ? tr("no item database")
                                                        : FileName::shown(QFileInfo(configured).fileName()));
        m_lblItemDatabase->setToolTip(tr("Item database from the configuration: %1").arg(FileName::shown(configured)));
    } else {
        m_lblItemDatabase->setText(FileName::shown(QFileInfo(m_itemDatabase).fileName()));
        m_lblItemDatabase->setToolTip(tr("Item database: %1").arg(FileName::shown(m_itemDatabase)));
    }
}

// An empty path gives the choice up and goes back to the database beside the monster file. Paths
// are kept absolute, so a later change of the working folder does not alter their meaning.
void MainWholeDb::chooseItemDatabase(const QString &path)
{
    m_chosenItemDatabase = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_itemDatabase =
        m_chosenItemDatabase.isEmpty() ? ItemDbPlace::besideMonsterFile(m_document.mdbLoc()) : m_chosenItemDatabase;
    showItemDatabase();
    Q_EMIT itemDatabaseChanged(m_itemDatabase);
    // A list without a file has no path to remember the choice under.
    if (!m_document.mdbLoc().isEmpty())
        RecentChoices::remember(m_document.mdbLoc(), {m_chosenItemDatabase, m_document.encodingName()});
}

bool MainWholeDb::openWithChoices(const QString &monsterFile, bool fromRecent,
                                  const std::function<bool(const QString &)> &load)
{
    // Both are made absolute, so a relative and a full path to one file count as the same.
    const bool sameFile =
        QFileInfo(monsterFile).absoluteFilePath() == QFileInfo(m_document.mdbLoc()).absoluteFilePath();
    RecentChoices::Choices kept = fromRecent ? RecentChoices::of(monsterFile) : RecentChoices::Choices{};
    if (!fromRecent && sameFile)
        kept.itemDatabase = m_chosenItemDatabase;
    const QString before = m_chosenItemDatabase;
    // Set before load, because followFile reads it when the document reports the new file. If load
    // fails, the old choice is put back below.
    m_chosenItemDatabase = kept.itemDatabase;
    if (load(kept.codePage))
        return true;
    m_chosenItemDatabase = before;
    return false;
}

void MainWholeDb::openItemDatabase()
{
    // The dialog starts at the database in use, or else in the monster file's folder.
    const QString start = m_itemDatabase.isEmpty() ? QFileInfo(m_document.mdbLoc()).absolutePath() : m_itemDatabase;
    const QString path = DialogHooks::getOpenFileName(m_window, tr("Open Item Database"), start,
                                                      tr("Item databases (*.txt);;All files (*)"));
    if (!path.isEmpty())
        chooseItemDatabase(path);
}

bool MainWholeDb::isNewRow(qsizetype row) const
{
    // Rows count from 1 to count(), both included. A row outside that range is not new, and its
    // text is not asked for.
    return row >= 1 && row <= m_document.rows().count() && !m_loaded.hasId(m_document.rows().text(row));
}

QStringList MainWholeDb::fieldNames() const
{
    // Read from the view's headers at each call, so the names follow the columns now shown.
    QStringList names;
    const QAbstractItemModel *model = m_ui.lstMonster->model();
    for (int k = 0; k < model->columnCount(); ++k)
        names.append(model->headerData(k, Qt::Horizontal).toString());
    return names;
}

void MainWholeDb::showFilter()
{
    // The window is made at first use and kept. Its fields are set at every showing, since the
    // record layout may have changed in between.
    if (!m_filter) {
        m_filter = new frmFilter(m_window);
        connect(m_filter, &frmFilter::filterRequested, this, &MainWholeDb::applyFilter);
        connect(m_filter, &frmFilter::showAllRequested, this, &MainWholeDb::showAll);
    }
    m_filter->setFields(fieldNames(), dropFields(m_document.recordLayout()));
    m_filter->show();
    m_filter->raise();
    m_filter->activateWindow();
    showFilterCount();
}

// A filter over a large list runs as long work; a cancelled one leaves the view as it was.
void MainWholeDb::applyFilter(const FilterCondition &condition)
{
    const ListStore &rows = m_document.rows();
    // The lambda may refer to condition and rows because run hands back the finished result before
    // they go out of scope. An empty optional means cancelled, whereas an empty vector is a filter
    // that matched nothing.
    std::optional<std::vector<qsizetype>> matches = Work::run<std::optional<std::vector<qsizetype>>>(
        m_runWork, tr("Filtering"), true, [&](Progress &progress) { return matchingRows(condition, rows, progress); });
    if (!matches)
        return;
    m_ui.lstMonster->proxy().setFilter(std::move(*matches));
    showFilterCount();
}

void MainWholeDb::showAll()
{
    // Unticking sends toggled, which calls this method again with the box clear, so the nesting
    // ends there. The code below then runs a second time and changes nothing more.
    if (m_chkShowOnlyMatches->isChecked())
        m_chkShowOnlyMatches->setChecked(false); // shows all by its own signal
    m_ui.lstMonster->proxy().clearFilter();
    showFilterCount();
}

void MainWholeDb::showFilterCount()
{
    const ListProxy &proxy = m_ui.lstMonster->proxy();
    const qsizetype all = m_document.rows().count();
    m_lblFilterCount->setText(proxy.isFiltered() ? filterCountText(proxy.shownCount(), all) : QString());
    m_lblFilterCount->setVisible(proxy.isFiltered());
    // Without a filter the Filter window is told that all rows are shown, as in 200 of 200.
    if (m_filter)
        m_filter->showCount(proxy.isFiltered() ? proxy.shownCount() : all, all);
}

// Many selected rows, or else every row the list shows.
std::vector<qsizetype> MainWholeDb::rowsToEdit() const
{
    const QList<qsizetype> selected = m_ui.lstMonster->selectedRows();
    // One selected row is just the current one and does not count as a choice: with 1 selected and
    // 200 shown, 200 rows are returned; with 3 selected, those 3.
    if (selected.size() > 1)
        return {selected.begin(), selected.end()};
    const ListProxy &proxy = m_ui.lstMonster->proxy();
    std::vector<qsizetype> rows;
    rows.reserve(size_t(proxy.shownCount()));
    for (qsizetype row = 1; row <= proxy.shownCount(); ++row)
        rows.push_back(proxy.listRow(row));
    // A sorted view gives the list's rows in its own order. Shown rows that stand for list rows 7,
    // 2 and 5 come back as 2, 5, 7.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void MainWholeDb::editRows()
{
    const std::vector<qsizetype> rows = rowsToEdit();
    if (rows.empty())
        return;
    QStringList names = fieldNames();
    names.removeFirst(); // IDs stay unique: no change of many at once
    auto *dialog = new frmBulkEdit(names, qsizetype(rows.size()), m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so rows is captured by value. The rows are those chosen when the
    // dialog opened, whatever is selected or filtered by the time it is accepted.
    connect(dialog, &QDialog::accepted, this, [this, dialog, rows] {
        BulkChange change = dialog->change();
        // The names given to the dialog lack the ID, so its column 0 is the list's column 1.
        change.column += 1;
        applyBulkChange(rows, change, dialog->fieldName());
    });
    dialog->open();
}

// The new rows are made on the worker thread apart from the list, which the window goes on
// painting; they join it here, with the one edit that holds them. A cancel changes nothing.
void MainWholeDb::applyBulkChange(const std::vector<qsizetype> &rows, const BulkChange &change,
                                  const QString &fieldName)
{
    ListStore &list = m_document.rows();
    // Must be paired with endDetachedRows on every way out, so the returns come after that call.
    list.beginDetachedRows();
    BulkResult result =
        Work::run<BulkResult>(m_runWork, tr("Editing %1").arg(fieldName), true,
                              [&](Progress &progress) { return bulkEdit(list, rows, change, fieldName, &progress); });
    // The new rows are kept on full success; after an error or a cancel they are dropped, and no
    // edit reaches the history.
    list.endDetachedRows(result.ok() && !result.cancelled);
    if (result.cancelled)
        return;
    if (!result.ok()) {
        DialogHooks::critical(m_window, m_window->windowTitle(), result.error);
        return;
    }
    // The whole change is one step in the history, so one undo takes it back for all its rows.
    m_document.history().push(std::move(result.edit),
                              tr("Edit %1 of %n Monsters", nullptr, int(result.changedRows)).arg(fieldName));
    QString told = tr("%n monsters changed.", nullptr, int(result.changedRows));
    if (result.skippedCells > 0)
        told += QLatin1Char(' ')
            + tr("%n cells held no number and were left as they were.", nullptr, int(result.skippedCells));
    m_ui.status->showMessage(told);
}

void MainWholeDb::showChanges()
{
    if (!m_changes) {
        m_changes = new frmChanges(m_window);
        connect(m_changes, &frmChanges::rowChosen, m_ui.lstMonster, &ListView::selectRow);
    }
    // Compared anew at each opening, because refreshMarks leaves a hidden window out of date.
    m_changes->showChanges(ListChanges::between(m_loaded.rows(), m_document.rows()), fieldNames());
    m_changes->show();
    m_changes->raise();
}

// The column the view is sorted by, else the column of the current cell.
int MainWholeDb::thisColumn() const
{
    const ListProxy &proxy = m_ui.lstMonster->proxy();
    if (proxy.sortColumn() >= 0)
        return proxy.sortColumn();
    // Without a current cell the index's column is -1, which becomes column 0.
    return qMax(0, m_ui.lstMonster->currentIndex().column());
}

void MainWholeDb::sortFileByThisColumn()
{
    const ListProxy &proxy = m_ui.lstMonster->proxy();
    // The column and order are read before sortFile clears the view's sort, or they would be lost.
    // An unsorted view gives ascending order.
    sortFile(thisColumn(), proxy.sortColumn() >= 0 ? proxy.sortOrder() : Qt::AscendingOrder);
}

// The file's rows in the new order; the view shows the file's order again, now sorted.
void MainWholeDb::sortFile(int column, Qt::SortOrder order)
{
    // Column -1 takes the view's own sort away, which would otherwise hide the file's new order.
    m_ui.lstMonster->sortView(-1, Qt::AscendingOrder);
    m_document.sortMonsters(column, order);
}
