#pragma once

#include <cstddef>
#include <string>

// What loading a database cannot do without, as plain C++: one fread of the file, whether
// it is valid UTF-8 (which decides its code page), every line end (CR LF, CR or LF, as the
// loaders take them), and the first commas of each line that holds a record: one that is
// not a comment ("//" first) and, for monsters, not empty.
namespace LoadFloor {

struct Figures {
    std::size_t lines = 0;
    std::size_t records = 0;
    std::size_t fieldStarts = 0; // the sum of where the fields after the commas start
    bool utf8 = false;
};

enum class EmptyLines { Skipped, AreRecords };
// Whether the file is expected to be valid UTF-8.
enum class Utf8 { Is, Not };

Figures load(const std::string &path, int commas, EmptyLines emptyLines);

} // namespace LoadFloor
