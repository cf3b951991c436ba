// The common case of a real number, read in one step: a plain decimal number
// that lies wholly in the reader's buffer.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "common/digit_block.h"
#include "common/scanning.h"
#include "common/stream_reader.h"
#include "point_window.h"
#include "real_digit_blocks.h"
#include "real_value.h"

namespace plain_decimal {

// Up to 19 digits always fit in 64 bits.
inline constexpr int max_significand_digits = 19;
// Enough for a padded exponent such as "e-0012"; longer ones are rare.
inline constexpr int max_exponent_digits = 4;
// The bytes read from the cursor; the padding after the buffer counts.
inline constexpr int window = 32;

// The bytes after a number that may still extend the run the general scanner
// takes: "1e" waits for exponent digits, "0x" for hex digits.
inline constexpr auto may_continue_number = byte_table([](int c) { return is_digit(c) || is_letter(c); });

// The 32 bytes from p as a mask of digits, bit i for byte i.
inline std::uint32_t digit_mask32(const char* p)
{
    return digit_mask(p) | digit_mask(p + 16) << 16;
}

}  // namespace plain_decimal

// Whether a read stores the number, or only consumes it, where nobody looks
// at the value (see real_kind::skip_value).
enum class read_mode { store, skip };

// At the cursor, which must not be on white space: when the buffer holds a
// number of the form [sign][digits][.digits][e[sign]digits] with 1 to 19
// significand digits and 1 to 4 exponent digits, and a byte after it that
// cannot continue any number (no letter or digit), consumes the number,
// stores it as written (unless `mode` skips it) and returns true. Otherwise
// consumes nothing and returns false, and the general scanner decides.
// The sign, the integer digits and the fraction are read off the digit mask
// and combined without a branch: a file that mixes forms (a point or none,
// either sign) would mispredict them. The exponent is the one part behind a
// branch: its work is a fifth of the whole, and skipping it where there is
// none saves more than the branch costs even when forms with and without an
// exponent come in random order. Defined here so that the comparison loop
// reads a number without a call.
template <read_mode mode = read_mode::store>
inline bool read_plain_decimal(stream_reader& in, real_value& value)
{
    using namespace plain_decimal;
    const char* const start = in.cursor();
    if (in.limit() + stream_reader::padding - start < window)
        return false;
    const std::uint32_t digit_bits = digit_mask32(start);
    const bool has_sign = *start == '-' || *start == '+';
    const char* const digits = start + has_sign;
    const int integer_count = std::countr_one(digit_bits >> int{has_sign});
    if (integer_count > max_significand_digits)
        return false;
    int position = has_sign + integer_count;
    const bool has_point = start[position] == '.';
    const int fraction_count = std::countr_one(digit_bits >> (position + 1)) & -int{has_point};
    const int significand_count = integer_count + fraction_count;
    if (significand_count == 0 || significand_count > max_significand_digits)
        return false;
    position += has_point + fraction_count;

    int exponent = 0;
    // A number in fixed form with few integer digits has a window (real_value.h).
    bool has_window = integer_count <= window_lanes::integer_digits;
    if (lower_case(static_cast<unsigned char>(start[position])) == 'e') {
        has_window = false;
        const bool exponent_negative = start[position + 1] == '-';
        const int exponent_digits = position + 1 + (exponent_negative || start[position + 1] == '+');
        const int exponent_count = std::countr_one(digit_bits >> exponent_digits);
        // "1e" or "1e+" alone is only a beginning: the scanner says so.
        if (static_cast<unsigned>(exponent_count - 1) >= max_exponent_digits)
            return false;
        const int exponent_magnitude = static_cast<int>(leading_four_digits_value(start + exponent_digits, exponent_count));
        exponent = exponent_negative ? -exponent_magnitude : exponent_magnitude;
        position = exponent_digits + exponent_count;
    }
    // Every run stops at limit(), where the number may go on in the next fill.
    const char* const end = start + position;
    if (end == in.limit() || may_continue_number[static_cast<unsigned char>(*end)])
        return false;
    in.consume_to(end);
    // Working out the digits is half of a read, and a skip needs only its end.
    if constexpr (mode == read_mode::store) {
        const bool negative = *start == '-';
        if (has_window) {
            value.set_fixed(window_at(digits + integer_count, integer_count, fraction_count, negative), start, has_sign,
                            integer_count, has_point, fraction_count);
        } else {
            value.set_decimal(plain_significand(digits, integer_count, has_point, fraction_count),
                              exponent - fraction_count, negative);
        }
    }
    return true;
}
