#include "checks/numberset.h"
#include "monster_db/monsterfields.h"
#include "monster_db/recordlayout.h"
#include "problems/frmproblems.h"
#include "rows/liststore.h"

#include "support/controls.h"
#include "support/mainwindowfixture.h"
#include "support/listfiles.h"
#include "support/problemfixture.h"

#include <QLabel>
#include <QTableView>
#include <QtTest>

namespace {


QStringList shownLines(const QTableView *view)
{
    QStringList lines;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        lines.append(QStringLiteral("%1: %2: %3")
                         .arg(model->index(row, 0).data().toString(), model->index(row, 1).data().toString(),
                              model->index(row, 2).data().toString()));
    return lines;
}

} // namespace

// The Problems window on a small file with one fault of each kind: every problem with its
// line and field, the row of the one chosen, and the list's edits followed.
class tst_frmProblems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void listsEveryProblem();
    void choosingOneAsksForItsRow();
    void followsEdits();
    void openedFromTheViewMenu();

private:
    QTableView *view() const { return child<QTableView>(m_window.get(), "lstProblems"); }
    QString count() const { return child<QLabel>(m_window.get(), "lblProblems")->text(); }
    bool waitChecked(const QString &text) const
    {
        return QTest::qWaitFor([&] { return count() == text; }, 5000);
    }

    std::unique_ptr<ListStore> m_list;
    std::unique_ptr<frmProblems> m_window;
};

void tst_frmProblems::init()
{
    m_list = std::make_unique<ListStore>(MonsterFields::Count);
    QVERIFY(ListFiles::load(*m_list, ProblemFixture::monsters()).ok);
    m_window = std::make_unique<frmProblems>(*m_list);
    m_window->setRecordLayout(RecordLayout::athena());
    m_window->setItemIds(ProblemFixture::itemIds());
    m_window->show();
    QVERIFY(waitChecked(QStringLiteral("9 problems in 7 records")));
}

void tst_frmProblems::cleanup()
{
    m_window.reset();
    m_list.reset();
}

void tst_frmProblems::listsEveryProblem()
{
    QCOMPARE(shownLines(view()), ProblemFixture::expected());
    QCOMPARE(view()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Problem"));
}

void tst_frmProblems::choosingOneAsksForItsRow()
{
    QSignalSpy chosen(m_window.get(), &frmProblems::rowChosen);
    // The duplicate ID of line 6 is the list's row 3.
    const QRect cell = view()->visualRect(view()->model()->index(1, 2));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().value<qsizetype>(), qsizetype(3));
    // And from the keyboard: the next line, Enter.
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Down);
    QTest::keyClick(view(), Qt::Key_Return);
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen.last().first().value<qsizetype>(), qsizetype(4));
}

void tst_frmProblems::followsEdits()
{
    RowEdit removal = m_list->removal({2, 3});
    m_list->apply(removal);
    QVERIFY(waitChecked(QStringLiteral("7 problems in 5 records")));
    QCOMPARE(shownLines(view()).first(), QStringLiteral("5: Drop1id: item 9999 is not in the item database"));
    // Hidden, the window does not check; shown again it checks the list as it is then.
    m_window->hide();
    m_list->apply(removal);
    m_window->show();
    QVERIFY(waitChecked(QStringLiteral("9 problems in 7 records")));
    QCOMPARE(shownLines(view()), ProblemFixture::expected());
}

// View > Problems in the main window: the problems of the open file, its item database's
// IDs looked up, and a choice selects the monster in the list.
void tst_frmProblems::openedFromTheViewMenu()
{
    MainWindowFixture fixture;
    fixture.setUp();
    const QString items = fixture.writeDatabase(ProblemFixture::items(), QStringLiteral("item_db.txt"));
    fixture.writeConfig("MonsterDatabaseFile=" + fixture.writeDatabase(ProblemFixture::monsters()).toUtf8()
                        + "\r\nItemDatabaseFile=" + items.toUtf8() + "\r\n");
    std::unique_ptr<frmMain> window = fixture.start();
    QVERIFY(window);
    child<QAction>(window.get(), "actionProblems")->trigger();
    auto *problems = child<frmProblems>(window.get(), "frmProblems");
    QVERIFY(problems->isVisible());
    QVERIFY(QTest::qWaitFor(
        [&] { return child<QLabel>(problems, "lblProblems")->text() == QLatin1String("9 problems in 7 records"); },
        5000));
    auto *list = child<QTableView>(problems, "lstProblems");
    QCOMPARE(shownLines(list), ProblemFixture::expected());
    // The item not in the item database (line 7) is row 4 of the list.
    const QRect cell = list->visualRect(list->model()->index(2, 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(MainWindowFixture::monsterList(*window).selectedRow(), qsizetype(4));
    window.reset();
    fixture.tearDown();
}

QTEST_MAIN(tst_frmProblems)
#include "tst_frmproblems.moc"
