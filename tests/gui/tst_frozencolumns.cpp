#include "list_view/listproxy.h"
#include "list_view/listview.h"
#include "rows/liststore.h"
#include "support/controls.h"
#include "support/talllist.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QtTest>

#include <memory>

// The ID and Name columns stay in place when the list scrolls sideways. What stands there
// must be the list's own rows, whatever the font and wherever the list is scrolled: a row
// that showed one monster's ID beside another's values would lead to editing the wrong one.
class tst_FrozenColumns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void rowsAreTheLists_data();
    void rowsAreTheLists();
    void followsWidthsAndHiddenColumns();
    void mouseReachesTheList();
    void headerPressesMeanTheFrozenColumn();

private:
    void arrangeView(const QString &view);

    std::unique_ptr<ListStore> m_store;
    std::unique_ptr<ListView> m_list;
    QWidget *m_frozen = nullptr;
};

namespace {

constexpr int Columns = 8;
constexpr int Rows = 3000;

QStringList headers()
{
    return {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("JName"), QStringLiteral("LV"),
            QStringLiteral("HP"), QStringLiteral("SP"),   QStringLiteral("EXP"),   QStringLiteral("JEXP")};
}

// What the list shows over the frozen columns' place, the frozen columns included.
QImage frozenPlace(ListView &list, const QWidget &frozen)
{
    QCoreApplication::processEvents();
    return list.grab(frozen.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels that differ in more than the rounding of a smoothed edge.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 8 || qAbs(qGreen(p) - qGreen(q)) > 8 || qAbs(qBlue(p) - qBlue(q)) > 8)
                ++differing;
        }
    }
    return differing;
}

} // namespace

void tst_FrozenColumns::init()
{
    m_store = std::make_unique<ListStore>(Columns);
    // Rows with characters of other heights: the frozen columns must not lay out rows of
    // their own.
    TallList::fill(*m_store, Rows, Columns);
    m_list = std::make_unique<ListView>(*m_store, headers());
    m_list->setObjectName(QStringLiteral("lstMonster"));
    m_list->freezeColumns(2);
    m_list->resize(420, 300);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    m_frozen = child<QWidget>(m_list.get(), "frozenColumns");
}

void tst_FrozenColumns::cleanup()
{
    m_list.reset();
    m_store.reset();
}

void tst_FrozenColumns::rowsAreTheLists_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<double>("down");  // how far down the list is scrolled, 0 to 1
    QTest::addColumn<QString>("view"); // the view's own order or filter, with marks

    for (const auto &[family, points] :
         {std::pair{QStringLiteral("DejaVu Sans"), 9.0}, std::pair{QStringLiteral("DejaVu Serif"), 15.5}}) {
        for (const double down : {0.0, 0.37, 1.0}) {
            const QByteArray name = QStringLiteral("%1 %2 pt, %3 down").arg(family).arg(points).arg(down).toUtf8();
            QTest::newRow(name.constData()) << family << points << down << QString();
        }
    }
    for (const QString &view : {QStringLiteral("sorted"), QStringLiteral("filtered and marked")}) {
        const QByteArray name = QStringLiteral("DejaVu Sans 9 pt, %1").arg(view).toUtf8();
        QTest::newRow(name.constData()) << QStringLiteral("DejaVu Sans") << 9.0 << 0.37 << view;
    }
}

// The view sorted by name, the arrow in the frozen Name header; or every third row shown,
// some of them marked as changed.
void tst_FrozenColumns::arrangeView(const QString &view)
{
    if (view == u"sorted") {
        m_list->offerSorting(true);
        m_list->sortView(1, Qt::DescendingOrder);
        QCOMPARE(m_list->proxy().sortColumn(), 1);
    } else if (view == u"filtered and marked") {
        std::vector<qsizetype> shown;
        std::vector<quint8> marks(Rows, ListProxy::AsLoaded);
        for (qsizetype row = 1; row <= Rows; row += 3) {
            shown.push_back(row);
            marks[size_t(row - 1)] = row % 2 ? ListProxy::Edited : ListProxy::Added;
        }
        m_list->proxy().setFilter(std::move(shown));
        m_list->proxy().setMarks(std::move(marks));
        QCOMPARE(m_list->model()->rowCount(), (Rows + 2) / 3);
    }
}

