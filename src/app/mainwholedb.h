#pragma once

#include "app/mainlayout.h"
#include "progress/workrunner.h"
#include "whole_db/loadedfile.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class frmChanges;
class frmFilter;
class MonsterDocument;
class QAction;
class QCheckBox;
class QLabel;
struct FilterCondition;

// The main window's work over the whole database: the view's own sort and the file's, the
// filter, the bulk edit, copying and pasting rows, the item database that goes with the
// file, and the changes since the file was loaded or saved, marked in the list and listed
// in View -> Changes.
struct BulkChange;

class MainWholeDb : public QObject
{
    Q_OBJECT

public:
    MainWholeDb(QWidget *window, const MainLayout &ui, MonsterDocument &document);
    ~MainWholeDb() override;

    // The item database chosen for the open file (File -> Open Item Database..., the
    // command line or Open Recent), empty when none was: then the one beside the file,
    // else the configuration's, is used.
    void chooseItemDatabase(const QString &path);
    // The item database in use: the chosen one, else the one beside the file; empty for
    // the configuration's.
    const QString &itemDatabase() const { return m_itemDatabase; }
    // Opens a monster file: from Open Recent with the item database and code page kept for
    // it (load gets the code page, empty when none was kept), otherwise with the item
    // database chosen only when it is the open file again. A failed load keeps the choice.
    bool openWithChoices(const QString &monsterFile, bool fromRecent, const std::function<bool(const QString &)> &load);

    // How the filter and the bulk edit run: by default here and now; the window runs them
    // on a worker thread, with the status bar's progress.
    void setWorkRunner(WorkRunner runner) { m_runWork = std::move(runner); }

    // Whether the file as loaded or last saved lacks the row's ID: a monster added since.
    bool isNewRow(qsizetype row) const;

    void copyRows();
    void pasteRows();
    void editRows();
    void applyBulkChange(const std::vector<qsizetype> &rows, const BulkChange &change, const QString &fieldName);
    void showFilter();
    void showChanges();
    void sortFileByThisColumn();
    void openItemDatabase();

Q_SIGNALS:
    // The item database to use changed: the file's own, or a chosen one.
    void itemDatabaseChanged(const QString &path);

private:
    void addActions();
    void addShowOnlyMatches();
    void followFile();
    void followEdit();
    void refreshMarks();
    void applyFilter(const FilterCondition &condition);
    void showAll();
    void showFilterCount();
    void searchFilterIfAsked();
    void showItemDatabase();
    void sortFile(int column, Qt::SortOrder order);
    int thisColumn() const;
    std::vector<qsizetype> rowsToEdit() const;
    QStringList fieldNames() const;

    QWidget *m_window;
    MainLayout m_ui;
    MonsterDocument &m_document;
    LoadedFile m_loaded;
    QString m_chosenItemDatabase;
    QString m_itemDatabase; // in use
    QPointer<frmFilter> m_filter;
    QPointer<frmChanges> m_changes;
    QCheckBox *m_chkShowOnlyMatches = nullptr;
    QLabel *m_lblFilterCount = nullptr;
    QLabel *m_lblItemDatabase = nullptr;
    QTimer m_marksLater; // the marks after a run of edits, once
    WorkRunner m_runWork = Work::runHere;
};
