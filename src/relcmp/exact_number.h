// A number as relcmp's exact rule takes it, from what the scanner kept of
// its text: a decimal as its digits and a power of ten, exactly, under one
// rule for digits past those kept.
//
// The digit rule. A number counts by its first 800 significant digits
// (leading zeros are not significant); the digits after them count only by
// whether they are all zero: where one is not, the number counts as those
// 800 digits followed by a digit 1. So a long number moves by less than one
// unit of its 800th digit, and to a value strictly between the same two
// 800-digit numbers as its own. No value of a double is moved: the exact
// decimal of a double has at most 767 significant digits.
//
// A hexadecimal number counts as the decimal of its exact binary value, its
// first 20 significant hexadecimal digits (80 bits, where a double has 53)
// taken under the same kind of rule, and the decimal then under the digit
// rule. A magnitude of 2^1200 or more counts as 2^1200, and one below
// 2^-1200 as 2^-1200, with its sign: far past the doubles' range, so that the
// decimal stays within a few hundred digits.
#pragma once

#include <cstdint>

#include "decimal_integer.h"
#include "nearcmp/real_number.h"
#include "nearcmp/real_token.h"

struct exact_number {
    enum class form { finite, infinity, not_a_number };

    // How many significant decimal digits count, and how far a hexadecimal
    // number's binary order is held.
    static constexpr int kept_digits = real_token::max_decimal_digits;
    static constexpr int binary_order_limit = 1200;

    form kind = form::finite;
    bool negative = false;
    // A finite number is magnitude × 10^exponent.
    decimal_integer magnitude;
    std::int64_t exponent = 0;
};

// The number that a scanned token denotes, under the digit rule.
void set_exact_number(exact_number& number, const real_token& token);

// The number that a plain decimal denotes (no rule applies: it has at most
// 19 digits). A converted double is no plain decimal.
void set_exact_number(exact_number& number, const real_number& plain);
