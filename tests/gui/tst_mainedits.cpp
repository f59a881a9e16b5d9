/*
 * Works the main window as a user would, with menus, keys, buttons and the mouse, on lists built
 * in memory, and checks the outcome in the document, the list view, the editor and the saved file.
 * Each test starts a window of its own through the fixture, acts on it and reads the result back.
 * The fixture also answers message boxes: a test sets answer before the action that asks, and
 * reads messages afterwards. Two ways of counting meet here: document rows and the editor's Index
 * start at 1, model rows and columns at 0.
 */
#include "app/frmmain.h"
#include "editor/frmeditor.h"
#include "list_view/listview.h"
#include "search/searchbar.h"
#include "support/controls.h"
#include "support/mainwindowfixture.h"
#include "support/usersettings.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QtTest>

// The main window as a table editor: it grows, shows the row the program selects, keeps
// ID and Name in place, adds, duplicates, deletes and sorts monsters, and undoes all of it.
class tst_MainEdits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, and the two below around each test and each
    // data row.
    void initTestCase();
    void init();
    void cleanup();

    void growsFromLayoutSize();
    void sizesRemembered();
    void foundRowInView();
    void frozenColumns();
    void columnsShownAndHidden();
    void rowEdits_data();
    void rowEdits();
    void deleteAsksWithCount();
    void countShownWhole();
    void searchStateFollowsRows_data();
    void searchStateFollowsRows();
    void editorFollowsItsRow();
    void editorShowsUndoneRow();
    void editorOnDeletedRow();
    void sortByColumn_data();
    void sortByColumn();
    void enterAndDoubleClickModify();

private:
    std::unique_ptr<frmMain> startOnRows(int rows);
    MainWindowFixture m_fixture;
};

namespace {

// Six fields in columns 0 to 5: ID, name, J, level, 2 and 3. The tests lean on these values: LV,
// in column 3, is 1 unless given, and HP, in column 4, starts as 2. An ID of 1003 with the name C
// gives 1003,C,J,1,2,3 and a line end.
QByteArray record(int id, const QByteArray &name, const QByteArray &level = "1")
{
    return QByteArray::number(id) + ',' + name + ",J," + level + ",2,3\n";
}

// The IDs in list order, copied out so that they can be compared after the rows have changed.
QByteArrayList ids(const ListStore &list)
{
    QByteArrayList result;
    for (qsizetype row = 1; row <= list.count(); ++row)
        result.append(list.text(row).toByteArray());
    return result;
}

ListView *listOf(const frmMain &window)
{
    return child<ListView>(&window, "lstMonster");
}

QAction *action(const QObject &window, const char *name)
{
    return child<QAction>(&window, name);
}

// Whether the row shows in the list's viewport, whole.
bool rowInView(const ListView &list, qsizetype row)
{
    // Column 0 may be scrolled off sideways, so only the height counts: the strip tested is one
    // pixel wide at x = 0, with the top and the height of the row. A row cut off at the upper or
    // lower edge does not pass.
    const QRect rect = list.visualRect(list.model()->index(int(row - 1), 0));
    return rect.isValid() && list.viewport()->rect().contains(QRect(0, rect.top(), 1, rect.height()));
}

} // namespace

void tst_MainEdits::initTestCase()
{
    // Has to come before the first window, because a window that quits stores its size and column
    // widths for the next one to read.
    isolateUserSettings();
}

void tst_MainEdits::init()
{
    m_fixture.setUp();
}

void tst_MainEdits::cleanup()
{
    m_fixture.tearDown();
}

std::unique_ptr<frmMain> tst_MainEdits::startOnRows(int rows)
{
    // Row n gets the ID 1000 + n. Rows whose number ends in 7 are named PORING_n, the others
    // MOB_n: 30 rows give a search matches at 7, 17 and 27, while 5 rows give none.
    QByteArray data;
    for (int row = 1; row <= rows; ++row)
        data +=
            record(1000 + row, row % 10 == 7 ? "PORING_" + QByteArray::number(row) : "MOB_" + QByteArray::number(row));
    return m_fixture.startOn(data);
}

