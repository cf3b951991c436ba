// The value of a run of up to 19 decimal digits, worked out in SSE2 registers:
// the digits are weighted in pairs, fours and eights by 16-bit multiply-adds,
// and only the step that joins eight-digit groups needs 64 bits. There are no
// branches, and no multiplication that a 32-bit processor would have to piece
// together from 32-bit ones, beyond that last step.
#pragma once

#include <cstdint>

#include <emmintrin.h>

// The longest run that digits_before takes: 19 digits always fit in 64
// unsigned bits, 20 may not.
constexpr int most_block_digits = 19;

namespace digit_block {

// The run ends a 24-byte block; its lane i holds a digit when i >= 24 - count,
// which is when byte i + count of this table is set.
alignas(16) inline constexpr unsigned char digit_lanes[48] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
};

// Lanes `from` to `from + size - 1` of the block as digit values 0 to 9, most
// significant first; lanes before the run hold 0.
template <int size>
__m128i lane_values(const char* end, int count, int from)
{
    static_assert(size == 8 || size == 16);
    const auto load = [](const void* p) {
        const auto* const block = static_cast<const __m128i*>(p);
        return size == 8 ? _mm_loadl_epi64(block) : _mm_loadu_si128(block);
    };
    const __m128i values = _mm_sub_epi8(load(end - 24 + from), _mm_set1_epi8('0'));
    return _mm_and_si128(values, load(digit_lanes + count + from));
}

// Neighbouring 16-bit lanes a, b become a * weight + b, packed back into
// 16-bit lanes, those of `high` after those of `low`. Nothing is lost in the
// packing while a lane spells at most four digits.
inline __m128i weigh_pairs(__m128i low, __m128i high, short weight)
{
    const __m128i weights = _mm_set_epi16(1, weight, 1, weight, 1, weight, 1, weight);
    return _mm_packs_epi32(_mm_madd_epi16(low, weights), _mm_madd_epi16(high, weights));
}

// Neighbouring four-digit lanes joined into eight-digit 32-bit lanes.
inline __m128i eight_digit_groups(__m128i fours)
{
    return _mm_madd_epi16(fours, _mm_set_epi16(1, 10000, 1, 10000, 1, 10000, 1, 10000));
}

template <int index>
std::uint32_t group(__m128i groups)
{
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(groups, 4 * index)));
}

}  // namespace digit_block

// The number that the first `count` (1 to 8) of the 8 bytes at `digits`
// spell; the bytes after them can hold anything. Shifting the eight bytes up
// by the ones that are not digits drops those out of the top.
inline std::uint32_t leading_digits_value(const char* digits, int count)
{
    using namespace digit_block;
    const __m128i values = _mm_sub_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(digits)), _mm_set1_epi8('0'));
    const __m128i aligned = _mm_sll_epi64(values, _mm_cvtsi32_si128(8 * (8 - count)));
    const __m128i lanes = _mm_unpacklo_epi8(aligned, _mm_setzero_si128());
    // Only the first lane of each step counts, so both halves take the same.
    const __m128i pairs = weigh_pairs(lanes, lanes, 10);
    return group<0>(eight_digit_groups(weigh_pairs(pairs, pairs, 100)));
}

// The number that the `count` (1 to most_block_digits) digits just before
// `end` spell. The 24 bytes before `end` are loaded; the bytes before the
// digits can hold anything.
inline std::uint64_t digits_before(const char* end, int count)
{
    using namespace digit_block;
    const __m128i zero = _mm_setzero_si128();
    const __m128i first = lane_values<8>(end, count, 0);
    const __m128i rest = lane_values<16>(end, count, 8);
    const __m128i pairs_0 = weigh_pairs(_mm_unpacklo_epi8(first, zero), _mm_unpacklo_epi8(rest, zero), 10);
    const __m128i last_digits = _mm_unpackhi_epi8(rest, zero);
    const __m128i pairs_1 = weigh_pairs(last_digits, last_digits, 10);
    const __m128i eights = eight_digit_groups(weigh_pairs(pairs_0, pairs_1, 100));
    return group<0>(eights) * 10'000'000'000'000'000ull + (std::uint64_t{group<1>(eights)} * 100'000'000 + group<2>(eights));
}
