#pragma once

// What a field of a monster record holds, as its record layout says. The editor, the
// checks and the list read a field's meaning from this, never from its position.
enum class FieldKind {
    Id,      // the monster's ID: a whole number, unique in the file
    Name,    // one of the monster's names (sprite, display or second name)
    Number,  // a whole number
    ItemId,  // an item's ID in the item database; 0 is "no item"
    Chance,  // an item's or the MVP experience's chance, out of 10,000
    Size,    // 0 Small, 1 Medium, 2 Large
    Race,    // 0 Formless ... 9 Dragon
    Element, // element + 20 x level
    Mode,    // a bit mask, written in decimal or in hex with 0x
    Text,    // anything else
};
