// Pairs of tokens matched many at a time by copies of the two sides with
// their white space cut, for a run where nobody watches the reads and the
// processor has AVX2: each side's bytes are copied a window as wide as a
// register at a time, every run of white space after a token cut to one
// space and the white space before the first token dropped, by a shuffle
// of each eight bytes from a table of the 256 ways to keep some of them,
// or, with the 64-byte blocks and AVX-512 VBMI2, by one compress of the
// window. A copy is then its side's tokens, each followed by a space, so
// that where two copies are the same bytes under a kind's rule up to a
// space, so are the tokens before it, pair by pair: a token holds no white
// space, and a space only matches a space. The copies are compared a block
// at a time, and no byte is looked at once a token; the matched pairs end
// at the last space of the stretch where the copies agree, which each
// side's windows map back to the white space byte after the pair's token
// in its buffer.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include <immintrin.h>

#include "block_scanners.h"
#include "scanning.h"
#include "stream_reader.h"

namespace compacted_tokens_detail {

// For each of the 256 sets of the eight bytes of a group that are kept, the
// shuffle that moves them to the group's front, in order, and their count.
struct keep_table {
    alignas(8) std::array<std::array<unsigned char, 8>, 256> shuffle{};
    std::array<unsigned char, 256> count{};
};

constexpr keep_table make_keep_table()
{
    keep_table table;
    for (int kept = 0; kept < 256; ++kept) {
        int at = 0;
        for (int byte = 0; byte < 8; ++byte)
            if ((kept >> byte & 1) != 0)
                table.shuffle[kept][at++] = static_cast<unsigned char>(byte);
        table.count[kept] = static_cast<unsigned char>(at);
    }
    return table;
}

inline constexpr keep_table keeping = make_keep_table();

// A window's bits fill a register: 64 bytes on x86-64, 32 on the 32-bit
// build, whose 64-bit masks would each take two registers.
using mask_word = std::uintptr_t;
constexpr int window = 8 * sizeof(mask_word);
// A call's copies hold up to about this many bytes a side: a few times the
// bytes of a look's worth of pairs, and all of them in the first level of
// cache.
constexpr int copy_capacity = 2048;
constexpr int most_windows = 64;

// One side's copy and the windows it came from: window w is the bytes
// from `window_start[w]`, whose bit i of `window_separators[w]` is set where
// byte i is white space after a token byte (the bytes that the copy keeps
// as spaces).
struct copied_side {
    const char* next;
    const char* limit;
    mask_word after_token;  // the byte before `next` is a token's
    int length;
    int windows;
    int separators;  // in all windows so far
    std::array<const char*, most_windows> window_start;
    std::array<mask_word, most_windows> window_separators;
    alignas(16) char copy[copy_capacity + window + block_size];

    // An empty copy from a reader's cursor, where a read begins: at white
    // space, which the copy drops, or at a token's first byte.
    void start_at(const stream_reader& in)
    {
        next = in.cursor();
        limit = in.limit();
        after_token = 0;
        length = 0;
        windows = 0;
        separators = 0;
    }

    bool can_copy() const
    {
        return limit - next >= window + block_size && length <= copy_capacity && windows < most_windows;
    }

