#pragma once

#include <QWidget>

class ListView;

// The first columns of a list, painted again over its left edge so that they stay in place
// when the list scrolls sideways. It paints the list's own header sections and rows where
// the list lays them out, so that each row beside it is the list's row, whatever the font,
// the style or the scrolling. It is no view of its own: it never takes the focus, the mouse
// reaches the list beneath it, and a screen reader meets the list alone.
class FrozenColumns : public QWidget
{
    Q_OBJECT

public:
    FrozenColumns(ListView &list, int count);

    // Takes the list's column widths, hidden columns and size again.
    void follow();
    // The column shown at x, -1 where none is.
    int columnAt(int x) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int headerHeight() const;
    void paintHeader(QPainter &painter) const;
    bool passToHeader(QEvent *event);

    ListView &m_list;
    int m_count;
    // A press on the header beside the frozen columns, until its release: the drag of a
    // column's edge goes on where it began.
    bool m_headerPressed = false;
    bool m_passing = false;
};
