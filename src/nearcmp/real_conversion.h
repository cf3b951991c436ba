// Turns a scanned real number into a double.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "real_token.h"

// Correctly rounded to the nearest double, ties to even, like strtod in the C
// locale: too large gives an infinity, too small zero or a subnormal, and the
// sign is kept (-0 too). NaNs are quiet, with the token's sign.
double to_double(const real_token& token);

// What the quick methods give when they cannot decide: no magnitude is
// negative.
inline constexpr double undecided_magnitude = -1.0;

// significand × 10^power correctly rounded, for any significand and any power
// that a plain decimal number has.
double plain_decimal_magnitude(std::uint64_t significand, int power);

// significand × 10^exponent for a significand or an exponent too large for
// short_decimal_magnitude's exact step; the same contract otherwise.
double rounded_decimal_magnitude(std::uint64_t significand, int exponent);

// Powers of ten up to 10^22 are exact doubles.
inline constexpr int max_exact_power = 22;

// What a significand is divided by and then multiplied by for one exponent:
// one of them is 1.
struct exact_scaling {
    double divisor;
    double multiplier;
};

// Indexed by exponent + max_exact_power. Each power of ten comes from the one
// before it, times 10, which is exact up to 10^22.
inline constexpr auto exact_scalings = [] {
    std::array<exact_scaling, 2 * max_exact_power + 1> scalings{};
    double power = 1;
    scalings[max_exact_power] = {1, 1};
    for (int exponent = 1; exponent <= max_exact_power; ++exponent) {
        power *= 10;
        scalings[max_exact_power + exponent] = {1, power};
        scalings[max_exact_power - exponent] = {power, 1};
    }
    return scalings;
}();

// An integer up to 2^53 as a double, exactly. A 32-bit build converts a 64-bit
// integer in the x87 unit, by way of memory; its two 32-bit halves convert in
// SSE2 registers, the low one offset by 2^31 into the signed range.
inline double exact_double(std::uint64_t integer)
{
    if constexpr (sizeof(void*) == 8) {
        return static_cast<double>(static_cast<std::int64_t>(integer));
    } else {
        const auto high = static_cast<std::int32_t>(integer >> 32);
        const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(integer) ^ 0x8000'0000u);
        return static_cast<double>(high) * 0x1p32 + (static_cast<double>(low) + 0x1p31);
    }
}

// significand × 10^exponent, correctly rounded like to_double, for the
// common short number, or, rarely, undecided_magnitude. Defined here so that
// the reader's loop takes the common exact case without a call, and returned
// rather than stored, so that the value stays in a register. Always put into
// the caller: left to itself, the compiler may judge the loop that converts
// at every pair of some files too cold for it.
[[gnu::always_inline]] inline double short_decimal_magnitude(std::uint64_t significand, int exponent)
{
    // A significand up to 2^53 and a power of ten up to 10^22 are exact
    // doubles, so one multiplication or division rounds once, correctly. The
    // table makes it both, one of them by 1, so that no branch waits on the
    // exponent's sign.
    if (significand <= std::uint64_t{1} << std::numeric_limits<double>::digits && exponent >= -max_exact_power &&
        exponent <= max_exact_power) {
        const double exact = exact_double(significand);
        const exact_scaling& scaling = exact_scalings[exponent + max_exact_power];
        return exact / scaling.divisor * scaling.multiplier;
    }
    return rounded_decimal_magnitude(significand, exponent);
}
