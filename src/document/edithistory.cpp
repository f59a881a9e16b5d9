/*
 * Keeps the applied edits below m_index and the undone ones from it on; undo and redo apply the
 * edit they step over. Changes run through tell, which compares the clean state before and after,
 * so cleanChanged is sent only when it flips.
 */
#include "document/edithistory.h"

#include "rows/liststore.h"

EditHistory::EditHistory(ListStore &rows, QObject *parent)
    : QObject(parent)
    , m_rows(rows)
{
}

template<typename Change>
void EditHistory::tell(Change change)
{
    const bool wasClean = isClean();
    change();
    Q_EMIT changed();
    if (isClean() != wasClean)
        Q_EMIT cleanChanged(isClean());
}

void EditHistory::push(RowEdit edit, const QString &text)
{
    if (edit.isEmpty())
        return;
    tell([&] {
        // With three edits saved at index 3 and two undone, a push at index 1 drops two and loses
        // the clean list.
        m_commands.erase(m_commands.begin() + m_index, m_commands.end());
        // The clean list was among the edits dropped: nothing leads back to it now.
        if (m_cleanIndex > m_index)
            m_cleanIndex = -1;
        m_rows.apply(edit);
        // By now apply has turned the edit into its inverse, which is what undo needs.
        m_commands.push_back({std::move(edit), text});
        ++m_index;
    });
}

void EditHistory::undo()
{
    if (!canUndo())
        return;
    tell([this] {
        --m_index;
        m_rows.apply(m_commands[size_t(m_index)].edit);
    });
}

void EditHistory::redo()
{
    if (!canRedo())
        return;
    tell([this] {
        m_rows.apply(m_commands[size_t(m_index)].edit);
        ++m_index;
    });
}

void EditHistory::clear()
{
    tell([this] {
        m_commands.clear();
        m_index = 0;
        m_cleanIndex = 0;
    });
}

QString EditHistory::undoText() const
{
    return canUndo() ? m_commands[size_t(m_index - 1)].text : QString();
}

QString EditHistory::redoText() const
{
    return canRedo() ? m_commands[size_t(m_index)].text : QString();
}

void EditHistory::setClean()
{
    tell([this] { m_cleanIndex = m_index; });
}

void EditHistory::setNeverClean()
{
    tell([this] { m_cleanIndex = -1; });
}
