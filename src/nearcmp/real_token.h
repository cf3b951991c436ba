// What the real scanner found: a bounded record of one number, however long
// its text was, from which the conversion computes the double.
#pragma once

#include <cstdint>

struct real_token {
    enum class form { decimal, hexadecimal, infinity, not_a_number };

    // Enough significant decimal digits to round any longer number exactly:
    // a rounding boundary between doubles has at most 767 of them, so the
    // digits past these only matter through `dropped_nonzero`.
    static constexpr int max_decimal_digits = 800;
    // The same for hexadecimal digits: a boundary has at most 54 bits.
    static constexpr int max_hex_digits = 20;

    form kind = form::decimal;
    bool negative = false;
    // Significant digits, without leading zeros, as the characters read.
    char digits[max_decimal_digits];
    int digit_count = 0;
    // A nonzero digit came after the last one kept.
    bool dropped_nonzero = false;
    // The value is the integer that `digits` spell times 10^exponent (decimal
    // form) or 2^exponent (hexadecimal form). Explicit exponents saturate far
    // beyond any double's range, so the sum stays exact for any file size.
    std::int64_t exponent = 0;
};
