// Turns a scanned real number into a double.
#pragma once

#include <cstdint>

#include "real_token.h"

// Correctly rounded to the nearest double, ties to even, like strtod in the C
// locale: too large gives an infinity, too small zero or a subnormal, and the
// sign is kept (-0 too). NaNs are quiet, with the token's sign.
double to_double(const real_token& token);

// significand × 10^exponent, correctly rounded like to_double, for the
// common short number: false, rarely, when the quick methods cannot decide,
// with `magnitude` left alone.
bool short_decimal_magnitude(std::uint64_t significand, int exponent, double& magnitude);
