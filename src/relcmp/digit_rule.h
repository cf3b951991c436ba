// relcmp's rule decided from the digits of two plain decimals, exactly, in
// 64- and 128-bit integers, and from two windows where they make a match
// certain. Pairs whose digits do not fit are left to the exact rule
// (exact_rule.h); nothing here rounds. What the steps take from the two
// tolerances is worked out once, into a relative_rule: at compile time for
// relcmp's own, before the run for defaultcmp's, which its flags give. The
// proofs hold for any tolerance that either takes: 0, or 1 to 18
// significant digits between 10^-9999 and 10^9999.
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
// 2^64 - 1 >= N, and N <= 2^64 - 1 holds, the same answer. For A = a 10^c
// the table holds L_f for f from c - 40 to c + 19; below it every L_f
// saturates (a >= 1 times 10^41 passes 2^64), but is 0 for A = 0, and above
// it every L_f is 0 (a below 10^18 over 10^20).
//
// (ii) The relative test. With R = r / 10^k (r, k integers) and |J| = j'
// 10^f, |P - J| <= R |J| is N 10^k <= r j' after multiplying by 10^k / 10^f
// > 0: two integers, each compared in 128 bits. r j' < 2^64 2^64 always
// fits; N 10^k is worked out with its overflow seen, and once it passes
// 2^128 it exceeds r j'. For k > 19 it is (N 10^19) 10^(k - 19), and for k
// >= 39 any N >= 1 gives at least 10^39 > 2^128 > r j'. An R below 1, as
// relcmp's, has k >= 1; R = 0 has r = 0 and k = 0, and only N = 0 passes.
// An R of 10 or more (defaultcmp's may be) has k < 0, and the test is N <=
// r j' 10^-k: where r j' = 0 only N = 0 passes; otherwise for -k >= 20 the
// right side is at least 10^20 > 2^64 > N, and for -k <= 19 it is worked
// out in 128 bits with its overflow seen, past which it exceeds N.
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
// m, tests both. Each floor is held as a double, saturated at 2^64 - 1 as
// above and then rounded, which changes no comparison: |D| + R_w is an
// integer below 10^15 + 1 < 2^53, a floor below 2^53 is exact, and a larger
// one still rounds to at least 2^53. A window that is not so close leaves
// the pair to the digits, which decide it exactly.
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
    for (; power < 0 && significand != 0; ++power)
        significand /= 10;
    for (; power > 0 && significand != 0; --power) {
        if (significand > saturated / 10)
            return saturated;
        significand *= 10;
    }
    return significand;
}

// The rows of L_f (see above), and of the windows' floors: row 0 for a sol
// number below 1, row m + 1 for one of at least 10^m.
inline constexpr int absolute_rows = 60;
inline constexpr int window_rows = window_lanes::integer_digits + 1;

}  // namespace digit_rule

// A rule's two tolerances, and what the steps below take from them (see
// above), worked out once. Made from the tolerances alone, so that setting a
// rule to its tolerances works the rest out with them.
struct relative_rule {
    // A and R, as the exact rule takes them.
    tolerances given;
    // L_f for each f from first_power on (to first_power + 59, past which
    // it is 0), and limit_below, L_f for every f below first_power.
    int first_power;
    std::uint64_t limit_below;
    std::array<std::uint64_t, digit_rule::absolute_rows> absolute_limits;
    // k, R = r / 10^k.
    int relative_shift;
    // The largest |D| + R_w of two windows that makes a match certain, by the
    // row of the sol number's window.
    std::array<double, digit_rule::window_rows> window_limits;

