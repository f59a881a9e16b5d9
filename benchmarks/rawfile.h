#pragma once

#include <string>

// The floors' way of reading a file: its size, then one read into a string.
namespace RawFile {

// Empty when the file cannot be read; the floors run on files just written.
std::string read(const std::string &path);
// One buffered write of the bytes; false when any step fails.
bool write(const std::string &path, const std::string &bytes);

} // namespace RawFile
