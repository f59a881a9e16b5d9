#include "listpaint.h"

#include "list_view/listview.h"
#include "monster_db/monsterfields.h"
#include "monster_db/monsterloader.h"
#include "rows/liststore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

constexpr int Repaints = 200;
constexpr int Jumps = 40;

double msecs(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Show, first paint and repaints of one list view, its first columns frozen or not.
QJsonObject figures(ListStore &store, int frozen)
{
    ListView view(store, MonsterFields::headers());
    view.freezeColumns(frozen);
    view.resize(800, 600);
    QElapsedTimer clock;
    clock.start();
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return {};
    view.viewport()->repaint();
    const double shown = msecs(clock);
    // The list and, when there is one, the view of its frozen columns on top of it.
    QWidget *overlay = view.findChild<QWidget *>(QStringLiteral("frozenColumns"));
    const auto repaint = [&view, overlay] {
        view.viewport()->repaint();
        if (overlay)
            overlay->repaint();
    };
    std::vector<double> repaints;
    std::vector<double> scrolled;
    for (int i = 0; i < Repaints; ++i) {
        view.horizontalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        clock.restart();
        repaint();
        repaints.push_back(msecs(clock));
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 2);
        QCoreApplication::processEvents();
        clock.restart();
        repaint();
        scrolled.push_back(msecs(clock));
    }
    // What a search's Enter does to the list: the selection from one end to the other, the
    // row scrolled into view and painted.
    std::vector<double> jumps;
    view.horizontalScrollBar()->setValue(0);
    for (int i = 0; i < Jumps; ++i) {
        const qsizetype row = i % 2 ? store.count() - 10 - i : 10 + i;
        QCoreApplication::processEvents();
        clock.restart();
        view.selectRow(row);
        repaint();
        jumps.push_back(msecs(clock));
    }
    return {{QStringLiteral("show_and_first_paint_ms"), shown},
            {QStringLiteral("repaint_ms"), median(repaints)},
            {QStringLiteral("repaint_scrolled_ms"), median(scrolled)},
            {QStringLiteral("select_far_row_ms"), median(jumps)}};
}

} // namespace

namespace ListPaint {

QJsonObject measure(const QString &database, QString *error)
{
    ListStore store(MonsterFields::Count);
    const DatabaseReader::LoadResult loaded = General::LoadMonsterDatabase(database, store);
    if (!loaded.ok) {
        *error = loaded.error;
        return {};
    }
    // Each way twice, the first of each a warm-up.
    figures(store, 0);
    figures(store, 2);
    return {{QStringLiteral("records"), qint64(store.count())},
            {QStringLiteral("plain"), figures(store, 0)},
            {QStringLiteral("frozen"), figures(store, 2)}};
}

} // namespace ListPaint
