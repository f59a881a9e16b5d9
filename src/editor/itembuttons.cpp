#include "editor/itembuttons.h"

#include "editor/frmeditor.h"
#include "item_db/frmitmbrowser.h"
#include "search/textnumber.h"

namespace ItemButtons {

void attach(frmEditor &editor, const ItemSource &source)
{
    QObject::connect(&editor, &frmEditor::itemButtonClicked, &editor,
                     [&editor, source](int index) { btnItmBrowser_Click(editor, itemBrowser(), index, source); });
    editor.setItemNamesLoader([source](QString *path) { return frmItmBrowser::itemNames(source, path); });
}

frmItmBrowser::Memory &itemBrowser()
{
    static frmItmBrowser::Memory browser;
    return browser;
}

void btnItmBrowser_Click(frmEditor &editor, frmItmBrowser::Memory &browser, int index, const ItemSource &source)
{
    const int box = editor.itemFieldBox(index);
    // Text that is no 16-bit number leaves the ID of the previous opening.
    if (const std::optional<qint16> id = TextNumber::toInt16(editor.fieldText(box)))
        browser.ItemID = *id;
    browser.txtIndex = box;
    // A browser that closed itself while opening has already told the user why. The window
    // is the editor's child, so the editor is there whenever Okay is pressed.
    frmItmBrowser::browse(&editor, browser, source,
                          [&editor](int k, const QString &id) { editor.setFieldText(k, id); });
}

} // namespace ItemButtons
