#include "files/rest_difference.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

constexpr std::size_t chunk = 64 * 1024;

// Whether a rest that gave out after `length` bytes ended with its file,
// and not with what the second pass may read of it.
bool ends_file(const rest_extent& rest, std::uint64_t length)
{
    return rest.extent.whole || rest.offset + length < rest.extent.bytes;
}

}  // namespace

std::size_t read_rest_at(const rest_extent& rest, std::uint64_t from, char* into, std::size_t count)
{
    const std::uint64_t start = rest.offset + from;
    if (start >= rest.extent.bytes || fseeko(rest.file, static_cast<off_t>(start), SEEK_SET) != 0)
        return 0;
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, rest.extent.bytes - start));
    return std::fread(into, 1, count, rest.file);
}

rest_comparison compare_rests(const rest_extent& out, const rest_extent& sol)
{
    const std::unique_ptr<char[]> out_bytes(new char[chunk]);
    const std::unique_ptr<char[]> sol_bytes(new char[chunk]);
    rest_comparison found;
    for (;;) {
        const std::size_t out_got = read_rest_at(out, found.common_length, out_bytes.get(), chunk);
        const std::size_t sol_got = read_rest_at(sol, found.common_length, sol_bytes.get(), chunk);
        const std::size_t both = std::min(out_got, sol_got);
        const char* const first = out_bytes.get();
        const char* const alike_end = std::mismatch(first, first + both, sol_bytes.get()).first;
        const std::size_t same = static_cast<std::size_t>(alike_end - first);
        const char* const last_line_feed =
            std::find(std::make_reverse_iterator(alike_end), std::make_reverse_iterator(first), '\n').base();
        found.line_feeds += static_cast<std::uint64_t>(std::count(first, alike_end, '\n'));
        found.after_last_line_feed = last_line_feed == first ? found.after_last_line_feed + same
                                                             : static_cast<std::uint64_t>(alike_end - last_line_feed);
        found.common_length += same;
        if (same < both)
            return found;
        if (out_got == chunk && sol_got == chunk)
            continue;
        // A rest that gave fewer bytes than asked stopped at its file's end
        // or at what the second pass may read, where nothing is known beyond.
        const bool out_stopped = out_got <= sol_got;
        const bool sol_stopped = sol_got <= out_got;
        const bool out_ended = out_stopped && ends_file(out, found.common_length);
        const bool sol_ended = sol_stopped && ends_file(sol, found.common_length);
        found.same = out_stopped && sol_stopped && out_ended && sol_ended;
        found.bounded = (out_stopped && !out_ended) || (sol_stopped && !sol_ended);
        return found;
    }
}