// Unscrolled sideways, the frozen columns cover the list's own first columns: the picture
// there is the same with them and without them. Scrolled to the far right, it stays the same.
void tst_FrozenColumns::rowsAreTheLists()
{
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(double, down);
    QFETCH(QString, view);

    arrangeView(view);
    QFont font(family);
    font.setPointSizeF(points);
    m_list->setFont(font);
    m_list->selectRow(Rows / 2 + 1);
    QCoreApplication::processEvents();
    QScrollBar *vertical = m_list->verticalScrollBar();
    QScrollBar *across = m_list->horizontalScrollBar();
    QVERIFY(across->maximum() > m_frozen->width());
    vertical->setValue(int(vertical->maximum() * down));
    across->setValue(0);

    m_frozen->hide();
    const QImage listed = frozenPlace(*m_list, *m_frozen);
    m_frozen->show();
    QCOMPARE(differingPixels(frozenPlace(*m_list, *m_frozen), listed), 0);

    across->setValue(across->maximum());
    QCOMPARE(differingPixels(frozenPlace(*m_list, *m_frozen), listed), 0);
    // A selected row, and the list's move to it, keep the rows level too.
    m_list->selectRow(down < 0.5 ? Rows - 2 : 1);
    QCOMPARE(across->value(), across->maximum());
    const QImage moved = frozenPlace(*m_list, *m_frozen);
    across->setValue(0);
    m_frozen->hide();
    QCOMPARE(differingPixels(frozenPlace(*m_list, *m_frozen), moved), 0);
}

void tst_FrozenColumns::followsWidthsAndHiddenColumns()
{
    QCOMPARE(m_frozen->width(), m_list->columnWidth(0) + m_list->columnWidth(1));
    QCOMPARE(m_frozen->geometry().left(), m_list->viewport()->geometry().left());
    QCOMPARE(m_frozen->geometry().top(), m_list->header()->geometry().top());
    QCOMPARE(m_frozen->geometry().bottom(), m_list->viewport()->geometry().bottom());
    m_list->setColumnWidth(1, 150);
    QCOMPARE(m_frozen->width(), m_list->columnWidth(0) + 150);
    m_list->setColumnHidden(0, true);
    QCOMPARE(m_frozen->width(), 150);
    m_list->setColumnHidden(1, true);
    QVERIFY(m_frozen->isHidden());
    m_list->setColumnHidden(0, false);
    QVERIFY(!m_frozen->isHidden());
    QCOMPARE(m_frozen->width(), m_list->columnWidth(0));
}

// The frozen columns take neither the focus nor the mouse: a click or a double-click there
// is the list's, on the row beneath.
void tst_FrozenColumns::mouseReachesTheList()
{
    QCOMPARE(m_frozen->focusPolicy(), Qt::NoFocus);
    QVERIFY(!qobject_cast<QAbstractItemView *>(m_frozen));
    m_list->horizontalScrollBar()->setValue(m_list->horizontalScrollBar()->maximum());
    m_list->verticalScrollBar()->setValue(m_list->verticalScrollBar()->maximum() / 2);
    QCoreApplication::processEvents();
    const int across = m_list->horizontalScrollBar()->value();
    const QPoint at(m_frozen->width() / 2, m_list->viewport()->height() / 3);
    const int row = m_list->indexAt(at).row();
    QVERIFY(row > 0);
    QCOMPARE(m_list->childAt(m_list->viewport()->mapTo(m_list.get(), at)), m_list->viewport());
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(m_list->selectedRow(), row + 1);
    QCOMPARE(m_list->horizontalScrollBar()->value(), across);
    QSignalSpy activated(m_list.get(), &ListView::rowActivated);
    QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.first().first().value<qsizetype>(), row + 1);
}

// The header beneath the frozen columns holds scrolled columns; a press or a menu over the
// frozen part is for the frozen column drawn there.
void tst_FrozenColumns::headerPressesMeanTheFrozenColumn()
{
    m_list->horizontalScrollBar()->setValue(m_list->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    QHeaderView *header = m_list->header();
    header->setSectionsClickable(true);
    QSignalSpy clicked(header, &QHeaderView::sectionClicked);
    const QPoint overName(m_list->columnWidth(0) + 10, header->height() / 2);
    QVERIFY(header->logicalIndexAt(overName) > 1);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, overName);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toInt(), 1);

    m_list->offerSorting(true);
    bool shown = false;
    QTimer::singleShot(0, this, [&shown] {
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        shown = true;
        QVERIFY(!menu->actions().isEmpty());
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Sort by Name, Ascending"));
        menu->close();
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, overName, header->viewport()->mapToGlobal(overName));
    QCoreApplication::sendEvent(header->viewport(), &menuEvent);
    QVERIFY(shown);
}

QTEST_MAIN(tst_FrozenColumns)
#include "tst_frozencolumns.moc"
