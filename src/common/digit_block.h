// Decimal digits sixteen at a time in SSE2: the value of a run of digits,
// worked out in registers from the front of the run. The digits are weighted
// in pairs, fours and eights by 16-bit multiply-adds, with no branch and no
// multiplication that a 32-bit processor would have to piece together from
// 32-bit ones. Only joining eight-digit groups needs 64 bits.
#pragma once

#include <cstdint>

#include <emmintrin.h>

namespace digit_block {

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
    // A shift by no bytes would still cost an instruction.
    if constexpr (index != 0)
        groups = _mm_srli_si128(groups, 4 * index);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(groups));
}

inline __m128i digit_values(__m128i bytes)
{
    return _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
}

// The number that eight 16-bit lanes of two digits each (0 to 99) spell, the
// first lane first.
inline std::uint64_t pairs_value(__m128i pairs)
{
    // Only the first half of the fours counts, so both halves take the same.
    const __m128i eights = eight_digit_groups(weigh_pairs(pairs, pairs, 100));
    return std::uint64_t{group<0>(eights)} * 100'000'000 + group<1>(eights);
}

// Sixteen bytes of all ones, then thirty-two zeros; aligned so that no 16
// bytes read from it cross a cache line.
alignas(64) inline constexpr unsigned char ones_then_zeros[48] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// All ones in the first `count` (0 to 16) bytes, zeros in the rest: one load,
// where SSE2 would need four steps to spread the count over the register.
inline __m128i first_bytes(int count)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(ones_then_zeros + 16 - count));
}

// All ones but in the last `count` (0 to 32; 16 and more: all) bytes, which
// are zeros.
inline __m128i all_but_last_bytes(int count)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(ones_then_zeros + count));
}

}  // namespace digit_block

// The number that the first `count` (0 to 8) of the 8 bytes at `digits`
// spell, 0 for none; the bytes after them can hold anything. Shifting the
// eight bytes up by the ones that are not digits drops those out of the top.
inline std::uint32_t leading_digits_value(const char* digits, int count)
{
    using namespace digit_block;
    const __m128i values = digit_values(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(digits)));
    const __m128i aligned = _mm_sll_epi64(values, _mm_cvtsi32_si128(8 * (8 - count)));
    const __m128i lanes = _mm_unpacklo_epi8(aligned, _mm_setzero_si128());
    // Only the first lane of each step counts, so both halves take the same.
    const __m128i pairs = weigh_pairs(lanes, lanes, 10);
    return group<0>(eight_digit_groups(weigh_pairs(pairs, pairs, 100)));
}

// The number that the 16 bytes at `digits`, all of them digits, spell.
inline std::uint64_t sixteen_digits_value(const char* digits)
{
    using namespace digit_block;
    const __m128i values = digit_values(_mm_loadu_si128(reinterpret_cast<const __m128i*>(digits)));
    const __m128i zero = _mm_setzero_si128();
    return pairs_value(weigh_pairs(_mm_unpacklo_epi8(values, zero), _mm_unpackhi_epi8(values, zero), 10));
}

// The number that the last `count` (0 to 32; 16 and more: all) of 16 digit
// bytes in a register spell; the bytes before them can hold anything. In
// 16-bit lanes, where the first digit of each pair is the low byte, a
// multiply and an add make the pairs.
inline std::uint64_t trailing_block_digits_value(__m128i bytes, int count)
{
    using namespace digit_block;
    const __m128i digits = _mm_andnot_si128(all_but_last_bytes(count), digit_values(bytes));
    const __m128i firsts = _mm_and_si128(digits, _mm_set1_epi16(0xFF));
    return pairs_value(_mm_add_epi16(_mm_mullo_epi16(firsts, _mm_set1_epi16(10)), _mm_srli_epi16(digits, 8)));
}
