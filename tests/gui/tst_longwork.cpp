/*
 * Runs a sort, a filter and a bulk edit over a list of 200,000 rows and checks that the event loop
 * keeps turning meanwhile, and that a press on Cancel leaves the list, the modified flag and the
 * undo history as they were. The work is started from the window's own menus and dialogs, and the
 * call that starts it comes back once the work is done or cancelled. A timer or a queued press on
 * Cancel therefore has to be set up before that call, to get its turn while the call still runs.
 */
#include "app/frmmain.h"
#include "document/monsterdocument.h"
#include "list_view/listview.h"
#include "support/controls.h"
#include "support/mainwindowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Long work in the main window: the window goes on while a sort, a filter or a bulk edit
// runs on a worker thread, and Cancel stops it with the list as it was.
class tst_LongWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these two around each test function, and around each data row of a data-driven
    // one, so a test does not start on a list that another has changed.
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void sortKeepsTheEventLoopRunning();
    void cancelledSortLeavesTheList();
    // Qt Test pairs a test with the slot of the same name plus _data and runs the test once for
    // each row added there.
    void wholeListWorkKeepsTheEventLoopRunning_data();
    void wholeListWorkKeepsTheEventLoopRunning();
    void cancelledWholeListWorkLeavesTheList_data();
    void cancelledWholeListWorkLeavesTheList();

private:
    // On rows enough for a sort that takes a good many turns of the event loop.
    std::unique_ptr<frmMain> startOnManyRows();
    void sortByName(frmMain &window);
    // "filter": the list narrowed to the names holding a 7; "multiply": the level of every
    // row doubled. Cancel is pressed as soon as the work runs, when asked.
    void runOverWholeList(frmMain &window, const QString &work, bool cancel);
    MainWindowFixture m_fixture;
};

namespace {

// Also the number of the last row, as ListStore counts its rows from 1.
constexpr int Rows = 200000;

// The IDs in list order, copied out so that a list taken before the work can be held against the
// rows after it.
QByteArrayList ids(const ListStore &list)
{
    QByteArrayList result;
    for (qsizetype row = 1; row <= list.count(); ++row)
        result.append(list.text(row).toByteArray());
    return result;
}

} // namespace

std::unique_ptr<frmMain> tst_LongWork::startOnManyRows()
{
    QByteArray file;
    // 7919 shares no factor with 200,000, so the remainders take each value from 0 to 199,999
    // once: the names are unique and out of order. Row 0 gives 1000,MOB_0 and row 1 gives
    // 1001,MOB_7919. The largest product, 199,999 * 7919 = 1,583,792,081, still fits a 32-bit int;
    // check this again when changing either number.
    for (int row = 0; row < Rows; ++row)
        file += QByteArray::number(1000 + row) + ",MOB_" + QByteArray::number((row * 7919) % Rows) + ",J,1\n";
    return m_fixture.startOn(file);
}

void tst_LongWork::sortByName(frmMain &window)
{
    // No order is chosen for the view first; the file then comes out ascending by the menu's
    // column, here 1, the name. The menu is owned here and has to outlive trigger().
    const std::unique_ptr<QMenu> menu = child<ListView>(&window, "lstMonster")->headerMenu(1);
    child<QAction>(menu.get(), "actionSortFileByColumn")->trigger();
}

void tst_LongWork::sortKeepsTheEventLoopRunning()
{
    auto window = startOnManyRows();
    QVERIFY(window);
    int fired = 0;
    QTimer timer;
    timer.setInterval(1);
    connect(&timer, &QTimer::timeout, this, [&fired] { ++fired; });
    timer.start();
    sortByName(*window);
    // Without an event loop while it ran, no timer could have fired before it returned.
    QVERIFY(fired > 0);
    QCOMPARE(window->document().rows().text(1), "1000"); // MOB_0
    // Names compare as text: MOB_1 comes before MOB_10 and MOB_2.
    QCOMPARE(window->document().rows().cell(2, 1), "MOB_1");
    QVERIFY(window->document().isModified());
}

void tst_LongWork::cancelledSortLeavesTheList()
{
    auto window = startOnManyRows();
    QVERIFY(window);
    const QByteArrayList before = ids(window->document().rows());
    // Queued before the sort, since sortByName returns only when the sort is over. The lambda
    // looks the button up when it runs, inside the event loop that the sort keeps going.
    QTimer::singleShot(0, window.get(), [&window] { child<QPushButton>(window.get(), "btnCancelWork")->click(); });
    sortByName(*window);
    QCOMPARE(ids(window->document().rows()), before);
    QVERIFY(!window->document().isModified());
    QVERIFY(!child<QAction>(window.get(), "actionUndo")->isEnabled());
}

