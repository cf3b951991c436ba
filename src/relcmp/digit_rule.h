// relcmp's rule decided from the digits of two plain decimals, exactly, in
// 64- and 128-bit integers, and from two windows where they make a match
// certain. Pairs whose digits do not fit are left to the exact rule
// (exact_rule.h); nothing here rounds.
//
// Why the digits decide. P = ±p 10^e (out) and J = ±j 10^g (sol), p and j
// integers below 2^64, as read. With f = min(e, g) the aligned significands
// p' = p 10^(e - f) and j' = j 10^(g - f) are integers, exact where they fit
// 64 bits (checked before the multiplication), and
//
//     |P - J| = N 10^f,   N = |p' - j'| for like signs, p' + j' otherwise,
//
// an integer, exact where the sum does not carry out of 64 bits (checked).
// A sign changes nothing for a zero: 0 and -0 give N = p' + 0.
//
// (i) The absolute test. |P - J| <= A is N <= A / 10^f, and as N is an
// integer, N <= floor(A / 10^f) =: L_f, one comparison with a table entry.
// Where that floor passes 64 bits the entry is 2^64 - 1: then A / 10^f >
// 2^64 - 1 >= N, and N <= 2^64 - 1 holds, the same answer.
//
// (ii) The relative test. With R = r / 10^k (r, k integers, k >= 1 as R < 1)
// and |J| = j' 10^f, |P - J| <= R |J| is N 10^k <= r j' after multiplying
// by 10^k / 10^f > 0: two integers, each compared in 128 bits. r j' < 2^64
// 2^64 always fits; N 10^k is worked out with its overflow seen, and once it
// passes 2^128 it exceeds r j'. For k > 19 it is (N 10^19) 10^(k - 19), and
// for k >= 39 any N >= 1 gives at least 10^39 > 2^128 > r j'.
//
// Both tests are the rule's own, without slack, so their answer is final
// whichever way it goes: a pair here is a match or a mismatch, and only the
// pairs that the checks above turn away go to the exact rule.
//
// Why the windows can decide. point_window.h shows that two numbers of one
// sign with windows differ by |a - b| <= (|D| + R_w) 10^-7, R_w = 1 where
// either has fraction digits past its window and 0 otherwise, D the exact
// difference of the windows. With W = floor(A / 10^-7), |D| + R_w <= W
// gives |a - b| <= W 10^-7 <= A: the absolute test holds. The sol number's
// window holds all its integer digits (it has at most eight), so where its
// first nonzero one stands for 10^m, |J| >= 10^m and R |J| >= R 10^m >=
// floor(R 10^(m + 7)) 10^-7: |D| + R_w at most that floor makes the
// relative test hold. One comparison with the larger of the two floors, by
// m, tests both. A window that is not so close leaves the pair to the
// digits, which decide it exactly.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <emmintrin.h>
#include <limits>

#include "nearcmp/digit_decision.h"
#include "nearcmp/point_window.h"
#include "nearcmp/real_number.h"
#include "tolerances.h"
#include "wide_unsigned.h"

enum class digit_verdict { match, mismatch, undecided };

