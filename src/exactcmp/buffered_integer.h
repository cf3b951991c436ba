// The common case of an integer, read in one step inside the caller's loop:
// one that lies wholly in the reader's buffer, with the byte after it.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "common/scanning.h"
#include "common/stream_reader.h"
#include "digit_block.h"

// The value of a sign and a magnitude, or the nearest 64-bit limit when the
// magnitude is beyond the range.
inline std::int64_t saturated_integer(bool negative, std::uint64_t magnitude)
{
    const std::uint64_t largest = std::uint64_t{std::numeric_limits<std::int64_t>::max()} + negative;
    magnitude = magnitude < largest ? magnitude : largest;
    // Negation as arithmetic, not a choice: a 32-bit build then keeps both
    // halves in registers instead of negating the value in memory.
    const std::uint64_t all_if_negative = 0 - std::uint64_t{negative};
    return static_cast<std::int64_t>((magnitude ^ all_if_negative) - all_if_negative);
}

// After white space: when the buffer holds an optional sign, 1 to 19 digits
// and a byte after them that is not a digit, all within the 33 bytes after
// the white space and before limit(), consumes all but that byte, stores the
// value (saturated) and returns true. Otherwise consumes nothing and returns
// false, and the general reader decides: near the end of the buffer, for a
// longer number, and for text that is not a number.
inline bool read_buffered_integer(stream_reader& in, std::int64_t& value)
{
    static_assert(stream_reader::lookbehind >= 24 - 9, "the 24-byte block of a number past 8 digits may start before the cursor");
    // The next read starts where this number ends, so the path to its end is
    // kept short: white space is skipped a byte at a time, as the usual one
    // or two bytes take a branch that the processor predicts.
    const char* p = in.cursor();
    while (white_space_bytes[static_cast<unsigned char>(*p)])
        ++p;
    // Room for a sign and two blocks, all before limit().
    if (in.limit() - p < 1 + 2 * block_size)
        return false;
    const bool negative = *p == '-';
    const char* const digits = p + (negative || *p == '+');
    // Bit 16 stands for the byte after the block, so the count is at most 16.
    int count = std::countr_zero(~classify_block(digits).digits | 1u << block_size);
    if (count == 0)
        return false;
    if (count == block_size) {
        count += std::countr_zero(~classify_block(digits + block_size).digits | 1u << block_size);
        if (count > most_block_digits)
            return false;
    }
    const char* const end = digits + count;
    in.consume_to(end);
    if (count <= 8) {
        // Eight digits stay in range, and in 32 bits.
        const auto magnitude = static_cast<std::int32_t>(leading_digits_value(digits, count));
        value = negative ? -magnitude : magnitude;
    } else {
        value = saturated_integer(negative, digits_before(end, count));
    }
    return true;
}