    // Copies the window from `next`, by shuffles of eight bytes at a time.
    [[gnu::target("avx2,popcnt")]] void copy_window_by_shuffles()
    {
        alignas(32) char spaced[window];
        mask_word white = 0;
        const __m256i spaces = _mm256_set1_epi8(' ');
        for (int half = 0; half < window / 32; ++half) {
            const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(next + 32 * half));
            const __m256i half_white = white_bytes(bytes);
            white |= static_cast<mask_word>(static_cast<std::uint32_t>(_mm256_movemask_epi8(half_white))) << (32 * half);
            // White space as spaces, so that the copies' separators are alike.
            _mm256_store_si256(reinterpret_cast<__m256i*>(spaced + 32 * half),
                               _mm256_blendv_epi8(bytes, spaces, half_white));
        }
        const mask_word kept = note_window(~white);
        // The end of the copy in a local of its own, which the stores to
        // the copy cannot reach.
        char* copied = copy + length;
        for (int group = 0; group < window / 8; ++group) {
            const unsigned group_kept = static_cast<unsigned>(kept >> (8 * group)) & 0xFF;
            const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(spaced + 8 * group));
            const __m128i shuffle = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(keeping.shuffle[group_kept].data()));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(copied), _mm_shuffle_epi8(bytes, shuffle));
            copied += keeping.count[group_kept];
        }
        length = static_cast<int>(copied - copy);
        next += window;
    }

    // Copies the window from `next` by one compress of its 64 bytes: only
    // where the windows are 64 bytes wide, on x86-64.
    [[gnu::target("avx512bw,avx512vbmi2,popcnt")]] void copy_window_by_compress()
    {
        const __m512i bytes = _mm512_loadu_si512(next);
        const __m512i offsets = _mm512_sub_epi8(bytes, _mm512_set1_epi8('\t'));
        const std::uint64_t white = _mm512_cmple_epu8_mask(offsets, _mm512_set1_epi8('\r' - '\t')) |
                                    _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(' '));
        const std::uint64_t kept = note_window(~white);
        const __m512i spaced = _mm512_mask_blend_epi8(white, bytes, _mm512_set1_epi8(' '));
        _mm512_storeu_si512(copy + length, _mm512_maskz_compress_epi8(kept, spaced));
        length += std::popcount(kept);
        next += window;
    }

    // Where the separator with the given number (from 0) lies in the
    // buffer: the white space byte after that token.
    [[gnu::target("avx2,popcnt")]] const char* separator_place(int number) const
    {
        int w = 0;
        for (int in_window; number >= (in_window = std::popcount(window_separators[w])); ++w)
            number -= in_window;
        mask_word bits = window_separators[w];
        for (; number != 0; --number)
            bits &= bits - 1;
        return window_start[w] + std::countr_zero(bits);
    }

private:
    // Notes the window from `next`, whose token bytes are given, and gives
    // the bytes that the copy keeps of it: its token bytes, and each white
    // space byte after one.
    [[gnu::always_inline]] mask_word note_window(mask_word token_bytes)
    {
        const mask_word after_token_bytes = token_bytes << 1 | after_token;
        const mask_word window_separators_now = after_token_bytes & ~token_bytes;
        after_token = token_bytes >> (window - 1);
        window_start[windows] = next;
        window_separators[windows] = window_separators_now;
        separators += std::popcount(window_separators_now);
        ++windows;
        return token_bytes | after_token_bytes;
    }

    [[gnu::target("avx2")]] static __m256i white_bytes(__m256i bytes)
    {
        // \t to \r are 9 to 13, 0 to 4 once 9 is taken off, as no other
        // byte is unsigned.
        const __m256i offsets = _mm256_sub_epi8(bytes, _mm256_set1_epi8('\t'));
        const __m256i in_range = _mm256_cmpeq_epi8(_mm256_min_epu8(offsets, _mm256_set1_epi8('\r' - '\t')), offsets);
        return _mm256_or_si256(in_range, _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(' ')));
    }
};

