// Decimal digits in blocks: which of 16 bytes are digits, in one SSE2 compare
// (both builds target SSE2), and the value of up to eight digits in 32-bit
// multiplications, which the 32-bit build does natively.
#pragma once

#include <emmintrin.h>

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "digit blocks assume little-endian bytes");

// Bit i is set when p[i] is '0' to '9'. All 16 bytes must be readable.
inline std::uint32_t digit_mask16(const char* p)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i offsets = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i nine = _mm_set1_epi8(9);
    // A digit's offset is 0 to 9; every other byte's, taken unsigned, is more.
    const __m128i digits = _mm_cmpeq_epi8(_mm_max_epu8(offsets, nine), nine);
    return static_cast<std::uint32_t>(_mm_movemask_epi8(digits));
}

// Bit i is set when p[i] is not '0'. All 16 bytes must be readable.
inline std::uint32_t nonzero_mask16(const char* p)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return ~static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('0')))) & 0xFFFF;
}

// The number that four digit bytes spell, the first the most significant,
// once '0' is taken from each. Pairs merge in the even bytes, then one
// multiplication weights the first pair by 100 and adds the second.
inline std::uint32_t four_digits_value(std::uint32_t digits)
{
    digits = digits * 10 + (digits >> 8);
    return ((digits & 0x00FF00FF) * (1 + (100 << 16))) >> 16;
}

inline constexpr std::uint32_t small_powers_of_ten[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};

// The number that the first `count` (1 to 8) bytes at p spell; all eight
// bytes must be readable. The digits move to the top bytes, behind zeros.
inline std::uint32_t digits_value(const char* p, int count)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    // Only bytes after the digits can borrow, and they are shifted out.
    bytes = (bytes - 0x3030303030303030) << (8 * (8 - count));
    return four_digits_value(static_cast<std::uint32_t>(bytes)) * 10'000 +
           four_digits_value(static_cast<std::uint32_t>(bytes >> 32));
}

// `magnitude` followed by the `count` digits at p (any count; the result
// must fit), eight at a time.
inline std::uint64_t append_decimal_digits(std::uint64_t magnitude, const char* p, int count)
{
    for (; count >= 8; count -= 8, p += 8)
        magnitude = magnitude * small_powers_of_ten[8] + digits_value(p, 8);
    if (count > 0)
        magnitude = magnitude * small_powers_of_ten[count] + digits_value(p, count);
    return magnitude;
}
