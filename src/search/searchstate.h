#pragma once

#include "search/searchengine.h"

#include <QtGlobal>

// Where a window's search stands: what the last "Search!" found and where the arrows
// step from. Rows are numbered from 1; 0 means no row.
struct SearchState {
    qsizetype ResultCount = 0;                 // rows the last search matched
    qsizetype CurrentRow = 0;                  // the match now shown
    qsizetype FirstRow = 0;                    // the first match of the last search
    qsizetype LastRow = 0;                     // the match the arrows stop at: the last, or by ID the first
    int SearchMethod = SearchEngine::NoMethod; // 0 by ID, 1 by Name, 2 by JName, -1 none chosen yet

    // No search made yet, and the method the window opens with.
    static SearchState noSearchYet(int method)
    {
        SearchState state;
        state.SearchMethod = method;
        return state;
    }

    bool operator==(const SearchState &) const = default;
};
