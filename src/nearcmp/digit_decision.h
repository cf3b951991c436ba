// Whether two plain decimals match, decided from their digits where that is
// certain, so that neither needs converting; any other pair is left to the
// doubles. A pair that does not match ends the run, so only matches are worth
// deciding here: a mismatch costs its one conversion once.
//
// Why the digits can decide. The doubles' rule: A and B, the correctly
// rounded doubles of the decimals a and b, match when !(|fl(A - B)| > T), T
// the tolerance's double and fl the double subtraction. Rounding is monotone
// and T is a double, so the pair matches when |A - B| <= T. Within the
// table's powers a nonzero decimal lies between 10^-25 and 2^64 10^22, so its
// double is normal and finite: within half a step of the decimal, and a step
// is at most 2^-52 of the magnitude, so |A - a| <= u|a| with u = 2^-53 (and
// A = a for a = 0):
//
//     |A - B|  <=  |a - b| + u (|a| + |b|).
//
// In units of 10^p, p the finer of the two powers, the difference |a - b| is
// the integer N and |a| + |b| the integer M; and with U = 2^53,
//
//     N + M / U <= T / 10^p   gives a match.
//
// With T / 10^p at least W + F / U (W its integer part, F its fraction's
// first 53 bits, both rounded down) and M = q U + r, r < U, it is enough that
//
//     N + q + [r > F] <= W:
//
// for r <= F, N + M / U <= N + q + F / U <= W + F / U, and for r > F,
// N + M / U < N + q + 1 <= W. And q + [r > F] is (M + U - 1 - F) >> 53, one
// sum and a shift. As N >= 0, the test can only pass with q + [r > F] <= W,
// that is M <= W U + F: any greater M, and any M of 2^63 or more (where the
// sum could pass 64 bits), is left to the doubles at once. Two unequal values
// have N >= 1 and so pass only when M <= (W - 1) U + F, so that |a| + |b| <=
// (T - 10^p) U < T U, about 1.35e10 or 2^33.65 (about 6.76e9 each): past
// that every pair of unequal values goes to the doubles, where one step
// exceeds the tolerance and only equal doubles match. Equal values written in other fields (1.0 and 1.00, 0
// and -0) have N = 0 and pass up to M <= W U + F; equal fields (the same
// decimal, written alike) always match, at any magnitude. Below the table's
// powers M is not worked out, and can reach about 2^65; what holds is that
// the coarser significand, aligned, and the finer one are each below 2^64,
// so |a|, |b| < 2^64 10^p, and by monotone rounding (2^64 10^p lies in the
// doubles' normal range) |A - B| <= |A| + |B| <= 2 (1 + u) 2^64 10^p <= T: a
// match whatever the digits.
//
// Only 64-bit integers: a decimal whose alignment needs more, a power beyond
// the table or a converted value is left to the doubles.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "real_number.h"

enum class digit_decision { match, undecided };

