// What both value readers share: the C locale's character classes, which no
// locale setting can change here, the same classes for sixteen bytes at once,
// and the white space skip before each value.
#pragma once

#include <array>
#include <bit>
#include <cstddef>

#include <emmintrin.h>

#include "stream_reader.h"

// SSE2 is the one vector extension that every x86-64 processor has and that
// the 32-bit build requires, so both builds run the same block code.
#ifndef __SSE2__
#error "the block scan needs SSE2"
#endif

// Exactly the six white space characters of the C locale. A NUL byte, 0xA0 or
// any other byte is not white space.
constexpr bool is_white_space(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// is_white_space as a table, for loops that test one byte at a time: a load
// and a test in place of two compares and two branches.
inline constexpr auto white_space_bytes = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = is_white_space(c);
    return table;
}();

constexpr bool is_digit(int c)
{
    return static_cast<unsigned>(c - '0') < 10;
}

// Letters compare in either case: OR-ing 0x20 maps 'E' to 'e' and can map
// no other byte onto a lower-case letter.
constexpr int lower_case(int c)
{
    return c | 0x20;
}

constexpr bool is_letter(int c)
{
    return static_cast<unsigned>(lower_case(c) - 'a') < 26;
}

constexpr std::ptrdiff_t block_size = 16;

// SSE2 compares bytes only as signed numbers; "x - low is at most
// high - low" as an unsigned test is "max(x - low, high - low) == high - low",
// which leaves x - low free to be overwritten, where a test by min would copy it.
inline __m128i bytes_in_range(__m128i bytes, char low, char high)
{
    const __m128i offsets = _mm_sub_epi8(bytes, _mm_set1_epi8(low));
    const __m128i width = _mm_set1_epi8(static_cast<char>(high - low));
    return _mm_cmpeq_epi8(_mm_max_epu8(offsets, width), width);
}

// Bit i is set when p[i] is white space. All 16 bytes must be readable.
inline unsigned white_space_mask(const char* p)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i white_space = _mm_or_si128(bytes_in_range(bytes, '\t', '\r'), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')));
    return static_cast<unsigned>(_mm_movemask_epi8(white_space));
}

// Bit i is set when p[i] is a digit. All 16 bytes must be readable.
inline unsigned digit_mask(const char* p)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<unsigned>(_mm_movemask_epi8(bytes_in_range(bytes, '0', '9')));
}

// The first byte at or after p that is outside a class, sixteen bytes at a
// time while they lie before limit, then one at a time up to the NUL at limit
// (see stream_reader), which is in no class.
template <unsigned (*member_mask)(const char*), bool (*is_member)(int)>
const char* end_of_run(const char* p, const char* limit)
{
    for (; limit - p >= block_size; p += block_size) {
        const unsigned others = ~member_mask(p) & 0xFFFF;
        if (others != 0)
            return p + std::countr_zero(others);
    }
    while (is_member(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

inline const char* end_of_white_space(const char* p, const char* limit)
{
    return end_of_run<white_space_mask, is_white_space>(p, limit);
}

inline const char* end_of_digits(const char* p, const char* limit)
{
    return end_of_run<digit_mask, is_digit>(p, limit);
}

// Consumes white space; false when the input ends before anything else.
inline bool skip_white_space(stream_reader& in)
{
    for (;;) {
        const char* p = in.cursor();
        // Values are mostly apart by one byte (" ", "\n"), which one test
        // passes sooner than a block does; a longer run goes by blocks.
        if (is_white_space(static_cast<unsigned char>(*p)))
            ++p;
        if (is_white_space(static_cast<unsigned char>(*p)))
            p = end_of_white_space(p, in.limit());
        in.consume_to(p);
        if (p != in.limit())
            return true;
        if (!in.refill())
            return false;
    }
}
