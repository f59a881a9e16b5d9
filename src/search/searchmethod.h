#pragma once

// How a search compares: the ID column as whole numbers, or the keyword in the Name or
// JName column; NoMethod before one is chosen.
namespace SearchEngine {

enum Method { ByIndex = 0, ByName = 1, ByJName = 2, NoMethod = -1 };

} // namespace SearchEngine
