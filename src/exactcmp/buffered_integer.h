// The common case of an integer, read in one step inside the caller's loop:
// one that lies wholly in the reader's buffer, with the byte after it.
#pragma once

#include <cstdint>
#include <limits>

#include "common/scanning.h"
#include "common/stream_reader.h"
#include "eight_digits.h"

// The value of a sign and a magnitude, or the nearest 64-bit limit when the
// magnitude is beyond the range.
inline std::int64_t saturated_integer(bool negative, std::uint64_t magnitude)
{
    const std::uint64_t largest = std::uint64_t{std::numeric_limits<std::int64_t>::max()} + negative;
    magnitude = magnitude < largest ? magnitude : largest;
    return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

// After white space: when the buffer holds an optional sign, 1 to 19 digits
// and a byte after them that is not a digit, consumes all but that byte,
// stores the value (saturated) and returns true. Otherwise consumes nothing
// and returns false, and the general reader decides: near the end of the
// buffer, for a longer number, and for text that is not a number.
inline bool read_buffered_integer(stream_reader& in, std::int64_t& value)
{
    const char* p = in.cursor();
    while (is_white_space(static_cast<unsigned char>(*p)))
        ++p;
    // Room for a sign and three eight-byte loads, all before limit().
    if (in.limit() - p < 25)
        return false;
    // Both loads start at once, so that the digits do not wait for the sign.
    const std::uint64_t unsigned_bytes = load_eight(p);
    const std::uint64_t signed_bytes = load_eight(p + 1);
    const unsigned char first = static_cast<unsigned char>(unsigned_bytes);
    const bool negative = first == '-';
    const bool has_sign = negative || first == '+';
    const char* const digits = p + has_sign;
    std::uint64_t bytes = has_sign ? signed_bytes : unsigned_bytes;

    int count = leading_digit_count(bytes);
    if (count == 0)
        return false;
    std::uint64_t magnitude = digits_value(bytes, count);
    if (count < 8) {
        in.consume_to(digits + count);
        value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
        return true;
    }
    bytes = load_eight(digits + 8);
    count = leading_digit_count(bytes);
    magnitude = append_digits(magnitude, bytes, count);
    const char* end = digits + 8 + count;
    if (count == 8) {
        bytes = load_eight(end);
        count = leading_digit_count(bytes);
        // Nineteen digits still fit in 64 unsigned bits; twenty may not.
        if (count > 3)
            return false;
        magnitude = append_digits(magnitude, bytes, count);
        end += count;
    }
    in.consume_to(end);
    value = saturated_integer(negative, magnitude);
    return true;
}