// The layout's size is the smallest; the list takes the room, what is under it keeps to
// the bottom, what is right of it to the right.
void tst_MainEdits::growsFromLayoutSize()
{
    auto window = startOnRows(5);
    QVERIFY(window);
    const QSize designed = window->size();
    QCOMPARE(window->minimumSize(), designed);
    // Reads the geometry anew at each call, so the same name gives the old place before the resize
    // and the new one after it.
    const auto place = [&window](const char *name) { return child<QWidget>(window.get(), name)->geometry(); };
    const QRect list = place("lstMonster");
    const QRect quit = place("btnQuit");
    const QRect save = place("btnSave");
    const QRect box = place("txtMonsterName");
    const QRect modify = place("btnModify");
    const QRect frame = place("Frame1");
    window->resize(designed + QSize(300, 200));
    // Lets pending resize and layout events through before the geometries are read.
    QCoreApplication::processEvents();
    QCOMPARE(place("lstMonster"), list.adjusted(0, 0, 300, 200));
    QCOMPARE(place("btnQuit"), quit.translated(300, 200));
    QCOMPARE(place("btnSave"), save.translated(0, 200));
    QCOMPARE(place("txtMonsterName"), box.translated(0, 200));
    QCOMPARE(place("btnModify"), modify.translated(300, 0));
    QCOMPARE(place("Frame1"), frame);
    // QRect::bottom() is top + height - 1, so a bar that touches the window's lower edge ends at
    // height() - 1.
    QCOMPARE(place("statusBar").bottom(), window->height() - 1);
}

void tst_MainEdits::sizesRemembered()
{
    auto window = startOnRows(3);
    QVERIFY(window);
    const QSize bigger = window->size() + QSize(120, 80);
    window->resize(bigger);
    listOf(*window)->setColumnWidth(3, 33);
    // Quitting has to store the sizes by itself: the first window object lives until the end of
    // the test, so nothing left to its destructor could reach the second window.
    QTest::mouseClick(child<QPushButton>(window.get(), "btnQuit"), Qt::LeftButton);
    QVERIFY(window->hasEnded());

    auto again = startOnRows(3);
    QVERIFY(again);
    QCOMPARE(again->size(), bigger);
    QCOMPARE(listOf(*again)->columnWidth(3), 33);
}

// Every row the program selects shows: the found row, each step, a row added at the end.
void tst_MainEdits::foundRowInView()
{
    auto window = startOnRows(400);
    QVERIFY(window);
    ListView *list = listOf(*window);
    // Shows that the list is too long for the viewport; without that, the checks below would hold
    // with no scrolling at all.
    QVERIFY(!rowInView(*list, 397));
    child<QComboBox>(window.get(), "cmbMethod")->setCurrentIndex(1);
    child<QLineEdit>(window.get(), "txtKeyword")->setText(QStringLiteral("PORING_3"));
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnSearch")->isEnabled());
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSearch"), Qt::LeftButton);
    // PORING_37, then 307, 317 ... 397.
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), 37);
    QVERIFY(rowInView(*list, 37));
    for (qsizetype row : {307, 317, 327}) {
        QTest::mouseClick(child<QPushButton>(window.get(), "btnNext"), Qt::LeftButton);
        QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), row);
        QVERIFY2(rowInView(*list, row), qPrintable(QString::number(row)));
    }
    QTest::mouseClick(child<QPushButton>(window.get(), "btnPrev"), Qt::LeftButton);
    QVERIFY(rowInView(*list, 317));
    // Row 317 is still the match shown but is now out of view, so the step back to 307 has to
    // scroll the list again.
    list->scrollToTop();
    QTest::mouseClick(child<QPushButton>(window.get(), "btnPrev"), Qt::LeftButton);
    QVERIFY(rowInView(*list, 307));
    // The new monster becomes row 401 and is opened in the editor; the list has to have moved to
    // it by the time the editor is closed.
    action(*window, "actionNew")->trigger();
    window->editor()->close();
    QVERIFY(rowInView(*list, 401));
}

