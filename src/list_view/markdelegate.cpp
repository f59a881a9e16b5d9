/*
 * Shows a row's mark through the font of each cell's style option.
 */
#include "list_view/markdelegate.h"

#include "list_view/listproxy.h"

void MarkDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // Comes first: a font the model supplies would otherwise replace the mark's.
    QStyledItemDelegate::initStyleOption(option, index);
    switch (index.data(ListProxy::MarkRole).toInt()) {
    case ListProxy::Edited:
    case ListProxy::Added:
        option->font.setBold(true);
        break;
    case ListProxy::Moved:
        option->font.setItalic(true);
        break;
    default:
        break;
    }
}
