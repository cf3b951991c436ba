// What a real number's digits need beyond the common digit blocks: its
// leading zeros found sixteen at a time, its point taken out of the block of
// digits that ends where they end, a short exponent's value, all without a
// branch, and from these a significand of up to 19 digits.
#pragma once

#include <emmintrin.h>

#include <bit>
#include <cstdint>
#include <cstring>

#include "common/digit_block.h"

static_assert(std::endian::native == std::endian::little, "real digit blocks assume little-endian bytes");

// Bit i is set when p[i] is not '0'. All 16 bytes must be readable.
inline std::uint32_t nonzero_mask16(const char* p)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return ~static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('0')))) & 0xFFFF;
}

// The 16 bytes before `end`, the last `after_point` (0 to 32; 16 and more:
// all) of them as they are and those before from one byte further back, so
// that a point just before those is taken out. 17 bytes before `end` must be
// readable.
inline __m128i bytes_before_without_point(const char* end, int after_point)
{
    const __m128i at_end = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 17));
    const __m128i in_front = digit_block::all_but_last_bytes(after_point);
    return _mm_or_si128(_mm_and_si128(in_front, before), _mm_andnot_si128(in_front, at_end));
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

// The significand of the digits at `digits`: `integer_count` of them, a
// point if `has_point`, then `fraction_count` more, 1 to 19 in all. The 17
// bytes before where they end, and 16 from `digits`, must be readable.
inline std::uint64_t plain_significand(const char* digits, int integer_count, bool has_point, int fraction_count)
{
    const int significand_count = integer_count + fraction_count;
    const char* const digits_end = digits + integer_count + has_point + fraction_count;
    // The last 16 digits at most come from the block that ends where they
    // end, already in place at its end; the rare first ones of 17 to 19, one
    // at a time. Without a point, the block that ends one byte further on
    // holds them before its last byte.
    std::uint64_t significand = trailing_block_digits_value(
        bytes_before_without_point(digits_end + !has_point, fraction_count), significand_count);
    if (significand_count > 16) {
        std::uint64_t leading = 0;
        for (int i = 0; i < significand_count - 16; ++i)
            leading = leading * 10 + static_cast<unsigned>(digits[i + (i >= integer_count)] - '0');
        significand += leading * 10'000'000'000'000'000;
    }
    return significand;
}
