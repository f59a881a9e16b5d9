/*
 * Builds the problems window on the first show and keeps it fed: the document's fileChanged signal
 * brings a new layout, setItemSource a new place to read item IDs from. While there is no window
 * both pass it nothing, because show reads the current layout and IDs when it makes one.
 */
#include "app/problemslink.h"

#include "checks/numberset.h"
#include "document/monsterdocument.h"
#include "item_db/itemloader.h"
#include "list_view/listview.h"
#include "problems/frmproblems.h"
#include "rows/liststore.h"

ProblemsLink::ProblemsLink(QWidget *mainWindow, const MonsterDocument &document, ListView *list)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_document(document)
    , m_list(list)
{
    // Another file, or the same read in another layout.
    connect(&document, &MonsterDocument::fileChanged, this, [this] {
        if (m_window)
            m_window->setRecordLayout(m_document.recordLayout());
    });
}

void ProblemsLink::setItemSource(const ItemSource &source)
{
    m_itemSource = source;
    if (m_window)
        readItemIds();
}

void ProblemsLink::show()
{
    if (!m_window) {
        m_window = new frmProblems(m_document.rows(), m_mainWindow);
        m_window->setWindowIcon(m_mainWindow->windowIcon());
        m_window->setRecordLayout(m_document.recordLayout());
        // With the list as context object, the connection ends when the list is destroyed.
        connect(m_window, &frmProblems::rowChosen, m_list, [this](qsizetype row) {
            m_list->selectRow(row);
            m_list->setFocus(Qt::OtherFocusReason);
        });
    }
    // A window already on screen keeps its IDs; a hidden one reads them again, since the item file
    // may have changed meanwhile.
    if (!m_window->isVisible())
        readItemIds();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

// An item database that cannot be read leaves the item IDs read as numbers only.
void ProblemsLink::readItemIds()
{
    const frmItmBrowser::ItemDatabase database = frmItmBrowser::itemDatabase(m_itemSource);
    ListStore items(ItemLoader::ColumnCount);
    // When any of the three conditions fails, nullopt replaces the IDs of an earlier source.
    if (database.ok && !database.path.isEmpty()
        && General::LoadItemDatabase(database.path, items, database.encodingName).ok)
        m_window->setItemIds(NumberSet::ofIds(items));
    else
        m_window->setItemIds(std::nullopt);
}
