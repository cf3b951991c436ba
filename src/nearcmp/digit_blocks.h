// Decimal digits in blocks: which of 16 bytes are zeros, in one SSE2 compare
// (both builds target SSE2), and the value of up to sixteen digits in SSE2
// multiply-and-add steps, so that the 32-bit build needs no emulated 64-bit
// multiplication.
#pragma once

#include <emmintrin.h>

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "digit blocks assume little-endian bytes");

// Bit i is set when p[i] is not '0'. All 16 bytes must be readable.
inline std::uint32_t nonzero_mask16(const char* p)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return ~static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('0')))) & 0xFFFF;
}

// The 16 bytes at p with the one at `point` (0 to 16; 16 and more: none)
// taken out: those before it from p, the rest from one byte further on.
// 17 bytes must be readable.
inline __m128i bytes_without_point(const char* p, int point)
{
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    const __m128i positions = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i in_front = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(point < 16 ? point : 16)), positions);
    return _mm_or_si128(_mm_and_si128(in_front, before), _mm_andnot_si128(in_front, after));
}

// The 16 bytes moved up by `places` (0 to 16) bytes, zeros coming in at the
// front. SSE2 shifts bytes only by constant counts, but its 64-bit lanes by
// a count in a register, and a count past 63 gives zero.
inline __m128i bytes_moved_up(__m128i bytes, int places)
{
    const int bits = 8 * places;
    const __m128i low_in_high = _mm_slli_si128(bytes, 8);
    const __m128i within_lanes = _mm_sll_epi64(bytes, _mm_cvtsi32_si128(bits));
    const __m128i across_lanes = _mm_srl_epi64(low_in_high, _mm_cvtsi32_si128(64 - bits));
    const __m128i past_a_lane = _mm_sll_epi64(low_in_high, _mm_cvtsi32_si128(bits - 64));
    return _mm_or_si128(_mm_or_si128(within_lanes, across_lanes), past_a_lane);
}

// The number that the first `count` (0 to 16) of 16 digit bytes spell. They
// move to the end, behind zeros; then in 16-bit lanes, where the first digit
// of each pair is the low byte, pairs, fours and eights merge by
// multiply-and-add.
inline std::uint64_t leading_digits_value(__m128i bytes, int count)
{
    const __m128i positions = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i counted = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(count)), positions);
    const __m128i digits = bytes_moved_up(_mm_and_si128(_mm_sub_epi8(bytes, _mm_set1_epi8('0')), counted), 16 - count);
    const __m128i firsts = _mm_and_si128(digits, _mm_set1_epi16(0xFF));
    const __m128i pairs = _mm_add_epi16(_mm_mullo_epi16(firsts, _mm_set1_epi16(10)), _mm_srli_epi16(digits, 8));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(100 | 1 << 16));
    const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(10'000 | 1 << 16));
    const auto first_eight = static_cast<std::uint32_t>(_mm_cvtsi128_si32(eights));
    const auto second_eight = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(eights, 4)));
    return std::uint64_t{first_eight} * 100'000'000 + second_eight;
}

// The number that the first `count` (0 to 4) bytes at p spell; four bytes
// must be readable. The digits move to the top bytes, behind zeros (two
// shifts, so that a count of 0 shifts them all out); pairs merge in the even
// bytes, and one multiplication weights the first pair by 100 and adds the
// second.
inline std::uint32_t leading_four_digits_value(const char* p, int count)
{
    std::uint32_t digits;
    std::memcpy(&digits, p, sizeof digits);
    // Only bytes after the digits can borrow, and they are shifted out.
    digits -= 0x30303030;
    const int half_shift = 4 * (4 - count);
    digits = digits << half_shift << half_shift;
    digits = digits * 10 + (digits >> 8);
    return ((digits & 0x00FF00FF) * (1 + (100 << 16))) >> 16;
}
