/*
 * Passes its stored edit to the list; QUndoStack::push calls redo(), so pushing the command
 * applies it.
 */
#include "monster_db/rowcommand.h"

#include "rows/liststore.h"

RowCommand::RowCommand(ListStore &list, RowEdit edit, const QString &text)
    : QUndoCommand(text)
    , m_list(list)
    , m_edit(std::move(edit))
{
}

void RowCommand::redo()
{
    m_list.apply(m_edit);
}

void RowCommand::undo()
{
    m_list.apply(m_edit);
}
