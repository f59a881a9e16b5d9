#pragma once

#include <QStyledItemDelegate>

// Draws a row as its mark says (ListProxy::MarkRole): edited and added rows in bold, moved
// rows in italics. A font says it in any palette and any style.
class MarkDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
