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

// A byte class as a table, for code that tests one byte at a time: a load
// and a test in place of compares and branches.
template <class Predicate>
constexpr std::array<bool, 256> byte_table(Predicate is_member)
{
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = is_member(c);
    return table;
}

inline constexpr auto white_space_bytes = byte_table(is_white_space);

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

// The top bit of each byte set when the byte lies outside [low, high], clear
// when inside: x - low is at most high - low exactly when adding
// 127 - (high - low) to it, saturating at 255, stays below 128. Two steps and
// no compare, and movemask reads the top bits directly.
inline __m128i outside_range_flags(__m128i bytes, char low, char high)
{
    const __m128i offsets = _mm_sub_epi8(bytes, _mm_set1_epi8(low));
    return _mm_adds_epu8(offsets, _mm_set1_epi8(static_cast<char>(127 - (high - low))));
}

// The 16 bytes from p, at any alignment.
inline __m128i load_block(const char* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Bit i is set when byte i is not a digit.
inline unsigned non_digit_flags(__m128i bytes)
{
    return static_cast<unsigned>(_mm_movemask_epi8(outside_range_flags(bytes, '0', '9')));
}

// Bit i is set when byte i of a and of b are the same.
inline unsigned equal_byte_flags(__m128i a, __m128i b)
{
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
}

// Bit i is set when p[i] is not a digit. All 16 bytes must be readable.
inline unsigned non_digit_mask(const char* p)
{
    return non_digit_flags(load_block(p));
}

// Bit i is set when p[i] is a digit. All 16 bytes must be readable.
inline unsigned digit_mask(const char* p)
{
    return ~non_digit_mask(p) & 0xFFFF;
}

// Bit i is set when byte i is not white space.
inline unsigned non_white_space_flags(__m128i bytes)
{
    const __m128i space = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(space, outside_range_flags(bytes, '\t', '\r'))));
}

// Bit i is set when p[i] is not white space. All 16 bytes must be readable.
inline unsigned non_white_space_mask(const char* p)
{
    return non_white_space_flags(load_block(p));
}

// Bit i is set when p[i] is white space. All 16 bytes must be readable.
inline unsigned white_space_mask(const char* p)
{
    return ~non_white_space_mask(p) & 0xFFFF;
}

// The first byte at or after p that is outside a class, sixteen bytes at a
// time while they lie before limit, then one at a time up to the NUL at limit
// (see stream_reader), which is in no class.
template <unsigned (*outsider_mask)(const char*), bool (*is_member)(int)>
const char* end_of_run(const char* p, const char* limit)
{
    // Most runs end in their first block. A longer one, such as a number of
    // many digits, is passed four blocks to a test and a branch, which halves
    // the instructions per byte; the block where it ends is found again below.
    if (limit - p >= block_size) {
        if (const unsigned outsiders = outsider_mask(p); outsiders != 0)
            return p + std::countr_zero(outsiders);
        p += block_size;
        for (; limit - p >= 4 * block_size; p += 4 * block_size)
            if ((outsider_mask(p) | outsider_mask(p + block_size) | outsider_mask(p + 2 * block_size) |
                 outsider_mask(p + 3 * block_size)) != 0)
                break;
    }
    for (; limit - p >= block_size; p += block_size) {
        const unsigned outsiders = outsider_mask(p);
        if (outsiders != 0)
            return p + std::countr_zero(outsiders);
    }
    while (is_member(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

inline const char* end_of_white_space(const char* p, const char* limit)
{
    return end_of_run<non_white_space_mask, is_white_space>(p, limit);
}

inline const char* end_of_digits(const char* p, const char* limit)
{
    return end_of_run<non_digit_mask, is_digit>(p, limit);
}

// The first white space byte at or after p, or limit when there is none
// before it. A token may hold NUL bytes, so unlike end_of_run this never
// leans on the NUL at limit.
inline const char* end_of_token(const char* p, const char* limit)
{
    for (; limit - p >= block_size; p += block_size) {
        const unsigned spaces = white_space_mask(p);
        if (spaces != 0)
            return p + std::countr_zero(spaces);
    }
    while (p != limit && !white_space_bytes[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

// The end of the run of bytes from the cursor that `end_of_part` finds
// (end_of_token, end_of_digits), held whole in the buffer where it fits: a
// run that reaches the buffer's end is moved to its front, with the stream's
// next bytes after it. limit() when the run fills the buffer or ends with the
// stream; consumes nothing.
template <const char* (*end_of_part)(const char*, const char*)>
const char* end_of_held_run(stream_reader& in)
{
    const char* end = end_of_part(in.cursor(), in.limit());
    while (end == in.limit()) [[unlikely]] {
        const std::ptrdiff_t scanned = end - in.cursor();
        if (!in.refill_keeping(in.cursor()))
            break;
        end = end_of_part(in.cursor() + scanned, in.limit());
    }
    return end;
}

// Consumes white space; false when the input ends before anything else.
inline bool skip_white_space(stream_reader& in)
{
    for (;;) {
        const char* p = in.cursor();
        // Values are mostly apart by one byte (" ", "\n"), which one test
        // passes sooner than a block does; a longer run goes by blocks.
        if (white_space_bytes[static_cast<unsigned char>(*p)])
            ++p;
        if (white_space_bytes[static_cast<unsigned char>(*p)])
            p = end_of_white_space(p, in.limit());
        in.consume_to(p);
        if (p != in.limit())
            return true;
        if (!in.refill())
            return false;
    }
}