namespace digit_decision_bounds {

// A tolerance: a small positive normal double, significand × 2^exponent,
// whose successor one step up has the same exponent.
struct tolerance_parts {
    std::uint64_t significand;
    int exponent;
};

constexpr tolerance_parts parts_of(double tolerance)
{
    const auto bits = std::bit_cast<std::uint64_t>(tolerance);
    const tolerance_parts parts{(bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52,
                                static_cast<int>(bits >> 52) - 1075};
    if (bits >> 63 != 0 || bits >> 52 == 0 || parts.exponent >= -53 || parts.significand + 1 >= std::uint64_t{1} << 53)
        throw "a tolerance must be a small positive normal double";
    return parts;
}

// The bits of a step's share: u = 2^-53.
inline constexpr int step_bits = 53;
inline constexpr std::uint64_t fraction_mask = (std::uint64_t{1} << step_bits) - 1;

// The finest and coarsest powers with thresholds. Below the finest, any
// pair matches (proved below); beyond the coarsest the doubles decide.
inline constexpr int finest_power = -25;
inline constexpr int coarsest_power = 22;

// An unsigned integer of five 32-bit limbs, lowest first, for working out the
// thresholds at compile time: the tolerance's significand times 10^25 needs
// 137 bits.
struct wide_integer {
    std::array<std::uint32_t, 5> limbs{};

    constexpr wide_integer times(std::uint32_t factor) const
    {
        wide_integer product;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            const std::uint64_t sum = std::uint64_t{limbs[i]} * factor + carry;
            product.limbs[i] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        if (carry != 0)
            throw "wide_integer overflow";
        return product;
    }

    // The bits from `low` up, as many as fit in 64.
    constexpr std::uint64_t bits_from(int low) const
    {
        std::uint64_t bits = 0;
        for (int bit = 63; bit >= 0; --bit) {
            const int at = low + bit;
            const bool set = at < 160 && (limbs[static_cast<std::size_t>(at / 32)] >> (at % 32) & 1) != 0;
            bits = bits << 1 | std::uint64_t{set};
        }
        return bits;
    }

    // Whether any bit at or above `low` is set.
    constexpr bool any_from(int low) const
    {
        for (int at = low; at < 160; ++at)
            if ((limbs[static_cast<std::size_t>(at / 32)] >> (at % 32) & 1) != 0)
                return true;
        return false;
    }
};

// significand × 2^exponent × 10^-power (exponent below -53): its integer
// part, and its fraction's first 53 bits, both rounded down. Compilation stops
// where the integer part needs more than 64 bits.
struct scaled_threshold {
    std::uint64_t whole;
    std::uint64_t fraction;  // floor(fraction × 2^53)
};

constexpr scaled_threshold scaled(std::uint64_t significand, int exponent, int power)
{
    // significand × 2^exponent × 2^53 = significand >> shift, shift > 0.
    const int shift = -exponent - step_bits;
    if (power <= 0) {
        wide_integer product{{static_cast<std::uint32_t>(significand), static_cast<std::uint32_t>(significand >> 32)}};
        for (int i = 0; i < -power; ++i)
            product = product.times(10);
        if (product.any_from(shift + step_bits + 64))
            throw "threshold beyond 64 bits";
        return {product.bits_from(shift + step_bits), product.bits_from(shift) & fraction_mask};
    }
    // floor(floor(x / 10) / 10) = floor(x / 100): dividing in steps is exact.
    std::uint64_t quotient = significand >> shift;
    for (int i = 0; i < power; ++i)
        quotient /= 10;
    return {quotient >> step_bits, quotient & fraction_mask};
}

// For one finer power p, in units of 10^p: N + ((M + carry_in) >> 53) <=
// whole, for M <= max_sum, gives a match.
struct thresholds {
    // T / 10^p is at least whole + (2^53 - 1 - carry_in) / 2^53.
    std::uint64_t whole;
    std::uint64_t carry_in;
    // whole × 2^53 + the fraction's bits, or 2^63 - 1 if less.
    std::uint64_t max_sum;
};

constexpr std::array<thresholds, coarsest_power - finest_power + 1> thresholds_of(double tolerance)
{
    const tolerance_parts parts = parts_of(tolerance);
    std::array<thresholds, coarsest_power - finest_power + 1> table{};
    for (int power = finest_power; power <= coarsest_power; ++power) {
        const scaled_threshold match = scaled(parts.significand, parts.exponent, power);
        const std::uint64_t max_sum = match.whole < std::uint64_t{1} << (63 - step_bits)
                                          ? match.whole << step_bits | match.fraction
                                          : (std::uint64_t{1} << 63) - 1;
        table[static_cast<std::size_t>(power - finest_power)] = {match.whole, fraction_mask - match.fraction, max_sum};
    }
    // Below the finest power: T / 10^p >= 2 (1 + u) 2^64 = 2^65 + 2^12 for
    // every p < finest_power, as 10^-p only grows; 2^66 is more.
    wide_integer product{{static_cast<std::uint32_t>(parts.significand), static_cast<std::uint32_t>(parts.significand >> 32)}};
    for (int i = 0; i < 1 - finest_power; ++i)
        product = product.times(10);
    if (!product.any_from(-parts.exponent + 66))
        throw "a tolerance too small for any pair below the finest power to match";
    return table;
}

// The table for a kind's tolerance.
template <class Kind>
inline constexpr auto threshold_table = thresholds_of(Kind::tolerance);

// 10^shift, and the largest significand that 10^shift keeps within 64 bits.
inline constexpr int max_alignment = 19;
inline constexpr auto powers_of_ten = [] {
    std::array<std::uint64_t, max_alignment + 1> powers{};
    std::uint64_t power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();
inline constexpr auto alignment_limits = [] {
    std::array<std::uint64_t, max_alignment + 1> limits{};
    for (std::size_t shift = 0; shift < limits.size(); ++shift)
        limits[shift] = std::numeric_limits<std::uint64_t>::max() / powers_of_ten[shift];
    return limits;
}();

}  // namespace digit_decision_bounds

// Whether the doubles of out and sol match for the kind's tolerance, where
// their digits make it certain; otherwise undecided. Defined here so that the
// comparison loop decides without a call.
template <class Kind>
digit_decision decide_from_digits(const real_number& out, const real_number& sol)
{
    using namespace digit_decision_bounds;
    if (out == sol)
        return digit_decision::match;
    if (out.is_converted() || sol.is_converted())
        return digit_decision::undecided;
    const bool out_finer = out.power < sol.power;
    const real_number& finer = out_finer ? out : sol;
    const real_number& coarser = out_finer ? sol : out;
    const auto alignment = static_cast<std::uint32_t>(coarser.power - finer.power);
    if (alignment > max_alignment || coarser.significand > alignment_limits[alignment])
        return digit_decision::undecided;
    const auto row = static_cast<std::uint32_t>(finer.power - finest_power);
    if (row > static_cast<std::uint32_t>(coarsest_power - finest_power)) [[unlikely]]
        return finer.power < finest_power ? digit_decision::match : digit_decision::undecided;
    const thresholds& limit = threshold_table<Kind>[row];
    // Most pairs share a power; a 32-bit build pieces a 64-bit product together.
    const std::uint64_t aligned =
        alignment == 0 ? coarser.significand : coarser.significand * powers_of_ten[alignment];
    const std::uint64_t sum = aligned + finer.significand;  // M
    if (sum < aligned || sum > limit.max_sum)
        return digit_decision::undecided;
    const std::uint64_t difference = out.negative != sol.negative ? sum
                                     : aligned > finer.significand ? aligned - finer.significand
                                                                   : finer.significand - aligned;  // N
    return difference + ((sum + limit.carry_in) >> step_bits) <= limit.whole ? digit_decision::match
                                                                               : digit_decision::undecided;
}
