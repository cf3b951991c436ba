#include "files/file_window.h"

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
    while (run.length < read_beyond_stop) {
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, read_beyond_stop - run.length));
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

byte_count bytes_after(std::FILE* file, const file_extent& extent, std::uint64_t offset)
{
    struct stat status;
    if (fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode)) {
        const std::uint64_t size = static_cast<std::uint64_t>(status.st_size);
        return {size - std::min(size, offset), false};
    }
    return {extent.bytes - std::min(extent.bytes, offset), !extent.whole};
}