namespace digit_rule {

inline constexpr std::uint64_t saturated = std::numeric_limits<std::uint64_t>::max();

// floor(significand × 10^power), or `saturated` where it passes 64 bits.
constexpr std::uint64_t scaled_floor(std::uint64_t significand, int power)
{
    for (; power < 0; ++power)
        significand /= 10;
    for (; power > 0; --power) {
        if (significand > saturated / 10)
            return saturated;
        significand *= 10;
    }
    return significand;
}

// L_f for f from first_power on; before it every entry saturates (10^40
// times a significand of at least 1 passes 2^64), after it every entry is 0
// (a significand of at most 18 digits over 10^19).
template <tolerances Rule>
inline constexpr int first_power = Rule.absolute.exponent - 40;
inline constexpr int absolute_rows = 60;

template <tolerances Rule>
inline constexpr auto absolute_limits = [] {
    std::array<std::uint64_t, absolute_rows> limits{};
    for (int row = 0; row < absolute_rows; ++row)
        limits[static_cast<std::size_t>(row)] =
            scaled_floor(Rule.absolute.significand, Rule.absolute.exponent - (first_power<Rule> + row));
    return limits;
}();

template <tolerances Rule>
constexpr std::uint64_t absolute_limit(int power)
{
    const int row = power - first_power<Rule>;
    if (row < 0)
        return saturated;
    return row < absolute_rows ? absolute_limits<Rule>[static_cast<std::size_t>(row)] : 0;
}

// R = r / 10^k.
template <tolerances Rule>
inline constexpr int relative_shift = -Rule.relative.exponent;

// Whether N 10^k <= r j', (ii) above.
template <tolerances Rule>
bool relative_test_holds(std::uint64_t difference, std::uint64_t sol_aligned)
{
    constexpr int shift = relative_shift<Rule>;
    using digit_decision_bounds::powers_of_ten;
    const wide_unsigned allowed = full_product(Rule.relative.significand, sol_aligned);
    if constexpr (shift <= 19) {
        return full_product(difference, powers_of_ten[shift]) <= allowed;
    } else if constexpr (shift < 39) {
        bool fits = false;
        const wide_unsigned scaled =
            checked_product(full_product(difference, powers_of_ten[19]), powers_of_ten[shift - 19], fits);
        return fits && scaled <= allowed;
    } else {
        return difference == 0;
    }
}

// The largest |D| + R_w of two windows that makes a match certain (see
// above), by the order m of the sol number's first integer digit: row 0 for
// a number below 1, row m + 1 for one of at least 10^m.
template <tolerances Rule>
inline constexpr std::array<double, window_lanes::integer_digits + 1> window_limits = [] {
    const std::uint64_t absolute = scaled_floor(Rule.absolute.significand, Rule.absolute.exponent + 7);
    std::array<double, window_lanes::integer_digits + 1> limits{};
    for (int row = 0; row <= window_lanes::integer_digits; ++row) {
        const std::uint64_t relative =
            row == 0 ? 0 : scaled_floor(Rule.relative.significand, Rule.relative.exponent + (row - 1) + 7);
        limits[static_cast<std::size_t>(row)] = static_cast<double>(std::max(absolute, relative));
    }
    return limits;
}();

// The row of window_limits for a window: 0 without integer digits, else 1
// plus the order of the first nonzero one (lane 7 holds the units).
inline int window_limit_row(const point_window& window)
{
    const auto integer_lanes = static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpgt_epi8(window.digits, _mm_setzero_si128())) & 0xFF);
    return integer_lanes == 0 ? 0 : window_lanes::integer_digits - std::countr_zero(integer_lanes);
}

}  // namespace digit_rule

// Whether out and sol match by the rule, decided from their digits; or
// undecided, for the exact rule, where they do not fit (see above).
// Defined here so that the comparison loop decides without a call.
template <tolerances Rule>
digit_verdict decide_by_digits(const real_number& out, const real_number& sol)
{
    using namespace digit_decision_bounds;
    if (out == sol)
        return digit_verdict::match;
    const bool out_finer = out.power < sol.power;
    const real_number& coarser = out_finer ? sol : out;
    const auto alignment = static_cast<std::uint32_t>(out_finer ? sol.power - out.power : out.power - sol.power);
    if (alignment > max_alignment || coarser.significand > alignment_limits[alignment])
        return digit_verdict::undecided;
    // Most pairs share a power; a 32-bit build pieces a 64-bit product together.
    const std::uint64_t shifted = alignment == 0 ? coarser.significand : coarser.significand * powers_of_ten[alignment];
    const std::uint64_t out_aligned = out_finer ? out.significand : shifted;
    const std::uint64_t sol_aligned = out_finer ? shifted : sol.significand;
    std::uint64_t difference;
    if (out.negative != sol.negative) {
        difference = out_aligned + sol_aligned;
        if (difference < out_aligned)
            return digit_verdict::undecided;
    } else {
        difference = out_aligned > sol_aligned ? out_aligned - sol_aligned : sol_aligned - out_aligned;
    }
    const int finer_power = out_finer ? out.power : sol.power;
    if (difference <= digit_rule::absolute_limit<Rule>(finer_power) ||
        digit_rule::relative_test_holds<Rule>(difference, sol_aligned))
        return digit_verdict::match;
    return digit_verdict::mismatch;
}

// Whether two windows make a match certain (see above). Numbers of opposite
// signs, which only meet near zero, are left to the digits.
template <tolerances Rule>
bool windows_make_match(const point_window& out, const point_window& sol)
{
    const double rest = out.has_rest | sol.has_rest;
    return out.negative == sol.negative &&
           window_distance(out, sol) + rest <=
               digit_rule::window_limits<Rule>[static_cast<std::size_t>(digit_rule::window_limit_row(sol))];
}
