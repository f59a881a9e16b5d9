#include "app/frmmain.h"
#include "document/monsterdocument.h"
#include "list_view/listview.h"
#include "support/controls.h"
#include "support/mainwindowfixture.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Long work in the main window: the window goes on while a sort runs on a worker thread,
// and Cancel stops it with the list as it was.
class tst_LongWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void sortKeepsTheEventLoopRunning();
    void cancelledSortLeavesTheList();

private:
    // On rows enough for a sort that takes a good many turns of the event loop.
    std::unique_ptr<frmMain> startOnManyRows();
    void sortByName(frmMain &window);
    MainWindowFixture m_fixture;
};

namespace {

constexpr int Rows = 200000;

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
    for (int row = 0; row < Rows; ++row)
        file += QByteArray::number(1000 + row) + ",MOB_" + QByteArray::number((row * 7919) % Rows) + ",J,1\n";
    return m_fixture.startOn(file);
}

void tst_LongWork::sortByName(frmMain &window)
{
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
    QCOMPARE(window->document().rows().cell(2, 1), "MOB_1");
    QVERIFY(window->document().isModified());
}

void tst_LongWork::cancelledSortLeavesTheList()
{
    auto window = startOnManyRows();
    QVERIFY(window);
    const QByteArrayList before = ids(window->document().rows());
    QTimer::singleShot(0, window.get(), [&window] { child<QPushButton>(window.get(), "btnCancelWork")->click(); });
    sortByName(*window);
    QCOMPARE(ids(window->document().rows()), before);
    QVERIFY(!window->document().isModified());
    QVERIFY(!child<QAction>(window.get(), "actionUndo")->isEnabled());
}

QTEST_MAIN(tst_LongWork)
#include "tst_longwork.moc"