// ID and Name stay in place when the list scrolls sideways: drawn again over its left edge.
void tst_MainEdits::frozenColumns()
{
    auto window = startOnRows(30);
    QVERIFY(window);
    ListView *list = listOf(*window);
    auto *frozen = child<QWidget>(list, "frozenColumns");
    QVERIFY(frozen->isVisible());
    QCOMPARE(frozen->focusPolicy(), Qt::NoFocus);
    QCOMPARE(frozen->width(), list->columnWidth(0) + list->columnWidth(1));
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // In the list's own coordinates the strip begins just inside the frame, however far the list
    // is scrolled.
    QCOMPARE(frozen->x(), list->frameWidth());
    // A click on the frozen part selects the row beneath it.
    const QPoint at(5, list->viewport()->height() / 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // The model's row counts from 0 and selectedRow() from 1, hence the + 1. The two agree because
    // the list is neither sorted nor filtered here.
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), list->indexAt(at).row() + 1);
    // The strip has to follow a column that is resized later, not just take its width once.
    list->setColumnWidth(1, 150);
    QCOMPARE(frozen->width(), list->columnWidth(0) + 150);
}

void tst_MainEdits::columnsShownAndHidden()
{
    auto window = startOnRows(3);
    QVERIFY(window);
    ListView *list = listOf(*window);
    // The menu made for one column has entries for others too: this one, made for column 4, also
    // switches column 1 below.
    const std::unique_ptr<QMenu> menu = list->headerMenu(4);
    QAction *hp = child<QAction>(menu.get(), "actionColumn4");
    QCOMPARE(hp->text(), QStringLiteral("HP"));
    QVERIFY(hp->isChecked());
    // The entry is checked while its column shows, so triggering it hides the column.
    hp->trigger();
    QVERIFY(list->isColumnHidden(4));
    child<QAction>(menu.get(), "actionColumn1")->trigger(); // Name, a frozen column
    QVERIFY(list->isColumnHidden(1));
    // With Name hidden, the strip shrinks to the ID column alone.
    QCOMPARE(child<QWidget>(list, "frozenColumns")->width(), list->columnWidth(0));
    // A new menu, made after the column was hidden; a hidden column can still be asked for one.
    // The temporary menu lives until the end of the statement, long enough for trigger().
    list->headerMenu(1)->findChild<QAction *>(QStringLiteral("actionColumn1"))->trigger();
    QVERIFY(!list->isColumnHidden(1));
}

void tst_MainEdits::rowEdits_data()
{
    // A kind, a space and what to use: after "key" a key sequence, after "menu" the object name of
    // an action.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArrayList>("after");
    // The row that has to be selected at the end, counted from 1.
    QTest::addColumn<qsizetype>("selected");
    // Rows 1003, 1001, 1002 with row 2 (1001) selected.
    QTest::newRow("Insert duplicates below, one ID above the largest")
        << "key Insert" << QByteArrayList{"1003", "1001", "1004", "1002"} << qsizetype(3);
    QTest::newRow("the list's menu duplicates")
        << "menu actionDuplicate" << QByteArrayList{"1003", "1001", "1004", "1002"} << qsizetype(3);
    // The new ID is the largest one, 1003, plus one, although 1002 is last in the file.
    QTest::newRow("Ctrl+N adds an empty monster after the last")
        << "key Ctrl+N" << QByteArrayList{"1003", "1001", "1002", "1004"} << qsizetype(4);
    // The row that moves up into the gap is selected: 1002, which becomes row 2.
    QTest::newRow("Delete, after the question") << "key Delete" << QByteArrayList{"1003", "1002"} << qsizetype(2);
    QTest::newRow("the list's menu deletes") << "menu actionDelete" << QByteArrayList{"1003", "1002"} << qsizetype(2);
}

