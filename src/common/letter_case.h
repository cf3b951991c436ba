// ASCII letter case, and nothing else of it: A-Z against a-z, whatever the
// locale; every other byte, 0x80 and up included, is only itself.
#pragma once

#include <cstddef>

#include <emmintrin.h>

#include "scanning.h"

// The byte with an upper-case ASCII letter made lower case.
constexpr unsigned char folded_case(unsigned char c)
{
    return static_cast<unsigned>(c - 'A') < 26 ? static_cast<unsigned char>(c | 0x20) : c;
}

// Sixteen bytes with their upper-case ASCII letters made lower case.
inline __m128i folded_case_block(__m128i bytes)
{
    // All ones in each byte whose flag's top bit is set: the bytes that are
    // not capitals.
    const __m128i others = _mm_cmplt_epi8(outside_range_flags(bytes, 'A', 'Z'), _mm_setzero_si128());
    const __m128i capitals = _mm_andnot_si128(others, _mm_set1_epi8(0x20));
    return _mm_or_si128(bytes, capitals);
}

// Bit i is set when byte i of a and of b are the same once letters are folded.
inline unsigned same_blocks_ignoring_case(__m128i a, __m128i b)
{
    return equal_byte_flags(folded_case_block(a), folded_case_block(b));
}

// Whether `count` bytes at a and at b are the same once letters are folded.
inline bool same_ignoring_case(const char* a, const char* b, std::size_t count)
{
    std::size_t i = 0;
    for (; count - i >= block_size; i += block_size)
        if (same_blocks_ignoring_case(load_block(a + i), load_block(b + i)) != 0xFFFF)
            return false;
    for (; i != count; ++i)
        if (folded_case(static_cast<unsigned char>(a[i])) != folded_case(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
