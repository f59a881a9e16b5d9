#pragma once

#include <QStringList>

#include <array>

// The 55 fields of a monster record, in line order. One table serves the list's column
// headers, the editor's boxes and labels, and the tests.
namespace MonsterFields {

constexpr int Count = 55;

struct Field {
    const char *name;        // column header
    const char16_t *caption; // editor label, leading spaces included
    const char *tooltip;     // editor label's tooltip, to translate in the context "MonsterFields"
    int left;                // editor box, twips
    int top;
    int width;
    bool readOnly;
};

extern const std::array<Field, Count> fields;

// The boxes that hold item IDs, in the order of their "..." buttons.
constexpr int ItemFieldCount = 13;
constexpr std::array<int, ItemFieldCount> itemFieldBoxes = {29, 31, 33, 35, 37, 39, 41, 43, 45, 46, 49, 51, 53};

QStringList headers();

} // namespace MonsterFields