void tst_LongWork::runOverWholeList(frmMain &window, const QString &work, bool cancel)
{
    const auto start = [&window, cancel](QPushButton *button) {
        if (cancel)
            QTimer::singleShot(0, &window, [&window] { child<QPushButton>(&window, "btnCancelWork")->click(); });
        QTest::mouseClick(button, Qt::LeftButton);
    };
    if (work == u"filter") {
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        auto *filter = child<QDialog>(&window, "frmFilter");
        QTRY_VERIFY(filter->isVisible());
        auto *fields = child<QComboBox>(filter, "cmbFilterField");
        fields->setCurrentIndex(fields->findText(QStringLiteral("Name")));
        child<QComboBox>(filter, "cmbFilterComparison")->setCurrentIndex(4); // contains
        child<QLineEdit>(filter, "txtFilterValue")->setText(QStringLiteral("7"));
        start(child<QPushButton>(filter, "btnFilter"));
        return;
    }
    ListView *list = child<ListView>(&window, "lstMonster");
    // The bulk edit takes the selected rows, so selecting all of them makes it work on the whole
    // list.
    list->selectAll();
    child<QAction>(&window, "actionEditRows")->trigger();
    auto *dialog = child<QDialog>(&window, "frmBulkEdit");
    QTRY_VERIFY(dialog->isVisible());
    auto *fields = child<QComboBox>(dialog, "cmbBulkField");
    fields->setCurrentIndex(fields->findText(QStringLiteral("LV")));
    child<QComboBox>(dialog, "cmbBulkOperation")->setCurrentIndex(2); // Multiply by
    child<QLineEdit>(dialog, "txtBulkValue")->setText(QStringLiteral("2"));
    start(child<QPushButton>(dialog, "btnBulkOkay"));
}

void tst_LongWork::wholeListWorkKeepsTheEventLoopRunning_data()
{
    QTest::addColumn<QString>("work");
    QTest::newRow("filter") << QStringLiteral("filter");
    QTest::newRow("bulk multiply") << QStringLiteral("multiply");
}

void tst_LongWork::wholeListWorkKeepsTheEventLoopRunning()
{
    QFETCH(QString, work);
    auto window = startOnManyRows();
    QVERIFY(window);
    int fired = 0;
    QTimer timer;
    timer.setInterval(1);
    connect(&timer, &QTimer::timeout, this, [&fired] { ++fired; });
    timer.start();
    runOverWholeList(*window, work, false);
    timer.stop();
    // Without an event loop while it ran, no timer could have fired before it returned.
    QVERIFY(fired > 0);
    const ListStore &rows = window->document().rows();
    const QAbstractItemModel *shown = child<ListView>(window.get(), "lstMonster")->model();
    if (work == u"filter") {
        // The filter narrows the view and leaves the document's rows alone, so the expected number
        // is counted over the document: each name with a 7 adds 1.
        qsizetype holding = 0;
        for (qsizetype row = 1; row <= rows.count(); ++row)
            holding += rows.cellText(row, 1).contains(u'7');
        QCOMPARE(shown->rowCount(), int(holding));
        QVERIFY(shown->index(0, 1).data().toString().contains(u'7'));
        QVERIFY(!window->document().isModified());
    } else {
        // Levels start as 1, so the first and the last row hold 1 * 2 = 2, and a single undo takes
        // the last one back to 1.
        QCOMPARE(rows.cell(1, 3), QByteArrayView("2"));
        QCOMPARE(rows.cell(Rows, 3), QByteArrayView("2"));
        QVERIFY(window->document().isModified());
        child<QAction>(window.get(), "actionUndo")->trigger();
        QCOMPARE(rows.cell(Rows, 3), QByteArrayView("1"));
    }
}

void tst_LongWork::cancelledWholeListWorkLeavesTheList_data()
{
    // The same kinds of work, so one added there is tested with Cancel too.
    wholeListWorkKeepsTheEventLoopRunning_data();
}

void tst_LongWork::cancelledWholeListWorkLeavesTheList()
{
    QFETCH(QString, work);
    auto window = startOnManyRows();
    QVERIFY(window);
    const QByteArrayList before = ids(window->document().rows());
    runOverWholeList(*window, work, true);
    QCOMPARE(ids(window->document().rows()), before);
    // The IDs alone would not show a multiply that got part of the way, nor a filter that took
    // hold, so a level and the number of rows shown are checked as well.
    QCOMPARE(window->document().rows().cell(Rows, 3), QByteArrayView("1"));
    QCOMPARE(child<ListView>(window.get(), "lstMonster")->model()->rowCount(), Rows);
    QVERIFY(!window->document().isModified());
    QVERIFY(!child<QAction>(window.get(), "actionUndo")->isEnabled());
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(tst_LongWork)
#include "tst_longwork.moc"
