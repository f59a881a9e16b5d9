/*
 * Drives the main window as a user does, through header clicks, actions, dialogs and the editor,
 * then checks the document's rows and the bytes that Save leaves on disk. Each test opens a window
 * of its own through the shared fixture, on four monsters or, in one test, on a real file where
 * there is one. Two ways of counting run side by side: document rows and selectedRow() count
 * records from 1 in file order, while model indexes count from 0 in the order the view shows.
 * Sorting or filtering the view changes only the second.
 */
#include "app/frmmain.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "list_view/listproxy.h"
#include "list_view/listview.h"
#include "support/controls.h"
#include "support/files.h"
#include "support/mainwindowfixture.h"
#include "support/records.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QTreeWidget>
#include <QtTest>

// A whole server's database through the main window: new monsters named, the view's sort
// and the file's, the filter, the bulk edit and the changes before they are saved.
class tst_WholeDb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and around each row of a
    // data-driven one, so every filter row gets its own setUp and tearDown. A test's window is a
    // local variable and is gone before tearDown runs.
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void newMonsterNamedAndSaved();
    void copiedMonsterNamedLoadedOneLocked();
    void viewSortSavesTheFileAsItWas();
    void fileSortSavesTheNewOrder();
    void filterCountsAndSavesTheWholeFile_data();
    void filterCountsAndSavesTheWholeFile();
    void showOnlyMatches();
    void searchStepsInASortedView();
    void bulkMultiplyUndoneInOneStep();
    void changesMarkedAndListed();

private:
    // Its answer has to be set before an action that asks a question, and its messages hold what
    // the window has shown, in order.
    MainWindowFixture m_fixture;
};