// match_copied_tokens, its windows copied by shuffles or by compresses.
template <bool by_compress, class SameBlocks, class OutTokensFit>
[[gnu::always_inline]] inline int match_copies(stream_reader& out, stream_reader& sol, int most, SameBlocks same_blocks,
                                               OutTokensFit out_tokens_fit)
{
    // Static: a call's copies are too large for a judge's tightest stack.
    static copied_side out_side;
    static copied_side sol_side;
    out_side.start_at(out);
    sol_side.start_at(sol);
    const auto copy_window = [](copied_side& side) {
        if constexpr (by_compress)
            side.copy_window_by_compress();
        else
            side.copy_window_by_shuffles();
    };
    // The out side's copy holds the pairs to read, and the sol side's as
    // many bytes, where the buffers have them.
    while (out_side.separators < most && out_side.can_copy())
        copy_window(out_side);
    while (sol_side.length < out_side.length && sol_side.can_copy())
        copy_window(sol_side);
    const int comparable = std::min(out_side.length, sol_side.length);
    int alike = 0;
    for (; alike < comparable; alike += block_size) {
        const unsigned same = same_blocks(load_block(out_side.copy + alike), load_block(sol_side.copy + alike));
        if (same != 0xFFFF) {
            alike += std::countr_zero(~same);
            break;
        }
    }
    alike = std::min(alike, comparable);
    // The pairs end at the last space of the stretch where the copies
    // agree: where it holds the whole out copy, that copy's last.
    int pairs = 0;
    if (alike == out_side.length) {
        pairs = out_side.separators;
    } else {
        for (int at = 0; at < alike; at += block_size) {
            unsigned spaces = equal_byte_flags(load_block(out_side.copy + at), _mm_set1_epi8(' '));
            if (alike - at < block_size)
                spaces &= (1u << (alike - at)) - 1;
            pairs += std::popcount(spaces);
        }
    }
    pairs = std::min(pairs, most);
    if (pairs == 0)
        return 0;
    // Where some out token of the stretch does not fit, none is taken: the
    // run reads them as pairs, and decides them as it always does.
    int matched_end = alike;
    while (out_side.copy[matched_end - 1] != ' ')
        --matched_end;
    if (!out_tokens_fit(static_cast<const char*>(out_side.copy), static_cast<const char*>(out_side.copy + matched_end)))
        return 0;
    out.consume_to(out_side.separator_place(pairs - 1));
    sol.consume_to(sol_side.separator_place(pairs - 1));
    return pairs;
}

template <class SameBlocks, class OutTokensFit>
[[gnu::noinline, gnu::flatten, gnu::target("avx2,popcnt")]] int
match_shuffled_copies(stream_reader& out, stream_reader& sol, int most, SameBlocks same_blocks,
                      OutTokensFit out_tokens_fit)
{
    return match_copies<false>(out, sol, most, same_blocks, out_tokens_fit);
}

template <class SameBlocks, class OutTokensFit>
[[gnu::noinline, gnu::flatten, gnu::target("avx512bw,avx512vbmi2,popcnt")]] int
match_compressed_copies(stream_reader& out, stream_reader& sol, int most, SameBlocks same_blocks,
                        OutTokensFit out_tokens_fit)
{
    return match_copies<true>(out, sol, most, same_blocks, out_tokens_fit);
}

// Whether the processor compresses bytes under a mask (AVX-512 VBMI2),
// asked once.
bool processor_compresses_bytes();

}  // namespace compacted_tokens_detail

// Whether match_copied_tokens runs here: where the chosen blocks are wider
// than SSE2's.
inline bool processor_copies_tokens()
{
    return chosen_scanner_width() != scanner_width::sse2;
}

// Reads up to `most` pairs of tokens from both readers' cursors while they
// match, bit i of `same_blocks(a, b)` set where byte i of two blocks match
// under the kind's rule (a space matching only a space), and while
// `out_tokens_fit(copy, end)` holds for the out tokens so matched, a space
// after each; gives how many it read, leaving each reader at the white
// space after the last of them. Only where processor_copies_tokens(): with
// 64-byte blocks and AVX-512 VBMI2 each window is copied by one compress,
// else by shuffles (AVX2). Each way is not inlined: it runs once every many
// pairs.
template <class SameBlocks, class OutTokensFit>
int match_copied_tokens(stream_reader& out, stream_reader& sol, int most, SameBlocks same_blocks,
                        OutTokensFit out_tokens_fit)
{
    using namespace compacted_tokens_detail;
    if constexpr (widest_built_width == scanner_width::avx512bw)
        if (chosen_scanner_width() == scanner_width::avx512bw && processor_compresses_bytes())
            return match_compressed_copies(out, sol, most, same_blocks, out_tokens_fit);
    return match_shuffled_copies(out, sol, most, same_blocks, out_tokens_fit);
}
