// The digits around the point of a number in fixed form, lined up by the
// point, so that two numbers written in different precisions are compared
// digit by digit in one pass of vector steps; and the match that this
// decides where it is certain.
//
// A window is 16 digit values, one per byte: lanes 0 to 7 the last eight
// integer digits (the units in lane 7), lane 8 zero where the point is, lanes
// 9 to 15 the first seven fraction digits, zeros where the number has none.
// For a number a = ±(I + f), I its integer part and f its fraction, the
// window spells W = I 10^7 + floor(f 10^7), so that |a| = W 10^-7 + t with
// 0 <= t < 10^-7.
//
// Why the windows can decide. Two numbers a, b of the same sign with at most
// eight integer digits each have |a|, |b| < 10^8, and with D the difference
// of their windows,
//
//     |a - b| <= (|D| + R) 10^-7,
//
// R = 0 where neither has fraction digits past the window's (both rests are
// zero) and 1 otherwise (both rests lie in [0, 10^-7)). digit_decision.h
// states its lemma for integers N and M, the exact |a - b| and |a| + |b| in
// units of 10^p; here, at p = -7, |a - b| 10^7 may be no integer and is only
// known to be at most |D| + R, and (|a| + |b|) 10^7 is below 2 10^15 but no
// integer either. The lemma carries over: its first step, |A - B| <= |a - b|
// + u (|a| + |b|), holds for any reals, and what it then asks, N + M / U <=
// T / 10^p, only becomes harder as N and M grow. So the integers N = |D| + R
// and M = 2 10^15, each at least the exact value, pass the lemma's test only
// where the exact values would: N + ((M + carry_in) >> 53) <= whole, whole
// and carry_in from that row of the thresholds, gives a match, that is, |D|
// at most whole - R - ((2 10^15 + carry_in) >> 53). The window's lanes differ by at
// most 9, so D is below 10^15 and exact in a double. Numbers of opposite
// signs, which only meet near zero, are left to the digits.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <emmintrin.h>

#include "common/digit_block.h"
#include "digit_decision.h"

namespace window_lanes {

// Up to this many integer digits a number has a window.
inline constexpr int integer_digits = 8;
inline constexpr int fraction_digits = 7;
// The power of ten of the window's last lane.
inline constexpr int last_power = -fraction_digits;

// Sixteen bytes, a mask or a window.
using lanes = std::array<std::uint8_t, 16>;

// The lanes of a number's digits, by how many integer digits it has (at
// most 8, before the point's lane) and how many fraction digits the window
// holds (at most 7, after it).
alignas(16) inline constexpr auto digit_masks = [] {
    std::array<std::array<lanes, fraction_digits + 1>, integer_digits + 1> masks{};
    for (int integers = 0; integers <= integer_digits; ++integers)
        for (int fractions = 0; fractions <= fraction_digits; ++fractions)
            for (int lane = 0; lane < 16; ++lane)
                if ((lane >= integer_digits - integers && lane < integer_digits) ||
                    (lane > integer_digits && lane <= integer_digits + fractions))
                    masks[static_cast<std::size_t>(integers)][static_cast<std::size_t>(fractions)]
                         [static_cast<std::size_t>(lane)] = 0xFF;
    return masks;
}();

inline __m128i load(const lanes& bytes)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes.data()));
}

// The largest |D| that matches, by R (see above).
template <class Kind>
inline constexpr std::array<double, 2> match_limits = [] {
    using namespace digit_decision_bounds;
    const thresholds& row = threshold_table<Kind>[static_cast<std::size_t>(last_power - finest_power)];
    constexpr std::uint64_t magnitude_bound = 2'000'000'000'000'000;  // 2 10^15: M
    if (magnitude_bound > row.max_sum || row.whole < 2)
        throw "the tolerance leaves the windows nothing to decide";
    const auto exact = static_cast<double>(row.whole - ((magnitude_bound + row.carry_in) >> step_bits));
    return std::array<double, 2>{exact, exact - 1};
}();

}  // namespace window_lanes

// The digits of a number in fixed form around its point, lined up (see above).
struct point_window {
    __m128i digits;
    bool negative;
    // Whether the number has fraction digits past the window's.
    bool has_rest;
};

// The window of a number whose point, or the end of its integer digits where
// it has none, is at `point`: `integer_count` (at most 8) digits before it,
// `fraction_count` after it. Bytes from point - 8 to point + 8 must be readable.
inline point_window window_at(const char* point, int integer_count, int fraction_count, bool negative)
{
    using namespace window_lanes;
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(point - integer_digits));
    const bool has_rest = fraction_count > fraction_digits;
    const lanes& in_number = digit_masks[static_cast<std::size_t>(integer_count)]
                                        [static_cast<std::size_t>(has_rest ? fraction_digits : fraction_count)];
    return {_mm_and_si128(digit_block::digit_values(bytes), load(in_number)), negative, has_rest};
}

// The two eight-digit groups of 16 digit lanes, lanes 0 and 1 of the
// result: the integer digits, and the point's lane with the fraction. `signs`
// widens the lanes to 16 bits: zero, or all ones where a lane is negative.
inline __m128i window_groups(__m128i digits, __m128i signs)
{
    using namespace digit_block;
    const __m128i pairs = weigh_pairs(_mm_unpacklo_epi8(digits, signs), _mm_unpackhi_epi8(digits, signs), 10);
    return eight_digit_groups(weigh_pairs(pairs, pairs, 100));
}

// W, the number that a window spells in units of 10^-7 (see above): for a
// number without a rest, its significand with the power -7.
inline std::uint64_t window_value(const point_window& window)
{
    const __m128i groups = window_groups(window.digits, _mm_setzero_si128());
    return std::uint64_t{digit_block::group<0>(groups)} * 10'000'000 + digit_block::group<1>(groups);
}

// |D| (see above): how far apart the windows of two numbers of the same sign
// lie, in units of 10^-7.
inline double window_distance(const point_window& out, const point_window& sol)
{
    // Lanes from -9 to 9.
    const __m128i difference = _mm_sub_epi8(out.digits, sol.digits);
    // The integer digits' difference and the fraction's.
    const __m128d groups =
        _mm_cvtepi32_pd(window_groups(difference, _mm_cmpgt_epi8(_mm_setzero_si128(), difference)));
    return std::fabs(_mm_cvtsd_f64(groups) * 10'000'000 + _mm_cvtsd_f64(_mm_unpackhi_pd(groups, groups)));
}

// What two windows tell of a pair: that it matches, or whom they leave it
// to. Without rests the windows hold every digit, and their test is the
// digits' own at p = -7 (digit_decision.h) with M at its largest, where (M +
// carry_in) >> 53 is the same; at coarser powers, whose differences are
// multiples of the window's unit, the digits' test passes the same ones. So
// what they leave, the digits would leave to the doubles too: a matter of
// speed, as the doubles decide every pair alike.
enum class window_decision { match, left_to_doubles, left_to_digits };

// Whether the numbers with windows `out` and `sol` match for the kind's
// tolerance, where the windows make it certain.
template <class Kind>
window_decision decide_from_windows(const point_window& out, const point_window& sol)
{
    using namespace window_lanes;
    if (out.negative != sol.negative)
        return window_decision::left_to_digits;
    const bool has_rest = out.has_rest | sol.has_rest;
    if (window_distance(out, sol) <= match_limits<Kind>[has_rest])
        return window_decision::match;
    return has_rest ? window_decision::left_to_digits : window_decision::left_to_doubles;
}
