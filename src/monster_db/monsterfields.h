#pragma once

#include <QStringList>

#include <array>

// The 55 fields of the Athena layout's record, in line order, as the editor's window drawn
// for them places them. The Athena record layout takes its names and tooltips from here.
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
