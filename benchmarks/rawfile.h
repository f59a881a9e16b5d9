#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

// The floors' way of reading and writing a file: its size, then one read into memory that
// nothing initialises first; one buffered write.
namespace RawFile {

class Bytes
{
public:
    Bytes() = default;
    explicit Bytes(std::size_t size)
        : m_data(new char[size])
        , m_size(size)
    {
    }

    char *data() { return m_data.get(); }
    std::string_view view() const { return {m_data.get(), m_size}; }
    void shrink(std::size_t size) { m_size = size; }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
};

// Empty when the file cannot be read; the floors run on files just written.
Bytes read(const std::string &path);
// One buffered write of the bytes; false when any step fails.
bool write(const std::string &path, std::string_view bytes);
// What a save that cannot leave a cut-off file does: the bytes into a new file beside the
// path, on the disk (fdatasync), then renamed over the path. False when any step fails.
bool replace(const std::string &path, std::string_view bytes);

} // namespace RawFile