// Every way to add, copy and delete a row, its counter, and its undo and redo.
void tst_MainEdits::rowEdits()
{
    QFETCH(QString, how);
    QFETCH(QByteArrayList, after);
    QFETCH(qsizetype, selected);
    // The IDs are out of order and comment lines stand among the records, so an ID taken from the
    // last row, or a comment lost or moved, would show.
    const QByteArray file = "//head\n" + record(1003, "C") + "//before 1001\n" + record(1001, "A") + record(1002, "B");
    auto window = m_fixture.startOn(file);
    QVERIFY(window);
    ListView *list = listOf(*window);
    MainWindowFixture::monsterList(*window).selectRow(2);
    list->setFocus();
    // Set before the edit, because the question is asked and answered while the key or the action
    // is still being handled.
    m_fixture.answer = QMessageBox::Yes;
    // Everything after the first space: "key Ctrl+N" gives "Ctrl+N".
    const QString what = how.section(QLatin1Char(' '), 1);
    if (how.startsWith(QLatin1String("key"))) {
        QTest::keySequence(list, QKeySequence(what));
    } else {
        QMenu *menu = child<QMenu>(window.get(), "listMenu");
        QAction *item = action(*window, qPrintable(what));
        // The action is looked up in the whole window and would trigger from there, so its place
        // in the list's menu is checked separately.
        QVERIFY(menu->actions().contains(item));
        item->trigger();
    }
    // An edit that opens no editor may leave this null. One that is open is closed before the rows
    // are compared.
    if (frmEditor *editor = window->editor())
        editor->close();
    QCOMPARE(ids(window->document().rows()), after);
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), selected);
    QCOMPARE(child<QLabel>(window.get(), "lblMCount")->text(), QString::number(after.size()));
    QVERIFY(window->document().isModified());
    if (after.size() > 3) {
        // A new row has the full record, empty but for its ID, or the copied fields.
        const qsizetype added = after.indexOf("1004") + 1;
        // The ID is not counted as a sub-item: a copy of a six-field record has 5, a new monster
        // 54.
        QCOMPARE(window->document().rows().subItemCount(added), how.contains(QLatin1String("Ctrl+N")) ? 54 : 5);
    }

    // One undo takes back the whole edit. That leads to the state the file was loaded in, so the
    // document counts as unmodified again.
    action(*window, "actionUndo")->trigger();
    QCOMPARE(ids(window->document().rows()), (QByteArrayList{"1003", "1001", "1002"}));
    QVERIFY(!window->document().isModified());
    QCOMPARE(child<QLabel>(window.get(), "lblMCount")->text(), QStringLiteral("3"));
    action(*window, "actionRedo")->trigger();
    QCOMPARE(ids(window->document().rows()), after);
    action(*window, "actionUndo")->trigger();
    // Undone, the file is written back byte for byte, the comments where they were.
    action(*window, "actionSave")->trigger();
    QFile saved(window->document().mdbLoc());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), file);
}

