#include "editor/itembuttons.h"

#include "editor/frmeditor.h"
#include "item_db/frmitmbrowser.h"
#include "search/textnumber.h"

namespace ItemButtons {

void attach(frmEditor &editor)
{
    editor.onItemButton = [&editor](int index) { btnItmBrowser_Click(editor, itemBrowser(), index); };
    editor.setItemNamesLoader([](QString *path) { return itemBrowser().itemNames(path); });
}

frmItmBrowser &itemBrowser()
{
    static frmItmBrowser browser;
    return browser;
}

void btnItmBrowser_Click(frmEditor &editor, frmItmBrowser &browser, int index)
{
    const int box = editor.itemFieldBox(index);
    // Text that is no 16-bit number leaves the ID of the previous opening.
    if (const std::optional<qint16> id = TextNumber::toInt16(editor.fieldText(box)))
        browser.ItemID = *id;
    browser.txtIndex = box;
    browser.writeBox = [&editor](int k, const QString &id) { editor.setFieldText(k, id); };
    // A browser that closed itself while opening has already told the user why.
    browser.show(&editor);
}

} // namespace ItemButtons
