#pragma once

#include "files/fileresult.h"
#include "item_db/itemnames.h"
#include "search/searchstate.h"

#include <QDialog>

#include <functional>

class ListStore;
class ListView;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class SearchBar;
struct ItemLayout;

// The item database and code page the caller names (from the command line); an empty one
// is the configuration's, read anew at each opening.
struct ItemSource {
    QString path;
    QString encodingName;
};

// The item browser: a modal window listing item_db.txt, with a search bar over it, for
// picking the ID that goes into one item box of the caller. Each opening makes the window,
// its controls and its item list anew and discards them at close; what it keeps from one
// opening to the next lies in its Memory, which the caller holds.
class frmItmBrowser : public QDialog
{
    Q_OBJECT

public:
    struct Memory {
        // The item to select when the window opens; 0 stands for 501.
        qint16 ItemID = 0;
        // Which of the caller's boxes Okay writes into.
        int txtIndex = 0;
        // The search bar's state as the last opening left it; each opening sets it afresh.
        // Before the first, the browser opens searching by ID.
        SearchState searchState = SearchState::noSearchYet(SearchEngine::ByIndex);
    };

    // Okay chose the item: its ID goes into the caller's box number `box`. The browser
    // reaches the caller's boxes only through this.
    using ItemChosen = std::function<void(int box, const QString &id)>;

    // Opens the window over parent and waits until it closes. Returns false, after a
    // message, when the opening closed it before it was shown: the item database is
    // missing, or it or the configuration cannot be read.
    static bool browse(QWidget *parent, Memory &memory, const ItemSource &source = {}, const ItemChosen &chosen = {});

    // Where the item database lies and its code page: the source's, else the
    // configuration's (read anew at each call). !ok when the configuration cannot be read.
    struct ItemDatabase : FileResult {
        QString path;
        QString encodingName;
        bool fromCommandLine = true; // where the path came from, to say so when it is missing
        QString warning;             // the default configuration could not be written
    };
    static ItemDatabase itemDatabase(const ItemSource &source);
    // The names of its items, nothing when it cannot be read; *path tells which file.
    static ItemNames itemNames(const ItemSource &source, QString *path = nullptr);

    ~frmItmBrowser() override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void btnOK_Click();
    void btnCancel_Click();

private:
    frmItmBrowser(Memory &memory, const ItemSource &source, const ItemChosen &chosen, QWidget *parent);

    // The opening; false, after a message, when the window must close unshown.
    bool Form_Load();
    void buildLayout();
    void buildSearchBar();
    void anchorControls();
    void fail(const QString &text, const QString &details = {});
    void showLayout(const ItemLayout &layout);

    Memory &m_memory;
    const ItemSource m_source;
    const ItemChosen m_chosen;
    // Made first, so that it outlives the views that show it.
    ListStore *m_items;
    QGroupBox *Frame1;
    QLabel *m_lblItemMissing;
    ListView *lstItem;
    QLineEdit *txtItmID;
    QLineEdit *txtItmName;
    QLineEdit *txtItmJName;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    SearchBar *m_searchBar = nullptr;
};
