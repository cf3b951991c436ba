#include "plain_decimal.h"

#include <bit>
#include <cstdint>

#include "common/scanning.h"
#include "digit_blocks.h"
#include "real_conversion.h"

namespace {

// Up to 19 digits always fit in 64 bits.
constexpr int max_significand_digits = 19;
// Enough for a padded exponent such as "e-0012"; longer ones are rare.
constexpr int max_exponent_digits = 4;

// A byte after a number that may still extend the run the general scanner
// takes: "1e" waits for exponent digits, "0x" for hex digits, and a digit
// may follow a run too long for this path.
constexpr bool may_continue_number(unsigned char c)
{
    return is_digit(c) || is_letter(c);
}

// The 32 bytes from p, which must all be readable, as a mask of digits.
std::uint32_t digit_mask32(const char* p)
{
    return digit_mask16(p) | digit_mask16(p + 16) << 16;
}

}  // namespace

bool read_plain_decimal(stream_reader& in, double& value)
{
    const char* const start = in.cursor();
    const bool negative = *start == '-';
    const char* const digits = start + (negative || *start == '+');
    // The digit mask reads 32 bytes; the padding after limit() counts.
    if (in.limit() + stream_reader::padding - digits < 32)
        return false;
    const std::uint32_t digit_bits = digit_mask32(digits);
    const int integer_count = std::countr_one(digit_bits);
    if (integer_count > max_significand_digits)
        return false;
    const char* const fraction = digits + integer_count + 1;
    int fraction_count = 0;
    const char* end = fraction - 1;
    if (*end == '.') {
        fraction_count = std::countr_one(digit_bits >> (integer_count + 1));
        end = fraction + fraction_count;
    }
    if (integer_count + fraction_count == 0 || integer_count + fraction_count > max_significand_digits)
        return false;

    int exponent = 0;
    if (lower_case(static_cast<unsigned char>(*end)) == 'e') {
        const char* p = end + 1;
        const bool exponent_negative = *p == '-';
        p += exponent_negative || *p == '+';
        const char* const exponent_digits = p;
        for (; is_digit(static_cast<unsigned char>(*p)); ++p) {
            if (p - exponent_digits == max_exponent_digits)
                return false;
            exponent = exponent * 10 + (*p - '0');
        }
        // "1e" or "1e+" alone is only a beginning: the scanner says so.
        if (p == exponent_digits)
            return false;
        exponent = exponent_negative ? -exponent : exponent;
        end = p;
    }
    // The padding stops every run at limit(), and there the number may go on
    // in the next fill.
    if (end == in.limit() || may_continue_number(static_cast<unsigned char>(*end)))
        return false;

    std::uint64_t significand = append_decimal_digits(0, digits, integer_count);
    significand = append_decimal_digits(significand, fraction, fraction_count);
    double magnitude;
    if (!short_decimal_magnitude(significand, exponent - fraction_count, magnitude))
        return false;
    in.consume_to(end);
    value = negative ? -magnitude : magnitude;
    return true;
}
