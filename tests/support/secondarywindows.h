#pragma once

#include "app/frmabout.h"
#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "item_db/frmitmbrowser.h"
#include "monster_db/monsterfields.h"
#include "rows/liststore.h"
#include "support/itembrowser.h"
#include "support/storeedits.h"

#include <QString>
#include <QWidget>

#include <functional>

// Opens the editor (on a monster whose fields are their numbers), the item browser or the
// About window, and hands it to look while it is open. False for any other kind.
inline bool openSecondaryWindow(const QString &kind, const std::function<void(QWidget *)> &look)
{
    if (kind == QLatin1String("editor")) {
        MonsterDocument document;
        ListStore &list = document.rows();
        const qsizetype row = StoreEdits::add(list, "1001");
        for (int k = 1; k < MonsterFields::Count; ++k)
            StoreEdits::setCell(list, row, k, QByteArray::number(k));
        frmEditor editor(document);
        editor.Modify(row);
        look(&editor);
    } else if (kind == QLatin1String("item browser")) {
        QWidget caller;
        frmItmBrowser::Memory browser;
        whenOpen(look);
        frmItmBrowser::browse(&caller, browser);
    } else if (kind == QLatin1String("About")) {
        frmAbout about;
        about.show();
        look(&about);
    } else {
        return false;
    }
    return true;
}
