#pragma once

#include "app/mainlayout.h"
#include "monster_db/monsterloader.h"
#include "monster_db/recordlayout.h"

#include <QList>
#include <QObject>

#include <functional>

class MonsterDocument;

// The main window's record layouts: which it knows, which a file is read in, Reopen in
// Record Layout, and the list, its boxes and searches following the one in use.
class MainRecordLayouts : public QObject
{
    Q_OBJECT

public:
    MainRecordLayouts(QWidget *window, const MainLayout &ui, MonsterDocument &document);

    // The built-in layouts and those of the layout folder; the files that cannot be read
    // are named in a warning.
    void readKnown();
    // --layout NAME chooses the layout of the file opened at start, as the menu does.
    void takeStartLayout(const QString &path, const QString &name);
    // The layout to read the file at path in.
    General::LayoutChoice choice(const QString &path) const;
    // The list's columns, the boxes under it, the searches and the status bar follow the
    // document's layout.
    void show();
    // Asks for a layout to read the open file in; once confirm agrees, reads it again through
    // reload, which says whether it did. A file not read again keeps the layout it had.
    void reopen(const std::function<bool()> &confirm, const std::function<bool()> &reload);

private:
    QWidget *m_window;
    MainLayout m_ui;
    MonsterDocument &m_document;
    QList<RecordLayout> m_knownLayouts = RecordLayout::builtIn();
};
