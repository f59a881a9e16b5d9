#pragma once

#include "rows/rowedit.h"

#include <QObject>
#include <QString>

#include <vector>

class ListStore;

// The undo history of one list: each edit is applied to the list when it is pushed, and
// applying it turns it into the edit that undoes it, so undo and redo both apply it again.
// The clean index marks where the list matches the file it was loaded from or saved to.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    explicit EditHistory(ListStore &rows, QObject *parent = nullptr);

    // Applies the edit and makes it the one to undo; the edits undone before are dropped.
    // An empty edit changes nothing and is not kept.
    void push(RowEdit edit, const QString &text);
    void undo();
    void redo();
    // Forgets every edit: the list as it is now is clean.
    void clear();

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < qsizetype(m_commands.size()); }
    QString undoText() const;
    QString redoText() const;
    // How many edits are applied; the clean index is -1 once no undo or redo can get back
    // to the clean list.
    qsizetype index() const { return m_index; }
    qsizetype cleanIndex() const { return m_cleanIndex; }
    bool isClean() const { return m_index == m_cleanIndex; }
    // The list as it is now matches the file.
    void setClean();
    // The list as it is now matches no file, and no undo leads back to one: a list of edits
    // recovered after a crash.
    void setNeverClean();

Q_SIGNALS:
    // Anything above may have changed: the index, the texts or the clean state.
    void changed();
    void cleanChanged(bool clean);

private:
    struct Command {
        RowEdit edit;
        QString text;
    };
    // Runs the change and tells what it did to the clean state.
    template<typename Change>
    void tell(Change change);

    ListStore &m_rows;
    std::vector<Command> m_commands;
    qsizetype m_index = 0;
    qsizetype m_cleanIndex = 0;
};
