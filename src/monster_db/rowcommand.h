#pragma once

#include "rows/rowedit.h"

#include <QUndoCommand>

class ListStore;

// One edit of the monster list in the undo history. Applying an edit turns it into the
// one that undoes it, so redo and undo both apply it.
class RowCommand : public QUndoCommand
{
public:
    RowCommand(ListStore &list, RowEdit edit, const QString &text);

    void redo() override;
    void undo() override;

private:
    ListStore &m_list;
    RowEdit m_edit;
};
