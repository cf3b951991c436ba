#include "named_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#include "common/escaped_bytes.h"

namespace {

void add_identity(named_files& files, const char* role, const struct stat& status)
{
    files.judged.push_back({status.st_dev, status.st_ino, role});
}

// Why `opened` cannot be read, as read(2) would fail on it; 0 where it can.
int unreadable(std::FILE* opened)
{
    const int descriptor = fileno(opened);
    struct stat status;
    if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode))
        return EISDIR;
    const int flags = fcntl(descriptor, F_GETFL);
    return flags >= 0 && (flags & O_ACCMODE) == O_WRONLY ? EBADF : 0;
}

std::string with_reason(const std::string& named, int error)
{
    return named + " (" + std::strerror(error) + ")";
}

}  // namespace

std::string quoted_path(const char* path)
{
    // Appended in steps: GCC 12 sees an overlap in `"'" + std::string`
    // where there is none (-Wrestrict), in code compiled without
    // link-time optimising, as the library's archive is.
    std::string quoted(1, '\'');
    quoted += escaped_bytes(path);
    quoted += '\'';
    return quoted;
}

std::FILE* open_named(const char* path, std::string& why)
{
    if (path == nullptr) {
        why = "no path was given";
        return nullptr;
    }
    std::FILE* const opened = open_stream_above_standard_streams(path, O_RDONLY, "r");
    if (opened == nullptr)
        why = with_reason(quoted_path(path), errno);
    return opened;
}

void check_readable(named_files& files, std::string out_named, std::string sol_named)
{
    files.out_named = std::move(out_named);
    files.sol_named = std::move(sol_named);
    if (const int error = unreadable(files.sol))
        files.failure = failure_of(outcome::sol_unreadable, with_reason(files.sol_named, error));
    else if (const int error = unreadable(files.out))
        files.failure = failure_of(outcome::out_unreadable, with_reason(files.out_named, error));
}

run_outcome unless_read_failed(const named_files& files, run_outcome ended)
{
    const int error = errno;
    if (std::ferror(files.sol))
        return failure_of(outcome::sol_unreadable, with_reason(files.sol_named, error));
    if (std::ferror(files.out))
        return failure_of(outcome::out_unreadable, with_reason(files.out_named, error));
    return ended;
}

void add_judged(named_files& files, const char* role, const char* path)
{
    struct stat status;
    if (path != nullptr && stat(path, &status) == 0)
        add_identity(files, role, status);
}

void add_judged(named_files& files, const char* role, std::FILE* opened)
{
    struct stat status;
    if (opened != nullptr && fstat(fileno(opened), &status) == 0)
        add_identity(files, role, status);
}
