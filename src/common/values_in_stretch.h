// How many reads a stretch that both files hold alike gives
// (identical_stretch.h), for the kinds that pass such a stretch whole: where
// only a count of the values is watched, the count is all that is told of it.
// A stretch begins where a read begins and ends at a token's end. It is read
// 64 bytes at a time as bit masks, in blocks of the chosen width
// (block_scanners.h), the last few bytes one at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "block_scanners.h"
#include "scanning.h"

namespace stretch_count_detail {

// Tokens in [p, p + length), and with line ends, also each run of white
// space before a token that holds a line feed.
template <bool with_line_ends, class Blocks>
std::uint64_t values_in(const char* p, std::ptrdiff_t length)
{
    constexpr int width = Blocks::size;
    const auto block_bits = [](typename Blocks::mask mask, int block) {
        return static_cast<std::uint64_t>(mask) << (width * block);
    };
    const char* const end = p + length;
    std::uint64_t count = 0;
    // Whether the byte before is a token's, and whether the white space
    // since the last token holds a line feed.
    std::uint64_t in_token = 0;
    std::uint64_t line_ended = 0;
    for (; end - p >= 64; p += 64) {
        std::uint64_t token_bytes = 0;
        std::uint64_t line_feeds = 0;
        for (int block = 0; block < 64 / width; ++block) {
            token_bytes |= block_bits(Blocks::non_white_space(p + width * block), block);
            if constexpr (with_line_ends)
                line_feeds |= block_bits(Blocks::bytes_equal_to(p + width * block, '\n'), block);
        }
        count += Blocks::set_bits(token_bytes & ~((token_bytes << 1) | in_token));
        in_token = token_bytes >> 63;
        if constexpr (with_line_ends) {
            // Adding a run's line feeds to the run of white space carries to
            // the byte past the run, the next token's first, only where the
            // run holds one; a run that reaches the top carries on.
            const std::uint64_t white = ~token_bytes;
            const std::uint64_t partial = white + line_feeds;
            const std::uint64_t carried = partial + line_ended;
            count += Blocks::set_bits(carried & token_bytes);
            line_ended = (partial < white) | (carried < partial);
        }
    }
    for (; p < end; ++p) {
        const std::uint64_t token_byte = white_space_bytes[static_cast<unsigned char>(*p)] ? 0 : 1;
        if (token_byte & ~in_token) {
            count += 1 + line_ended;
            line_ended = 0;
        }
        if constexpr (with_line_ends)
            line_ended |= *p == '\n';
        in_token = token_byte;
    }
    return count;
}

// The line feeds in [p, p + length), the last few bytes in 64 of their own
// after which NULs stand.
template <class Blocks>
std::uint64_t line_feeds_in(const char* p, std::ptrdiff_t length)
{
    constexpr int width = Blocks::size;
    const auto line_feeds_at = [](const char* at) {
        std::uint64_t line_feeds = 0;
        for (int block = 0; block < 64 / width; ++block)
            line_feeds |= static_cast<std::uint64_t>(Blocks::bytes_equal_to(at + width * block, '\n')) << (width * block);
        return static_cast<std::uint64_t>(Blocks::set_bits(line_feeds));
    };
    const char* const end = p + length;
    std::uint64_t count = 0;
    for (; end - p >= 64; p += 64)
        count += line_feeds_at(p);
    if (p < end) {
        char last[64] = {};
        std::memcpy(last, p, static_cast<std::size_t>(end - p));
        count += line_feeds_at(last);
    }
    return count;
}

}  // namespace stretch_count_detail

// The tokens in [p, p + length): runs of bytes that are not white space.
inline std::uint64_t tokens_in(const char* p, std::ptrdiff_t length)
{
    return with_chosen_blocks(
        [=]<class Blocks>(Blocks) { return stretch_count_detail::values_in<false, Blocks>(p, length); });
}

// linecmp's values in [p, p + length): each token, and each line's end
// before a token, which is a run of white space that holds a line feed.
inline std::uint64_t line_values_in(const char* p, std::ptrdiff_t length)
{
    return with_chosen_blocks(
        [=]<class Blocks>(Blocks) { return stretch_count_detail::values_in<true, Blocks>(p, length); });
}

// The line feeds in [p, p + length), for whoever must know the line where a
// place lies.
inline std::uint64_t line_feeds_in(const char* p, std::ptrdiff_t length)
{
    return with_chosen_blocks(
        [=]<class Blocks>(Blocks) { return stretch_count_detail::line_feeds_in<Blocks>(p, length); });
}
