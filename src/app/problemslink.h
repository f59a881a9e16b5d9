#pragma once

#include "item_db/frmitmbrowser.h"
#include "problems/frmproblems.h"

#include <QObject>
#include <QPointer>

class ListStore;
class MonsterDocument;
class ListView;
class QWidget;

// The main window's Problems window (View > Problems): made at its first opening over the
// open list, told the list's layout and the item database's IDs, and choosing a problem
// selects its monster in the list.
class ProblemsLink : public QObject
{
    Q_OBJECT

public:
    // The window checks the document's rows in the layout the document read them in.
    ProblemsLink(QWidget *mainWindow, const MonsterDocument &document, ListView *list);
    // Where the item database lies; its IDs are read at each opening and when this is set.
    void setItemSource(const ItemSource &source);

    // Shows the window, or brings it to the front.
    void show();
    frmProblems *window() const { return m_window; }

private:
    void readItemIds();

    QWidget *m_mainWindow;
    const MonsterDocument &m_document;
    ListView *m_list;
    ItemSource m_itemSource;
    QPointer<frmProblems> m_window;
};