    constexpr relative_rule(tolerances rule)
        : given(rule),
          first_power(rule.absolute.exponent - 40),
          limit_below(rule.absolute.significand == 0 ? 0 : digit_rule::saturated),
          absolute_limits(),
          relative_shift(-rule.relative.exponent),
          window_limits()
    {
        using digit_rule::scaled_floor;
        for (int row = 0; row < digit_rule::absolute_rows; ++row)
            absolute_limits[static_cast<std::size_t>(row)] =
                scaled_floor(rule.absolute.significand, rule.absolute.exponent - (first_power + row));
        const std::uint64_t absolute = scaled_floor(rule.absolute.significand, rule.absolute.exponent + 7);
        for (int row = 0; row < digit_rule::window_rows; ++row) {
            const std::uint64_t relative =
                row == 0 ? 0 : scaled_floor(rule.relative.significand, rule.relative.exponent + (row - 1) + 7);
            window_limits[static_cast<std::size_t>(row)] = static_cast<double>(std::max(absolute, relative));
        }
    }
};

namespace digit_rule {

// The steps are forced inline, so that a pair loop decides without a call
// even in a program that holds many: defaultcmp's runs pass the inliner's
// budget for the program's growth.

[[gnu::always_inline]] inline std::uint64_t absolute_limit(const relative_rule& rule, int power)
{
    const int row = power - rule.first_power;
    if (row < 0)
        return rule.limit_below;
    return row < absolute_rows ? rule.absolute_limits[static_cast<std::size_t>(row)] : 0;
}

// N <= r j' 10^-k for k < 0, (ii) above.
inline bool relative_test_past_ten(std::uint64_t difference, wide_unsigned allowed, int scale)
{
    if (allowed == wide_unsigned{})
        return difference == 0;
    if (scale >= 20)
        return true;
    bool fits = false;
    const wide_unsigned scaled = checked_product(allowed, digit_decision_bounds::powers_of_ten[scale], fits);
    return !fits || wide_unsigned{0, difference} <= scaled;
}

// Whether N 10^k <= r j', (ii) above.
[[gnu::always_inline]] inline bool relative_test_holds(const relative_rule& rule, std::uint64_t difference,
                                                       std::uint64_t sol_aligned)
{
    const int shift = rule.relative_shift;
    using digit_decision_bounds::powers_of_ten;
    const wide_unsigned allowed = full_product(rule.given.relative.significand, sol_aligned);
    if (shift < 0) [[unlikely]]
        return relative_test_past_ten(difference, allowed, -shift);
    if (shift <= 19)
        return full_product(difference, powers_of_ten[shift]) <= allowed;
    if (shift < 39) {
        bool fits = false;
        const wide_unsigned scaled =
            checked_product(full_product(difference, powers_of_ten[19]), powers_of_ten[shift - 19], fits);
        return fits && scaled <= allowed;
    }
    return difference == 0;
}

// The row of window_limits for a window: 0 without integer digits, else 1
// plus the order of the first nonzero one (lane 7 holds the units).
[[gnu::always_inline]] inline int window_limit_row(const point_window& window)
{
    const auto integer_lanes = static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpgt_epi8(window.digits, _mm_setzero_si128())) & 0xFF);
    return integer_lanes == 0 ? 0 : window_lanes::integer_digits - std::countr_zero(integer_lanes);
}

}  // namespace digit_rule

// Whether out and sol match by the rule, decided from their digits; or
// undecided, for the exact rule, where they do not fit (see above).
// Defined here so that the comparison loop decides without a call.
[[gnu::always_inline]] inline digit_verdict decide_by_digits(const real_number& out, const real_number& sol,
                                                             const relative_rule& rule)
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
    if (difference <= digit_rule::absolute_limit(rule, finer_power) ||
        digit_rule::relative_test_holds(rule, difference, sol_aligned))
        return digit_verdict::match;
    return digit_verdict::mismatch;
}

// Whether two windows make a match certain (see above). Numbers of opposite
// signs, which only meet near zero, are left to the digits.
[[gnu::always_inline]] inline bool windows_make_match(const point_window& out, const point_window& sol,
                                                      const relative_rule& rule)
{
    const double rest = out.has_rest | sol.has_rest;
    return out.negative == sol.negative &&
           window_distance(out, sol) + rest <=
               rule.window_limits[static_cast<std::size_t>(digit_rule::window_limit_row(sol))];
}
