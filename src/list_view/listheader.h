#pragma once

#include <QHeaderView>

class QPainter;

// The list's header. It lends its painting of a section to the frozen columns, which show
// their sections again where they stand before any scrolling.
class ListHeader : public QHeaderView
{
public:
    explicit ListHeader(QWidget *parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
    }

    void paintSectionAt(QPainter &painter, const QRect &rect, int section) const
    {
        paintSection(&painter, rect, section);
    }
};
