/*
 * Reads and writes whole files through C stdio; each function opens and closes its own file, so
 * nothing is shared between calls.
 */
#include "rawfile.h"

#include <cstdio>

#include <unistd.h>

namespace RawFile {

Bytes read(const std::string &path)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return {};
    Bytes bytes;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        std::rewind(file);
        if (size > 0) {
            bytes = Bytes(std::size_t(size));
            // After a short read the view covers only the bytes that arrived, not the
            // uninitialised rest.
            bytes.shrink(std::fread(bytes.data(), 1, std::size_t(size), file));
        }
    }
    std::fclose(file);
    return bytes;
}

bool write(const std::string &path, std::string_view bytes)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes the buffer and can still fail; it comes first so that a short write also
    // closes the file.
    return std::fclose(file) == 0 && written;
}

bool replace(const std::string &path, std::string_view bytes)
{
    const std::string temporary = path + ".new";
    std::FILE *file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fflush comes first because fdatasync covers only what stdio has already handed to the
    // kernel.
    written = std::fflush(file) == 0 && fdatasync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    return written && std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace RawFile
