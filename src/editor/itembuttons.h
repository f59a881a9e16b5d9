#pragma once

#include "item_db/frmitmbrowser.h"

class frmEditor;

// The editor's "..." buttons, one an item field of its layout: each opens the item browser on its item-ID box,
// and the browser's Okay writes the chosen item's ID into that box. The only code that
// knows both the editor and the browser.
namespace ItemButtons {

// Routes the editor's "..." buttons to the program's one item browser, which reads the
// item database the source names.
void attach(frmEditor &editor, const ItemSource &source = {});

// What the program's item browser keeps from one opening to the next, whichever editor
// window opened it.
frmItmBrowser::Memory &itemBrowser();

// A click on button index (0 to 12 in the Athena layout): the browser's ItemID becomes the number in the
// button's box when the box holds a 16-bit number, else keeps the previous one; then the
// browser opens over the editor, aimed at that box.
void btnItmBrowser_Click(frmEditor &editor, frmItmBrowser::Memory &browser, int index, const ItemSource &source = {});

} // namespace ItemButtons