namespace {

using TestRecords::line;

// Columns count from 0, with the ID at 0, the name at 1 and the JName at 2. The same numbers
// address a row's cells, the editor's property boxes and the header's sections.
constexpr int Hp = 4;
constexpr int Drop1 = 29;
constexpr int Drop2 = 31;

// IDs 1002, 1031, 1113 and 1063, with comments between, LF line ends.
QByteArray fixture()
{
    // The tests depend on these values. HP 50, 300 and 55 order differently as text than as
    // numbers, n/a is no number, and 909 stands in a different drop column for each of two
    // monsters. The highest ID, 1113, is not in the last row.
    return "//mob_db\n" + line("1002", "PORING", {{2, "Poring"}, {Hp, "50"}, {Drop1, "909"}}) + "\n"
        + line("1031", "POPORING", {{2, "Poporing"}, {Hp, "300"}, {Drop2, "909"}}) + "\n//drops\n"
        + line("1113", "DROPS", {{2, "Drops"}, {Hp, "55"}}) + "\n"
        + line("1063", "LUNATIC", {{2, "Lunatic"}, {Hp, "n/a"}}) + "\n";
}

QAction *action(const QObject &window, const char *name)
{
    return child<QAction>(&window, name);
}

ListView &listOf(const frmMain &window)
{
    return MainWindowFixture::monsterList(window);
}

// The IDs as the list shows them, top to bottom.
QStringList shownIds(const frmMain &window)
{
    // The list's model is asked and not the document, so the IDs come in the view's order and
    // without the rows a filter hides.
    const QAbstractItemModel *model = listOf(window).model();
    QStringList ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids.append(model->index(row, 0).data().toString());
    return ids;
}

// Save runs first and the file is then read back from disk, so a comparison is with what was
// really written. It is a true save: changes made before it are no longer marked afterwards,
// though undo still reaches back past it.
QByteArray saved(frmMain &window)
{
    action(window, "actionSave")->trigger();
    return TestFiles::read(window.document().mdbLoc());
}

// The section's position is taken in viewport coordinates, so it allows for sideways scrolling,
// and the click is sent to the viewport to match. The middle of the section keeps it away from the
// edges, where a press can start a resize.
void clickHeader(ListView &list, int column)
{
    QHeaderView *header = list.header();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

void tst_WholeDb::newMonsterNamedAndSaved()
{
    auto window = m_fixture.startOn(fixture());
    QVERIFY(window);
    action(*window, "actionNew")->trigger();
    frmEditor *editor = window->editor();
    QVERIFY(editor && editor->isVisible());
    QLineEdit *id = propertyBox(editor, 0);
    QLineEdit *name = propertyBox(editor, 1);
    QVERIFY(!id->isReadOnly());
    QVERIFY(!name->isReadOnly());
    // The proposed ID is the highest one plus one, 1113 + 1 = 1114, and not one more than the last
    // row's 1063.
    QCOMPARE(id->text(), u"1114"_qs);
    // The proposed name stands selected, so the keys typed below replace it instead of adding to
    // it.
    QCOMPARE(name->selectedText(), u"NEW_MONSTER"_qs);
    QCOMPARE(propertyBox(editor, Hp)->text(), u"0"_qs);

    // An ID another row has is refused, with that row named.
    id->setText(u"1031"_qs);
    QTest::keyClicks(name, u"KOBOLD"_qs);
    QTest::mouseClick(child<QPushButton>(editor, "btnOkay"), Qt::LeftButton);
    QVERIFY(editor->isVisible());
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY(m_fixture.messages[0].text.contains(u"Row 2 (POPORING) has the ID 1031"_qs));
    // The new monster is already row 5 while the editor is open. It still has its proposed ID, so
    // nothing of the refused input was written.
    QCOMPARE(window->document().rows().text(5), QByteArrayView("1114"));

    // The editor stayed open with KOBOLD still in the name box, so only the ID has to be given
    // again.
    id->setText(u"1886"_qs);
    QTest::mouseClick(child<QPushButton>(editor, "btnOkay"), Qt::LeftButton);
    QVERIFY(!editor->isVisible());
    const QByteArray last = saved(*window).split('\n').at(6);
    QCOMPARE(last.count(',') + 1, 55);
    // The third field keeps NEW_MONSTER, as only the name box was typed into.
    QVERIFY2(last.startsWith("1886,KOBOLD,NEW_MONSTER,0,0,0,"), last.constData());
    QVERIFY(last.endsWith(",0"));
    // Saved, it is a monster of the file: its ID and name are locked again.
    listOf(*window).selectRow(5);
    // The editor pointer taken at the start is used again here: the test relies on the window
    // showing the same editor each time.
    window->btnModify_Click();
    QVERIFY(propertyBox(editor, 0)->isReadOnly());
    QVERIFY(propertyBox(editor, 1)->isReadOnly());
}

void tst_WholeDb::copiedMonsterNamedLoadedOneLocked()
{
    auto window = m_fixture.startOn(fixture());
    QVERIFY(window);
    listOf(*window).selectRow(1);
    window->btnModify_Click();
    QVERIFY(propertyBox(window->editor(), 0)->isReadOnly());
    QTest::mouseClick(child<QPushButton>(window->editor(), "btnCancel"), Qt::LeftButton);

    action(*window, "actionDuplicate")->trigger();
    // The copy goes directly under its original and becomes the selected row, so Modify opens the
    // copy.
    QCOMPARE(listOf(*window).selectedRow(), 2);
    window->btnModify_Click();
    QLineEdit *id = propertyBox(window->editor(), 0);
    QVERIFY(!id->isReadOnly());
    // A copy is also offered the highest ID plus one, not the number after the 1002 it was made
    // from.
    QCOMPARE(id->text(), u"1114"_qs);
    id->setText(u"1200"_qs);
    propertyBox(window->editor(), 1)->setText(u"PORING_KING"_qs);
    QTest::mouseClick(child<QPushButton>(window->editor(), "btnOkay"), Qt::LeftButton);
    QCOMPARE(window->document().rows().text(2), QByteArrayView("1200"));
    QCOMPARE(window->document().rows().cell(2, 1), QByteArrayView("PORING_KING"));
    // Only the ID and the name were typed; the drop came over from PORING with the copy.
    QCOMPARE(window->document().rows().cell(2, Drop1), QByteArrayView("909"));
}

// Real files where they are at hand: a sort for looking saves the file byte for byte.
void tst_WholeDb::viewSortSavesTheFileAsItWas()
{
    // The data may be either file, so the checks below take what they expect from the list or from
    // the bytes loaded and name no IDs.
    const QString real = QStringLiteral(ZORVANE_SHARED_DATA "/mob_db.txt");
    const QByteArray file = QFile::exists(real) ? TestFiles::read(real) : fixture();
    auto window = m_fixture.startOn(file);
    QVERIFY(window);
    ListView &list = listOf(*window);
    const int count = list.model()->rowCount();
    clickHeader(list, Hp);
    QCOMPARE(list.header()->sortIndicatorSection(), Hp);
    QCOMPARE(list.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(list.proxy().sortColumn(), Hp);
    QCOMPARE(list.model()->rowCount(), count);
    // Numbers in order, as numbers.
    const QAbstractItemModel *model = list.model();
    // Only neighbours that are both numbers are compared; a pair with text in it, such as n/a,
    // passes. The fixture's numbers must read 50, 55, 300: sorted as text, 300 would come before
    // 50 and end the loop with false.
    bool inOrder = true;
    for (int row = 1; row < count && inOrder; ++row) {
        bool a = false;
        bool b = false;
        const int before = model->index(row - 1, Hp).data().toString().toInt(&a);
        const int after = model->index(row, Hp).data().toString().toInt(&b);
        inOrder = !a || !b || before <= after;
    }
    QVERIFY(inOrder);
    // A second click on the same section turns the order round.
    clickHeader(list, Hp);
    QCOMPARE(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    // The selection names the list's row, whatever the view's order.
    list.setCurrentIndex(model->index(0, 0));
    // With the fixture, the view's first row is now 1063, which is row 4 of the document, so
    // selectedRow() has to give 4 and not 1.
    QCOMPARE(window->document().rows().text(list.selectedRow()), model->index(0, 0).data().toString().toUtf8());
    // The document's own order is untouched by the view's, so Save writes the same bytes, comment
    // lines included.
    QVERIFY(!window->document().isModified());
    QCOMPARE(saved(*window), file);
    // The frozen ID column's header sorts the view too, the list scrolled sideways beneath it.
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    QHeaderView *header = list.header();
    const QPoint overId(5, header->height() / 2);
    // Scrolled to the end, the header has another section under this point. Without this check the
    // click could land on the ID's own section, and the test would pass without trying the frozen
    // column.
    QVERIFY(header->logicalIndexAt(overId) > 1);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, overId);
    QCOMPARE(list.proxy().sortColumn(), 0);
    QCOMPARE(list.header()->sortIndicatorSection(), 0);
}

void tst_WholeDb::fileSortSavesTheNewOrder()
{
    auto window = m_fixture.startOn(fixture());
    QVERIFY(window);
    ListView &list = listOf(*window);
    clickHeader(list, Hp);
    clickHeader(list, Hp); // descending: text before the numbers
    QCOMPARE(shownIds(*window), (QStringList{u"1063"_qs, u"1031"_qs, u"1113"_qs, u"1002"_qs}));
    // The file takes the order the view has at this moment: n/a, 300, 55, 50.
    action(*window, "actionSortFile")->trigger();
    QVERIFY(window->document().isModified());
    QCOMPARE(list.proxy().sortColumn(), -1); // the view shows the file's new order
    // The same IDs as before, but now from the document's own order, as the view sorts by no
    // column any more.
    QCOMPARE(shownIds(*window), (QStringList{u"1063"_qs, u"1031"_qs, u"1113"_qs, u"1002"_qs}));
    const QByteArray bytes = saved(*window);
    // Each record is found by its ID and comma, so this proves the order of the records and says
    // nothing about where the comment lines went.
    QVERIFY(bytes.indexOf("1063,") < bytes.indexOf("1031,"));
    QVERIFY(bytes.indexOf("1031,") < bytes.indexOf("1113,"));
    QVERIFY(bytes.indexOf("1113,") < bytes.indexOf("1002,"));
    // A single undo puts the records and the comment lines back where they were, even after the
    // save.
    action(*window, "actionUndo")->trigger();
    QCOMPARE(saved(*window), fixture());

    // The header's menu sorts the file by its column, the view's order for it.
    const std::unique_ptr<QMenu> menu = list.headerMenu(1);
    // The view's sort has to come first, as the file sort takes its direction from it. The names
    // then run DROPS, LUNATIC, POPORING, PORING.
    child<QAction>(menu.get(), "actionSortAscending")->trigger();
    child<QAction>(menu.get(), "actionSortFileByColumn")->trigger();
    QCOMPARE(shownIds(*window), (QStringList{u"1113"_qs, u"1063"_qs, u"1031"_qs, u"1002"_qs}));
}

void tst_WholeDb::filterCountsAndSavesTheWholeFile_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("comparison"); // index in the box: = ≠ < > contains
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("shown");
    // 300 and 55 are greater than 54 and 50 is not. The n/a of 1063 is no number, so it does not
    // match either.
    QTest::newRow("HP > 54") << u"HP"_qs << 3 << u"54"_qs << QStringList{u"1031"_qs, u"1113"_qs};
    // 1002 has the item in Drop1 and 1031 has it in Drop2, so a match shows that more than one
    // drop column is looked at.
    QTest::newRow("any drop = 909") << u"any drop"_qs << 0 << u"909"_qs << QStringList{u"1002"_qs, u"1031"_qs};
    QTest::newRow("JName contains oring") << u"JName"_qs << 4 << u"oring"_qs << QStringList{u"1002"_qs, u"1031"_qs};
    // Here n/a does match, since it differs from 50.
    QTest::newRow("HP ≠ 50") << u"HP"_qs << 1 << u"50"_qs << QStringList{u"1031"_qs, u"1113"_qs, u"1063"_qs};
}

void tst_WholeDb::filterCountsAndSavesTheWholeFile()
{
    QFETCH(QString, field);
    QFETCH(int, comparison);
    QFETCH(QString, value);
    QFETCH(QStringList, shown);
    auto window = m_fixture.startOn(fixture());
    QVERIFY(window);
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    auto *filter = child<QDialog>(window.get(), "frmFilter");
    QTRY_VERIFY(filter->isVisible());
    auto *fields = child<QComboBox>(filter, "cmbFilterField");
    fields->setCurrentIndex(fields->findText(field));
    child<QComboBox>(filter, "cmbFilterComparison")->setCurrentIndex(comparison);
    child<QLineEdit>(filter, "txtFilterValue")->setText(value);
    QTest::mouseClick(child<QPushButton>(filter, "btnFilter"), Qt::LeftButton);
    QCOMPARE(shownIds(*window), shown);
    const QString count = u"%1 of 4 monsters"_qs.arg(shown.size());
    QCOMPARE(child<QLabel>(window.get(), "lblFilterCount")->text(), count);
    QCOMPARE(child<QLabel>(filter, "lblFilterCount")->text(), count);

    // Delete works on the rows shown; save writes the whole file.
    ListView &list = listOf(*window);
    list.setCurrentIndex(list.model()->index(0, 0));
    // Taken before the delete, while the row can still be read. The line comes without its line
    // end, so the LF is added for the whole line to drop out of the expected bytes.
    const QByteArray deleted = window->document().rows().line(list.selectedRow()).toByteArray() + '\n';
    m_fixture.answer = QMessageBox::Yes;
    action(*window, "actionDelete")->trigger();
    QCOMPARE(shownIds(*window), shown.mid(1));
    // Both numbers go down: for HP > 54 the label changes from 2 of 4 to 1 of 3.
    QCOMPARE(child<QLabel>(window.get(), "lblFilterCount")->text(), u"%1 of 3 monsters"_qs.arg(shown.size() - 1));
    QCOMPARE(saved(*window), QByteArray(fixture()).replace(deleted, ""));

    QTest::mouseClick(child<QPushButton>(filter, "btnShowAll"), Qt::LeftButton);
    // With no filter on, the label is empty and does not say 3 of 3.
    QCOMPARE(shownIds(*window).size(), 3);
    QCOMPARE(child<QLabel>(window.get(), "lblFilterCount")->text(), QString());
}

void tst_WholeDb::showOnlyMatches()
{
    auto window = m_fixture.startOn(fixture());
    QVERIFY(window);
    auto *onlyMatches = child<QCheckBox>(window.get(), "chkShowOnlyMatches");
    QVERIFY(onlyMatches->isVisible());
    onlyMatches->setChecked(true);
    // Method 1 searches the names. PORING is also the end of POPORING, so two rows match.
    child<QComboBox>(window.get(), "cmbMethod")->setCurrentIndex(1);
    child<QLineEdit>(window.get(), "txtKeyword")->setText(u"PORING"_qs);
    // The button is waited for, as it need not be enabled the moment the text is set.
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnSearch")->isEnabled());
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSearch"), Qt::LeftButton);
    QCOMPARE(shownIds(*window), (QStringList{u"1002"_qs, u"1031"_qs}));
    QCOMPARE(child<QLabel>(window.get(), "lblFilterCount")->text(), u"2 of 4 monsters"_qs);
    QCOMPARE(listOf(*window).selectedRow(), 1);
    // An edit of a row shown, through the editor, goes to that row.
    listOf(*window).selectRow(2);
    window->btnModify_Click();
    propertyBox(window->editor(), Hp)->setText(u"310"_qs);
    QTest::mouseClick(child<QPushButton>(window->editor(), "btnOkay"), Qt::LeftButton);
    // POPORING is the second of the two rows shown and also row 2 of the document.
    QCOMPARE(window->document().rows().cell(2, Hp), QByteArrayView("310"));
    onlyMatches->setChecked(false);
    QCOMPARE(shownIds(*window).size(), 4);
}

// The search finds the list's rows whatever the view's order, and steps over those a
// filter hides.
void tst_WholeDb::searchStepsInASortedView()
{
    auto window = m_fixture.startOn(fixture());
    QVERIFY(window);
    ListView &list = listOf(*window);
    clickHeader(list, Hp);
    clickHeader(list, Hp); // 1063, 1031, 1113, 1002
    child<QComboBox>(window.get(), "cmbMethod")->setCurrentIndex(1);
    // PORING, POPORING and DROPS hold an O and LUNATIC does not, so the matches are rows 1, 2 and
    // 3.
    child<QLineEdit>(window.get(), "txtKeyword")->setText(u"O"_qs);
    QTRY_VERIFY(child<QPushButton>(window.get(), "btnSearch")->isEnabled());
    QTest::mouseClick(child<QPushButton>(window.get(), "btnSearch"), Qt::LeftButton);
    // The search goes by the document's order and begins with row 1, although 1063 stands at the
    // top of the view.
    QCOMPARE(list.selectedRow(), 1);
    QCOMPARE(list.currentIndex().row(), 3); // PORING stands last in the view
    QCOMPARE(child<QLineEdit>(window.get(), "txtMonsterName")->text(), u"PORING"_qs);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnNext"), Qt::LeftButton);
    QCOMPARE(list.selectedRow(), 2);
    QCOMPARE(child<QLineEdit>(window.get(), "txtMonsterName")->text(), u"POPORING"_qs);
    // Filtered, the step back passes over the match the view hides.
    QTest::mouseClick(child<QPushButton>(window.get(), "btnNext"), Qt::LeftButton);
    QCOMPARE(list.selectedRow(), 3);
    // The filter takes document rows counted from 1. The current row 3 stays shown, so only
    // POPORING between the two is hidden.
    list.proxy().setFilter({1, 3});
    QTest::mouseClick(child<QPushButton>(window.get(), "btnPrev"), Qt::LeftButton);
    QCOMPARE(list.selectedRow(), 1); // POPORING, row 2, is not shown
    QCOMPARE(child<QLineEdit>(window.get(), "txtMonsterName")->text(), u"PORING"_qs);
}

void tst_WholeDb::bulkMultiplyUndoneInOneStep()
{
    auto window = m_fixture.startOn(fixture());
    QVERIFY(window);
    ListView &list = listOf(*window);
    list.selectAll();
    action(*window, "actionEditRows")->trigger();
    auto *dialog = child<QDialog>(window.get(), "frmBulkEdit");
    QTRY_VERIFY(dialog->isVisible());
    auto *fields = child<QComboBox>(dialog, "cmbBulkField");
    QCOMPARE(fields->findText(u"ID"_qs), -1); // IDs are not changed in bulk
    fields->setCurrentIndex(fields->findText(u"HP"_qs));
    child<QComboBox>(dialog, "cmbBulkOperation")->setCurrentIndex(2); // Multiply by
    child<QLineEdit>(dialog, "txtBulkValue")->setText(u"1.5"_qs);
    QTest::mouseClick(child<QPushButton>(dialog, "btnBulkOkay"), Qt::LeftButton);
    const ListStore &rows = window->document().rows();
    QCOMPARE(rows.cell(1, Hp), QByteArrayView("75"));
    QCOMPARE(rows.cell(2, Hp), QByteArrayView("450"));
    // 55 times 1.5 is 82.5, which is rounded up to 83.
    QCOMPARE(rows.cell(3, Hp), QByteArrayView("83"));
    // A cell that holds no number is left as it was and counted in the status bar's message.
    QCOMPARE(rows.cell(4, Hp), QByteArrayView("n/a"));
    QVERIFY(window->findChild<QStatusBar *>()->currentMessage().contains(u"1 cells held no number"_qs));
    // QByteArray::replace changes every match, so this expected file is right only while these
    // numbers stand nowhere but in the HP cells.
    QCOMPARE(saved(*window),
             QByteArray(fixture()).replace(",50,", ",75,").replace(",300,", ",450,").replace(",55,", ",83,"));
    action(*window, "actionUndo")->trigger();
    QCOMPARE(saved(*window), fixture());
    // One undo restored all three cells and left nothing more to undo, so the whole edit was one
    // step.
    QVERIFY(!action(*window, "actionUndo")->isEnabled());
}

void tst_WholeDb::changesMarkedAndListed()
{
    auto window = m_fixture.startOn(fixture());
    QVERIFY(window);
    ListView &list = listOf(*window);
    const qint64 sizeBefore = fixture().size();
    QCOMPARE(child<QLabel>(window.get(), "lblSize")->text(), u"%1 bytes"_qs.arg(sizeBefore));
    // An edit, a new monster and a deleted one.
    list.selectRow(1);
    window->btnModify_Click();
    propertyBox(window->editor(), Hp)->setText(u"51"_qs);
    QTest::mouseClick(child<QPushButton>(window->editor(), "btnOkay"), Qt::LeftButton);
    list.selectRow(3);
    m_fixture.answer = QMessageBox::Yes;
    action(*window, "actionDelete")->trigger();
    // The delete has to come before this: with 1113 gone the highest ID is 1063, so the new
    // monster gets 1064 and not 1114.
    action(*window, "actionNew")->trigger();
    // Cancel closes the editor, but the monster added stays in the list with its proposed values.
    QTest::mouseClick(child<QPushButton>(window->editor(), "btnCancel"), Qt::LeftButton);
    // The view is neither sorted nor filtered, so index 0 is row 1. The marks are waited for, as
    // they need not be set at once.
    QTRY_COMPARE(list.model()->index(0, 0).data(ListProxy::MarkRole).toInt(), int(ListProxy::Edited));
    QCOMPARE(list.model()->index(1, 0).data(ListProxy::MarkRole).toInt(), int(ListProxy::AsLoaded));
    QCOMPARE(list.model()->index(3, 0).data(ListProxy::MarkRole).toInt(), int(ListProxy::Added));

    action(*window, "actionChanges")->trigger();
    auto *changes = child<QTreeWidget>(window.get(), "lstChanges");
    QTRY_VERIFY(changes->isVisible());
    QStringList lines;
    for (int i = 0; i < changes->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = changes->topLevelItem(i);
        lines.append(QStringList{item->text(0), item->text(1), item->text(2), item->text(3), item->text(4)}.join(u'|'));
    }
    // The columns are row, ID, field, old value and new value. A monster added has no old value
    // and one deleted has no new one. The deleted one keeps the row it had, 3, although LUNATIC is
    // there now, and it comes last.
    QCOMPARE(lines, (QStringList{u"1|1002|HP|50|51"_qs, u"4|1064|(added)||1064"_qs, u"3|1113|(deleted)|1113|"_qs}));
    // A line chosen selects its row.
    changes->setCurrentItem(changes->topLevelItem(1));
    // Item 1 is the monster added, which is row 4.
    QCOMPARE(list.selectedRow(), 4);

    // Saved, nothing is a change any more, and the size follows.
    const QByteArray bytes = saved(*window);
    QCOMPARE(child<QLabel>(window.get(), "lblSize")->text(), u"%1 bytes"_qs.arg(bytes.size()));
    QTRY_COMPARE(changes->topLevelItemCount(), 0);
    QCOMPARE(list.model()->index(0, 0).data(ListProxy::MarkRole).toInt(), int(ListProxy::AsLoaded));
}

QTEST_MAIN(tst_WholeDb)
#include "tst_wholedb.moc"
