#include "named_files.h"

#include <cerrno>
#include <cstring>

#include "common/escaped_bytes.h"

std::FILE* open_named(const char* path, std::string& why)
{
    if (path == nullptr) {
        why = "no path was given";
        return nullptr;
    }
    std::FILE* const opened = std::fopen(path, "r");
    if (opened == nullptr)
        why = "'" + escaped_bytes(path) + "' (" + std::strerror(errno) + ")";
    return opened;
}
