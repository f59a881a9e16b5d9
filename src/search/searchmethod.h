#pragma once

// How a search compares: the ID column as whole numbers, or the keyword in the Name or
// JName column; NoMethod before one is chosen.
namespace SearchEngine {

enum Method { ByIndex = 0, ByName = 1, ByJName = 2, NoMethod = -1 };

// The columns the methods search: by index the ID's, by name and by JName those of the
// record layout's name and second name.
struct SearchColumns {
    int id = 0;
    int name = 1;
    int secondName = 2;

    // -1 for a method that searches none.
    int of(int method) const
    {
        switch (method) {
        case ByIndex:
            return id;
        case ByName:
            return name;
        case ByJName:
            return secondName;
        default:
            return -1;
        }
    }
    bool operator==(const SearchColumns &) const = default;
};

} // namespace SearchEngine
