#include "file_window.h"

#include <algorithm>
#include <memory>
#include <sys/stat.h>

#include "common/scanning.h"

namespace {

constexpr std::size_t chunk = 64 * 1024;

}  // namespace

std::string bytes_at(std::FILE* file, std::uint64_t offset, std::size_t count)
{
    std::string bytes(count, '\0');
    std::clearerr(file);
    if (fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0)
        return {};
    bytes.resize(std::fread(bytes.data(), 1, count, file));
    return bytes;
}

bounded_run bytes_to_white_space(std::FILE* file, std::uint64_t offset, std::size_t shown)
{
    bounded_run run;
    const std::unique_ptr<char[]> buffer(new char[chunk]);
    std::clearerr(file);
    if (fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0)
        return run;
    while (run.length < look_ahead_bytes) {
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, look_ahead_bytes - run.length));
        const std::size_t got = std::fread(buffer.get(), 1, wanted, file);
        const char* const end = std::find_if(buffer.get(), buffer.get() + got,
                                             [](char c) { return is_white_space(static_cast<unsigned char>(c)); });
        const std::size_t count = static_cast<std::size_t>(end - buffer.get());
        run.first_bytes.append(buffer.get(), std::min(count, shown - std::min(shown, run.first_bytes.size())));
        run.length += count;
        if (count < wanted)
            return run;
    }
    run.length_at_least = true;
    return run;
}

byte_count bytes_after(std::FILE* file, std::uint64_t offset)
{
    struct stat status;
    if (fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode)) {
        const std::uint64_t size = static_cast<std::uint64_t>(status.st_size);
        return {size - std::min(size, offset), false};
    }
    const std::unique_ptr<char[]> buffer(new char[chunk]);
    byte_count seen;
    std::clearerr(file);
    if (fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0)
        return seen;
    while (seen.count < look_ahead_bytes) {
        const std::size_t got = std::fread(buffer.get(), 1, chunk, file);
        seen.count += got;
        if (got < chunk)
            return seen;
    }
    seen.at_least = true;
    return seen;
}