void tst_MainEdits::deleteAsksWithCount()
{
    auto window = startOnRows(10);
    QVERIFY(window);
    ListView *list = listOf(*window);
    // Model rows 2 to 5 are document rows 3 to 6, the IDs 1003 to 1006. The Rows flag widens the
    // range in column 0 to whole rows.
    list->selectionModel()->select(QItemSelection(list->model()->index(2, 0), list->model()->index(5, 0)),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // No comes first: it has to leave the rows and the selection alone, so that the second try,
    // answered Yes, deletes the same four.
    m_fixture.answer = QMessageBox::No;
    action(*window, "actionDelete")->trigger();
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY2(m_fixture.messages[0].text.contains(QLatin1String("4 monsters")), qPrintable(m_fixture.messages[0].text));
    QCOMPARE(window->document().rows().count(), 10);
    QVERIFY(!window->document().isModified());
    m_fixture.answer = QMessageBox::Yes;
    action(*window, "actionDelete")->trigger();
    QCOMPARE(ids(window->document().rows()), (QByteArrayList{"1001", "1002", "1007", "1008", "1009", "1010"}));
    // The four rows went as one step, so a single undo brings them all back.
    action(*window, "actionUndo")->trigger();
    QCOMPARE(window->document().rows().count(), 10);
}

// The monster count grows a digit with the tenth row and still shows whole.
void tst_MainEdits::countShownWhole()
{
    auto window = startOnRows(9);
    QVERIFY(window);
    MainWindowFixture::monsterList(*window).selectRow(1);
    action(*window, "actionDuplicate")->trigger();
    auto *count = child<QLabel>(window.get(), "lblMCount");
    QCOMPARE(count->text(), QStringLiteral("10"));
    // Measured in the label's own font, so the check does not depend on which font the platform
    // picks.
    QVERIFY(count->width() >= count->fontMetrics().horizontalAdvance(count->text()));
}

void tst_MainEdits::searchStateFollowsRows_data()
{
    // The row deleted; 0 for a sort by ID, descending; -1 for an Okay that renames PORING_17;
    // -2 for a copy of row 1.
    QTest::addColumn<int>("deleted");
    // This column and the three after it hold what the search bar's state should say, with rows
    // counted from 1. A currentRow of 0 means that no match is shown.
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<qsizetype>("firstRow");
    QTest::addColumn<qsizetype>("currentRow");
    QTest::addColumn<qsizetype>("lastRow");
    QTest::addColumn<QString>("stepped"); // the name an arrow steps to; empty when both are off
    // PORING_7, _17 and _27 match; the search shows row 7.
    QTest::newRow("a row above the matches deleted")
        << 1 << qsizetype(3) << qsizetype(6) << qsizetype(6) << qsizetype(26) << QStringLiteral("PORING_17");
    // Turning 30 rows round sends row n to 31 - n, so 27, 17 and 7 come to 4, 14 and 24. PORING_7,
    // the match shown, is now the last one, and the step left is the one back, to PORING_17.
    QTest::newRow("sorted: the first match is now the last")
        << 0 << qsizetype(3) << qsizetype(4) << qsizetype(24) << qsizetype(24) << QStringLiteral("PORING_17");
    // The matches left move up to 16 and 26. The one shown is gone, so there is no place to step
    // from and both arrows are off.
    QTest::newRow("the match shown deleted")
        << 7 << qsizetype(2) << qsizetype(16) << qsizetype(0) << qsizetype(26) << QString();
    // Row 17 takes over as the last match, and stepping on from row 7 ends there.
    QTest::newRow("the last match deleted")
        << 27 << qsizetype(2) << qsizetype(7) << qsizetype(7) << qsizetype(17) << QStringLiteral("PORING_17");
    // An Okay is no delete: the count, the arrows and the rows stay as the search left them.
    QTest::newRow("a match renamed by Okay")
        << -1 << qsizetype(3) << qsizetype(7) << qsizetype(7) << qsizetype(27) << QStringLiteral("PORING_27");
    // The copy comes in as row 2 and pushes the matches from 7, 17 and 27 down to 8, 18 and 28.
    QTest::newRow("a row above the matches copied")
        << -2 << qsizetype(3) << qsizetype(8) << qsizetype(8) << qsizetype(28) << QStringLiteral("PORING_17");
}

// The matches of the last search are the same records when others come and go or the list
// is sorted: counted again, the first and the last found again, the one shown kept.
void tst_MainEdits::searchStateFollowsRows()
{
    QFETCH(int, deleted);
    QFETCH(qsizetype, count);
    QFETCH(qsizetype, firstRow);
    QFETCH(qsizetype, currentRow);
    QFETCH(qsizetype, lastRow);
    QFETCH(QString, stepped);
    auto window = startOnRows(30);
    QVERIFY(window);
    auto *bar = window->findChild<SearchBar *>();
    child<QComboBox>(window.get(), "cmbMethod")->setCurrentIndex(1);
    child<QLineEdit>(window.get(), "txtKeyword")->setText(QStringLiteral("PORING"));
    // The button need not be enabled as soon as the text is set, so the test waits for it.
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnSearch")->isEnabled());
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSearch"), Qt::LeftButton);
    QCOMPARE(bar->state().FirstRow, 7);
    QCOMPARE(bar->state().LastRow, 27);
    if (deleted == -1) {
        // Row 17 lies between the first and the last match. Once renamed, it has to be passed over
        // by the step from row 7, which stops at 27.
        MainWindowFixture::monsterList(*window).selectRow(17);
        QTest::mouseClick(child<QPushButton>(window.get(), "btnModify"), Qt::LeftButton);
        child<QLineEdit>(window->editor(), "txtProperty1")->setText(QStringLiteral("MOB_17"));
        QTest::mouseClick(child<QPushButton>(window->editor(), "btnOkay"), Qt::LeftButton);
        QCOMPARE(window->document().rows().cellText(17, 1), QStringLiteral("MOB_17"));
        // Back to the match that the search showed, before the arrows are tried.
        MainWindowFixture::monsterList(*window).selectRow(7);
    } else if (deleted == -2) {
        MainWindowFixture::monsterList(*window).selectRow(1);
        action(*window, "actionDuplicate")->trigger();
        // PORING_7 again, one row further down because of the copy.
        MainWindowFixture::monsterList(*window).selectRow(8);
    } else if (deleted > 0) {
        MainWindowFixture::monsterList(*window).selectRow(deleted);
        m_fixture.answer = QMessageBox::Yes;
        action(*window, "actionDelete")->trigger();
    } else {
        // The file sorted by ID, descending: the view so first, then the file as it.
        const std::unique_ptr<QMenu> menu = listOf(*window)->headerMenu(0);
        child<QAction>(menu.get(), "actionSortDescending")->trigger();
        child<QAction>(menu.get(), "actionSortFileByColumn")->trigger();
    }
    QCOMPARE(bar->state().ResultCount, count);
    QCOMPARE(bar->state().FirstRow, firstRow);
    QCOMPARE(bar->state().CurrentRow, currentRow);
    QCOMPARE(bar->state().LastRow, lastRow);
    QCOMPARE(child<QLabel>(window.get(), "lblCount")->text(), QStringLiteral("Total %1 results").arg(count));
    auto *next = child<QPushButton>(window.get(), "btnNext");
    auto *previous = child<QPushButton>(window.get(), "btnPrev");
    // An empty name stands for both arrows off, so it also gives the value expected here. The
    // buttons may change a little later than the rows, hence the wait.
    QTRY_COMPARE(next->isEnabled() || previous->isEnabled(), !stepped.isEmpty());
    if (stepped.isEmpty())
        return;
    // Steps forward where that is possible, and back when the match shown is the last one.
    QTest::mouseClick(next->isEnabled() ? next : previous, Qt::LeftButton);
    QCOMPARE(window->document().rows().cellText(MainWindowFixture::monsterList(*window).selectedRow(), 1), stepped);
}

// An editor open while rows move keeps editing its own monster.
void tst_MainEdits::editorFollowsItsRow()
{
    auto window = startOnRows(5);
    QVERIFY(window);
    MainWindowFixture::monsterList(*window).selectRow(3);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnModify"), Qt::LeftButton);
    frmEditor *editor = window->editor();
    QVERIFY(editor->isVisible());
    MainWindowFixture::monsterList(*window).selectRow(1);
    m_fixture.answer = QMessageBox::Yes;
    action(*window, "actionDelete")->trigger(); // row 1 goes: the edited row is now row 2
    MainWindowFixture::monsterList(*window).selectRow(1);
    action(*window, "actionDuplicate")->trigger(); // a copy comes after row 1: it is row 3
    QCOMPARE(editor->Index, 3);
    propertyBox(editor, 1)->setReadOnly(false);
    propertyBox(editor, 4)->setText(QStringLiteral("777"));
    QTest::mouseClick(child<QPushButton>(editor, "btnOkay"), Qt::LeftButton);
    // The ID proves that Okay wrote to monster 1003 and not to the copy of 1002 that came in above
    // it.
    QCOMPARE(window->document().rows().text(3), QByteArrayView("1003"));
    QCOMPARE(window->document().rows().subItem(3, 4), QByteArrayView("777"));
    // Okay is in the history too.
    action(*window, "actionUndo")->trigger();
    // Only the Okay is undone: the delete and the copy still stand, so 1003 is still row 3, with
    // the HP of 2 it started with.
    QCOMPARE(window->document().rows().subItem(3, 4), QByteArrayView("2"));
}

// An undo that changes the monster an open editor shows: untouched boxes show it as it is
// now, so that Okay does not write the undone values back; typed text stays.
void tst_MainEdits::editorShowsUndoneRow()
{
    auto window = startOnRows(3);
    QVERIFY(window);
    MainWindowFixture::monsterList(*window).selectRow(2);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnModify"), Qt::LeftButton);
    frmEditor *editor = window->editor();
    propertyBox(editor, 4)->setText(QStringLiteral("777"));
    QTest::mouseClick(child<QPushButton>(editor, "btnOkay"), Qt::LeftButton);
    // Modify shows the same editor object again, so the pointer taken at the first opening serves
    // for the whole test.
    QTest::mouseClick(child<QPushButton>(window.get(), "btnModify"), Qt::LeftButton);
    QCOMPARE(propertyBox(editor, 4)->text(), QStringLiteral("777"));

    action(*window, "actionUndo")->trigger();
    QCOMPARE(propertyBox(editor, 4)->text(), QStringLiteral("2"));
    QTest::mouseClick(child<QPushButton>(editor, "btnOkay"), Qt::LeftButton);
    QCOMPARE(window->document().rows().subItem(2, 4), QByteArrayView("2"));

    QTest::mouseClick(child<QPushButton>(window.get(), "btnModify"), Qt::LeftButton);
    propertyBox(editor, 4)->setText(QStringLiteral("888"));
    QTest::mouseClick(child<QPushButton>(editor, "btnOkay"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnModify"), Qt::LeftButton);
    // Text typed into one box holds the others back too: box 4 has not been touched since the
    // editor opened, yet it goes on showing 888 after the undo, although the row itself is back at
    // 2.
    propertyBox(editor, 5)->setText(QStringLiteral("55"));
    action(*window, "actionUndo")->trigger();
    QCOMPARE(window->document().rows().subItem(2, 4), QByteArrayView("2"));
    QCOMPARE(propertyBox(editor, 4)->text(), QStringLiteral("888"));
    QCOMPARE(propertyBox(editor, 5)->text(), QStringLiteral("55"));
}

void tst_MainEdits::editorOnDeletedRow()
{
    auto window = startOnRows(5);
    QVERIFY(window);
    MainWindowFixture::monsterList(*window).selectRow(2);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnModify"), Qt::LeftButton);
    frmEditor *editor = window->editor();
    m_fixture.answer = QMessageBox::Yes;
    action(*window, "actionDelete")->trigger();
    // Taken after the delete, so these are the four rows that the refused Okay has to leave alone.
    const QByteArrayList before = ids(window->document().rows());
    propertyBox(editor, 4)->setText(QStringLiteral("777"));
    // The question asked by the delete is in the list as well; it has to go, or the count below
    // would not be that of Okay's message alone.
    m_fixture.messages.clear();
    QTest::mouseClick(child<QPushButton>(editor, "btnOkay"), Qt::LeftButton);
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY2(m_fixture.messages[0].text.contains(QLatin1String("deleted")), qPrintable(m_fixture.messages[0].text));
    QVERIFY(editor->isVisible());
    QCOMPARE(ids(window->document().rows()), before);
    // Undoing the deletion does not bring the editor back to the row: it was told.
    action(*window, "actionUndo")->trigger();
    for (qsizetype row = 1; row <= window->document().rows().count(); ++row)
        QVERIFY(window->document().rows().subItem(row, 4) != QByteArrayView("777"));
}

void tst_MainEdits::sortByColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QByteArrayList>("order"); // of the IDs after the sort
    // Rows: 1003 LV 10, 1001 LV 9, 1010 LV 10, 1002 LV x, 1004 LV 100.
    QTest::newRow("ID as numbers, ascending") << 0 << true << QByteArrayList{"1001", "1002", "1003", "1004", "1010"};
    QTest::newRow("ID descending") << 0 << false << QByteArrayList{"1010", "1004", "1003", "1002", "1001"};
    // As numbers 9 < 10 < 100, while as text 10 and 100 would come before 9. The x is no number
    // and goes last. 1003 and 1010 both have 10 and stay in file order.
    QTest::newRow("LV: numbers before text, equal rows keep their order")
        << 3 << true << QByteArrayList{"1001", "1003", "1010", "1004", "1002"};
    // The names A to E belong to 1004, 1001, 1002, 1003 and 1010.
    QTest::newRow("Name as text") << 1 << true << QByteArrayList{"1004", "1001", "1002", "1003", "1010"};
}

void tst_MainEdits::sortByColumn()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QByteArrayList, order);
    const QByteArray file = record(1003, "D", "10") + record(1001, "B", "9") + record(1010, "E", "10")
        + record(1002, "C", "x") + record(1004, "A", "100");
    auto window = m_fixture.startOn(file);
    QVERIFY(window);
    // The header's menu sorts the view, then the file as the view shows it.
    const std::unique_ptr<QMenu> menu = listOf(*window)->headerMenu(column);
    // The order has to be chosen first, as the second action gives the file the order the view
    // has; this is how a descending sort reaches the file.
    const auto sortFile = [&] {
        child<QAction>(menu.get(), ascending ? "actionSortAscending" : "actionSortDescending")->trigger();
        child<QAction>(menu.get(), "actionSortFileByColumn")->trigger();
    };
    sortFile();
    QCOMPARE(ids(window->document().rows()), order);
    QVERIFY(window->document().isModified());
    // Save writes the new order.
    action(*window, "actionSave")->trigger();
    QFile saved(window->document().mdbLoc());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The file begins with a record and no comment line, so its first four bytes are the first ID.
    QCOMPARE(bytes.left(4), order.first());
    // Sorted so already, the list is not changed again.
    sortFile();
    QVERIFY(!window->document().isModified());
    // One undo gives the order as loaded: the history reaches back past the save, and the second
    // sort, which changed nothing, added no step to it.
    action(*window, "actionUndo")->trigger();
    QCOMPARE(ids(window->document().rows()), (QByteArrayList{"1003", "1001", "1010", "1002", "1004"}));
}

void tst_MainEdits::enterAndDoubleClickModify()
{
    auto window = startOnRows(5);
    QVERIFY(window);
    ListView *list = listOf(*window);
    MainWindowFixture::monsterList(*window).selectRow(3);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    frmEditor *editor = window->editor();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->Index, 3);
    editor->close();
    // Model row 4 is document row 5, and column 3 lies clear of the frozen columns 0 and 1.
    const QModelIndex row5 = list->model()->index(4, 3);
    const QPoint at = list->visualRect(row5).center();
    // visualRect() gives viewport coordinates, so the mouse events go to the viewport and not to
    // the list. The click selects row 5 before the double click opens it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // The editor closed above is shown again as the same object, now on another row.
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->Index, 5);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(tst_MainEdits)
#include "tst_mainedits.moc"
