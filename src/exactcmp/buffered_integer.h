// The common case of an integer, read in one step inside the caller's loop:
// one that lies wholly in the reader's buffer, with the byte after it.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "common/digit_block.h"
#include "common/scanning.h"
#include "common/stream_reader.h"
#include "integer_value.h"

// The longest number read here: 19 digits always fit in 64 unsigned bits, 20
// may not.
constexpr int most_in_buffer_digits = 19;

// The value of a sign and a magnitude that is in range. The negation is
// arithmetic, not a choice: a 32-bit build then keeps both halves in
// registers instead of negating the value in memory.
inline std::int64_t signed_integer(bool negative, std::uint64_t magnitude)
{
    const std::uint64_t all_if_negative = 0 - std::uint64_t{negative};
    return static_cast<std::int64_t>((magnitude ^ all_if_negative) - all_if_negative);
}

// The value of a sign and a magnitude, or the nearest 64-bit limit when the
// magnitude is beyond the range. From 2^63 on, a magnitude is beyond the
// range of both signs, but for -2^63, the lower limit itself; a test of the
// top bit alone is short on a 32-bit build, and rarely taken.
inline std::int64_t saturated_integer(bool negative, std::uint64_t magnitude)
{
    using limits = std::numeric_limits<std::int64_t>;
    if (magnitude >> 63 != 0)
        return negative ? limits::min() : limits::max();
    return signed_integer(negative, magnitude);
}

// The bytes that may stand before a number's digits.
inline constexpr auto sign_bytes = byte_table([](int c) { return c == '+' || c == '-'; });

// What the digits before a leftover run of up to 7 are weighted by.
inline constexpr std::uint32_t small_powers_of_ten[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};

// The number that 1 to 19 digits spell, which always fits in 64 unsigned
// bits. A number is read from its front in runs of 8 or 16 digits and what is
// left after them; each range of lengths takes a branch that a file of like
// numbers predicts.
inline std::uint64_t buffered_magnitude(const char* digits, int count)
{
    if (count <= 8)
        return leading_digits_value(digits, count);
    if (count < 16) {
        const int rest = count - 8;
        return std::uint64_t{leading_digits_value(digits, 8)} * small_powers_of_ten[rest] +
               leading_digits_value(digits + 8, rest);
    }
    const int rest = count - 16;
    return sixteen_digits_value(digits) * small_powers_of_ten[rest] + leading_digits_value(digits + 16, rest);
}

// The value of 1 to 19 digits and a sign, saturated.
inline std::int64_t buffered_digits_value(const char* digits, int count, bool negative)
{
    if (count <= 8) {
        // Eight digits stay in range, and in 32 bits.
        const auto magnitude = static_cast<std::int32_t>(leading_digits_value(digits, count));
        return negative ? -magnitude : magnitude;
    }
    const std::uint64_t magnitude = buffered_magnitude(digits, count);
    return count < 16 ? signed_integer(negative, magnitude) : saturated_integer(negative, magnitude);
}

// After white space: when the buffer holds an optional sign, 1 to 19 digits
// and a byte after them that is not a digit, all within the 32 bytes after
// the white space and before limit(), consumes all but that byte, stores
// where the sign and digits lie and returns true. Otherwise consumes nothing
// and returns false, and the general reader decides: near the end of the
// buffer, for a longer number, and for text that is not a number.
inline bool read_buffered_integer(stream_reader& in, integer_value& value)
{
    // The next read starts where this number ends, so the path to its end is
    // kept short: white space is skipped a byte at a time, as the usual one
    // or two bytes take a branch that the processor predicts.
    const char* p = in.cursor();
    while (white_space_bytes[static_cast<unsigned char>(*p)])
        ++p;
    // Room for two blocks, all before limit(). They start at the sign, not
    // at the digits, so that loading them does not wait for the sign's test,
    // and the sign is counted into the first run as if it were a digit.
    if (in.limit() - p < 2 * block_size)
        return false;
    const __m128i first_bytes = load_block(p);
    const unsigned sign_length = sign_bytes[static_cast<unsigned char>(*p)];
    // Bit 16 stands for the byte after the block, so a run is at most 16.
    int run = std::countr_zero((non_digit_flags(first_bytes) | 1u << block_size) & ~sign_length);
    if (run == block_size)
        run += std::countr_zero(non_digit_mask(p + block_size) | 1u << block_size);
    // 1 to 19 digits, in one test.
    if (static_cast<unsigned>(run - static_cast<int>(sign_length) - 1) >= most_in_buffer_digits)
        return false;
    in.consume_to(p + run);
    value.length = run;
    value.text = p;
    value.first_bytes = first_bytes;
    return true;
}
