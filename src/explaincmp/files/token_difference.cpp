#include "files/token_difference.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "files/file_window.h"

namespace {

constexpr std::size_t chunk = 64 * 1024;

// Up to `count` bytes of the token from `from` on: fewer if the file has
// changed since the run read it.
std::size_t read_at(const token_extent& token, std::uint64_t from, char* into, std::size_t count)
{
    if (fseeko(token.file, static_cast<off_t>(token.offset + from), SEEK_SET) != 0)
        return 0;
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, token.length - std::min(from, token.length)));
    return std::fread(into, 1, count, token.file);
}

// The token's first shown bytes from `from` on.
std::string bytes_from(const token_extent& token, std::uint64_t from)
{
    const std::uint64_t left = token.length - std::min(from, token.length);
    return bytes_at(token.file, token.offset + from, static_cast<std::size_t>(std::min<std::uint64_t>(shown_token_bytes, left)));
}

}  // namespace

bool same_bytes(const char* a, const char* b, std::size_t count)
{
    return std::memcmp(a, b, count) == 0;
}

first_difference find_first_difference(const token_extent& out, const token_extent& sol, byte_rule alike)
{
    const std::unique_ptr<char[]> out_bytes(new char[chunk]);
    const std::unique_ptr<char[]> sol_bytes(new char[chunk]);
    first_difference found;
    for (;;) {
        const std::size_t out_got = read_at(out, found.common_length, out_bytes.get(), chunk);
        const std::size_t sol_got = read_at(sol, found.common_length, sol_bytes.get(), chunk);
        const std::size_t both = std::min(out_got, sol_got);
        std::size_t same = 0;
        while (same != both && alike(out_bytes.get() + same, sol_bytes.get() + same, 1))
            ++same;
        found.common_length += same;
        if (same < chunk)
            break;
    }
    found.out_text = bytes_from(out, found.common_length);
    found.sol_text = bytes_from(sol, found.common_length);
    return found;
}
