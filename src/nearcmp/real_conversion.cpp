#include "real_conversion.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <fast_float/fast_float.h>

namespace {

using limits = std::numeric_limits<double>;

// Room for the kept digits, one digit standing for the dropped ones, the
// exponent letter and a 64-bit exponent.
constexpr int text_capacity = 2 + real_token::max_decimal_digits + 1 + 1 + 21;

// Writes the token's significand as a number text of the form the converter
// reads: its digits, then "1" in place of any nonzero digits that were
// dropped, which lies strictly between the same two rounding boundaries as
// the full number. Returns the end of the text and the exponent to go with it.
char* write_significand(const real_token& token, char* text, std::int64_t& exponent, int exponent_per_digit)
{
    std::memcpy(text, token.digits, static_cast<std::size_t>(token.digit_count));
    char* end = text + token.digit_count;
    exponent = token.exponent;
    if (token.dropped_nonzero) {
        *end++ = '1';
        exponent -= exponent_per_digit;
    }
    return end;
}

char* write_exponent(char* end, char letter, std::int64_t exponent)
{
    *end++ = letter;
    return std::to_chars(end, end + 21, exponent).ptr;
}

double decimal_magnitude(const real_token& token)
{
    char text[text_capacity];
    std::int64_t exponent;
    char* end = write_significand(token, text, exponent, 1);
    // The value lies in [10^(order-1), 10^order): past these bounds it is
    // beyond the largest double or below half the smallest subnormal.
    const std::int64_t order = (end - text) + exponent;
    if (order > 310)
        return limits::infinity();
    if (order < -330)
        return 0.0;
    end = write_exponent(end, 'e', exponent);
    double value = 0.0;
    fast_float::from_chars(text, end, value);
    return value;
}

double hexadecimal_magnitude(const real_token& token)
{
    char text[text_capacity] = {'0', 'x'};
    std::int64_t exponent;
    char* end = write_significand(token, text + 2, exponent, 4);
    // The value lies in [2^(order-4), 2^order).
    const std::int64_t order = 4 * (end - text - 2) + exponent;
    if (order > 1100)
        return limits::infinity();
    if (order < -1100)
        return 0.0;
    end = write_exponent(end, 'p', exponent);
    *end = '\0';
    // The C library rounds hexadecimal forms correctly: the standard requires it.
    return std::strtod(text, nullptr);
}

}  // namespace

double rounded_decimal_magnitude(std::uint64_t significand, int exponent)
{
    // fast_float's next stage after the exact one, on the exact significand:
    // it gives up (a negative power) only near a tie, where all digits count.
    using format = fast_float::binary_format<double>;
    const fast_float::adjusted_mantissa rounded = fast_float::compute_float<format>(exponent, significand);
    if (rounded.power2 < 0)
        return undecided_magnitude;
    double magnitude;
    fast_float::to_float(false, rounded, magnitude);
    return magnitude;
}

double plain_decimal_magnitude(std::uint64_t significand, int power)
{
    const double magnitude = short_decimal_magnitude(significand, power);
    if (magnitude != undecided_magnitude)
        return magnitude;
    // Near a tie every digit counts: the converter takes them all as text.
    char text[20 + 1 + 11];
    char* end = std::to_chars(text, text + 20, significand).ptr;
    *end++ = 'e';
    end = std::to_chars(end, end + 11, power).ptr;
    double value = 0.0;
    fast_float::from_chars(text, end, value);
    return value;
}

double to_double(const real_token& token)
{
    double magnitude = 0.0;
    switch (token.kind) {
    case real_token::form::infinity:
        magnitude = limits::infinity();
        break;
    case real_token::form::not_a_number:
        magnitude = limits::quiet_NaN();
        break;
    case real_token::form::decimal:
        if (token.digit_count != 0)
            magnitude = decimal_magnitude(token);
        break;
    case real_token::form::hexadecimal:
        if (token.digit_count != 0)
            magnitude = hexadecimal_magnitude(token);
        break;
    }
    return token.negative ? -magnitude : magnitude;
}
