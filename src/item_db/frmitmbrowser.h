#pragma once

#include "item_db/itemnames.h"
#include "search/searchstate.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

class QWidget;

// The item database and code page the caller names (from the command line); an empty one
// is the configuration's, read anew at each opening.
struct ItemSource {
    QString path;
    QString encodingName;
};

// The item browser: a modal window listing item_db.txt, with a search bar over it, for
// picking the ID that goes into one item box of the caller. The program keeps one of
// these objects; its window, controls and item list are made anew at every opening and
// discarded at close, while the variables below keep their values between openings.
class frmItmBrowser : public QObject
{
    Q_OBJECT

public:
    explicit frmItmBrowser(QObject *parent = nullptr);
    ~frmItmBrowser() override;

    // The item to select when the window opens; 0 stands for 501.
    qint16 ItemID = 0;
    // Which of the caller's boxes Okay writes into.
    int txtIndex = 0;

    // Where the item database lies and its code page: the source's, else the
    // configuration's (read anew at each call).
    struct ItemDatabase {
        QString path;
        QString encodingName;
        bool fromCommandLine = true; // where the path came from, to say so when it is missing
        QString error;               // the configuration cannot be read
        QString warning;             // the default configuration could not be written
    };
    static ItemDatabase itemDatabase(const ItemSource &source);
    // The names of its items, nothing when it cannot be read; *path tells which file.
    static ItemNames itemNames(const ItemSource &source, QString *path = nullptr);

    // The search bar's state as the last opening left it; each opening sets it afresh.
    // Before the first, no search and the method by ID, as the browser opens searching.
    SearchState searchState{.SearchMethod = SearchEngine::ByIndex};

    // Opens the window over parent and waits until it closes. Returns false, after a
    // message, when the opening closed it before it was shown: the item database is
    // missing, or it or the configuration cannot be read.
    bool show(QWidget *parent, const ItemSource &source = {});

    // The window while it is open, else nullptr.
    QDialog *window() const { return m_window; }

Q_SIGNALS:
    // Okay chose the item: its ID goes into the caller's box number txtIndex. The browser
    // reaches the caller's boxes only through this.
    void itemChosen(int box, const QString &id);

private:
    QPointer<QDialog> m_window;
};
