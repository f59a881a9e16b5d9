#pragma once

#include "item_db/frmitmbrowser.h"
#include "monster_db/recordlayout.h"
#include "problems/frmproblems.h"

#include <QObject>
#include <QPointer>

class ListStore;
class ListView;
class QWidget;

// The main window's Problems window (View > Problems): made at its first opening over the
// open list, told the list's layout and the item database's IDs, and choosing a problem
// selects its monster in the list.
class ProblemsLink : public QObject
{
    Q_OBJECT

public:
    ProblemsLink(QWidget *mainWindow, const ListStore &rows, ListView *list);

    // The layout the list is read in now; a window already open checks by it from then on.
    void setRecordLayout(const RecordLayout &layout);
    // Where the item database lies; its IDs are read at each opening and when this is set.
    void setItemSource(const ItemSource &source);

    // Shows the window, or brings it to the front.
    void show();
    frmProblems *window() const { return m_window; }

private:
    void readItemIds();

    QWidget *m_mainWindow;
    const ListStore &m_rows;
    ListView *m_list;
    RecordLayout m_layout = RecordLayout::athena();
    ItemSource m_itemSource;
    QPointer<frmProblems> m_window;
};
