#include "list_view/frozencolumns.h"

#include "list_view/listheader.h"
#include "list_view/listview.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// A frozen column that is shown, and where it stands unscrolled.
struct Shown {
    int column;
    int left;
    int width;
};

QList<Shown> shownColumns(const QTreeView &list, int count)
{
    QList<Shown> shown;
    int left = 0;
    for (int column = 0; column < count && column < list.header()->count(); ++column) {
        if (list.isColumnHidden(column))
            continue;
        shown.append({column, left, list.columnWidth(column)});
        left += list.columnWidth(column);
    }
    return shown;
}

} // namespace

FrozenColumns::FrozenColumns(ListView &list, int count)
    : QWidget(&list)
    , m_list(list)
    , m_count(count)
{
    setObjectName(QStringLiteral("frozenColumns"));
    setFocusPolicy(Qt::NoFocus);
    // A click, a double-click, the wheel or a right click here is the list's, on the row
    // beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);

    QHeaderView *header = list.header();
    connect(header, &QHeaderView::sectionResized, this, &FrozenColumns::follow);
    connect(header, &QHeaderView::geometriesChanged, this, &FrozenColumns::follow);
    header->viewport()->installEventFilter(this);
    list.installEventFilter(this);
    // The list repaints only the part of a row it shows; these columns show more.
    const auto repaint = [this] { update(); };
    connect(list.verticalScrollBar(), &QAbstractSlider::valueChanged, this, repaint);
    const QAbstractItemModel *model = list.model();
    connect(model, &QAbstractItemModel::dataChanged, this, repaint);
    connect(model, &QAbstractItemModel::rowsInserted, this, repaint);
    connect(model, &QAbstractItemModel::rowsRemoved, this, repaint);
    connect(model, &QAbstractItemModel::modelReset, this, repaint);
    connect(model, &QAbstractItemModel::layoutChanged, this, repaint);
    connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, this, repaint);
    connect(list.selectionModel(), &QItemSelectionModel::currentChanged, this, repaint);
    follow();
    show();
}

void FrozenColumns::follow()
{
    const QList<Shown> shown = shownColumns(m_list, m_count);
    const int width = shown.isEmpty() ? 0 : shown.last().left + shown.last().width;
    const QRect rows = m_list.viewport()->geometry();
    const int top = m_list.header()->isHidden() ? rows.top() : m_list.header()->geometry().top();
    setGeometry(rows.left(), top, qMin(width, rows.width()), rows.bottom() + 1 - top);
    setVisible(width > 0);
    update();
}

int FrozenColumns::columnAt(int x) const
{
    if (isHidden() || x >= width())
        return -1;
    for (const Shown &shown : shownColumns(m_list, m_count))
        if (x >= shown.left && x < shown.left + shown.width)
            return shown.column;
    return -1;
}

int FrozenColumns::headerHeight() const
{
    return m_list.viewport()->y() - y();
}

void FrozenColumns::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintHeader(painter);
    // The rows as the list lays them out, as they would stand if it had not scrolled sideways.
    const int across = m_list.header()->offset();
    painter.translate(across, headerHeight());
    const QRect rows(-across, 0, width(), height() - headerHeight());
    painter.setClipRect(rows);
    m_list.paintRows(painter, rows);
}

void FrozenColumns::paintHeader(QPainter &painter) const
{
    const auto *header = static_cast<const ListHeader *>(m_list.header());
    for (const Shown &shown : shownColumns(m_list, m_count))
        header->paintSectionAt(painter, QRect(shown.left, 0, shown.width, headerHeight()), shown.column);
}

bool FrozenColumns::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_list) {
        // The selected row's colour tells whether the list has the focus.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        return false;
    }
    return passToHeader(event);
}

// The header beneath shows other columns, scrolled under these: a press, a drag or a hover
// here is meant for the frozen column drawn on top, which stands there unscrolled.
bool FrozenColumns::passToHeader(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (m_passing || isHidden()
        || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
            && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove))
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (!m_headerPressed) {
        if (mouse->position().x() >= width())
            return false;
        m_headerPressed = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    }
    QWidget *header = m_list.header()->viewport();
    QMouseEvent passed(type, mouse->position() - QPointF(m_list.header()->offset(), 0), mouse->scenePosition(),
                       mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                       mouse->pointingDevice());
    m_passing = true;
    QCoreApplication::sendEvent(header, &passed);
    m_passing = false;
    if (type == QEvent::MouseButtonRelease)
        m_headerPressed = false;
    event->setAccepted(passed.isAccepted());
    return true;
}
