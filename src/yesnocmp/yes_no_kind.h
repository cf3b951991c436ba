// yesnocmp's values: tokens matched ignoring ASCII letter case, where the out
// token must also be "yes" or "no" in some case.
#pragma once

#include <cstdint>
#include <cstring>

#include <emmintrin.h>

#include "common/block_scanners.h"
#include "common/compacted_tokens.h"
#include "common/letter_case.h"
#include "common/scanning.h"
#include "common/stream_reader.h"
#include "common/token.h"
#include "common/token_pairs.h"
#include "common/values_in_stretch.h"

struct yes_no_kind {
    using value_type = token_value;

    // After white space, a maximal run of bytes that are not white space.
    static int read_value(stream_reader& in, value_type& token) { return read_token(in, token); }
    static constexpr bool reads_whole_tokens = true;

    // The out token is an answer, "yes" or "no" in any case, and the same as
    // the sol token once A-Z are taken as a-z: the sol token is then the same
    // answer, in some case. An out token that is neither is wrong even
    // against the same text. An answer is short, so it lies whole in its
    // buffer, and is told from its first bytes.
    static bool values_match(const value_type& out, const value_type& sol)
    {
        return out.length == sol.length && is_answer(out) && is_answer(sol);
    }

    // Only an answer matches itself.
    static bool matches_itself(const value_type& token) { return is_answer(token); }

    // The values in a stretch that reads alike, for a run that counts them.
    static std::uint64_t values_in_alike(const char* stretch, std::ptrdiff_t length) { return tokens_in(stretch, length); }

    // Whether the bytes from `p` to `end`, which is white space after a
    // token, hold only answers. A block of the chosen width at a time
    // (block_scanners.h): a token starts at byte i where i is no white space
    // and the byte before it is (or i is the first, where a read starts), and
    // it is an answer where "yes" or "no" stands there, in any case, with
    // white space after it. OR-ing 0x20 maps a byte onto y, e, s, n or o only
    // from that letter in either case. The loads reach three bytes past a
    // block, which the stretch or the reader's padding holds; the last few
    // bytes go one at a time.
    static bool all_match_themselves(const char* p, const char* end)
    {
        return with_chosen_blocks([=]<class Blocks>(Blocks) { return all_answers<Blocks>(p, end); });
    }

    template <class Blocks>
    static bool all_answers(const char* p, const char* end)
    {
        using mask = typename Blocks::mask;
        constexpr int width = Blocks::size;
        mask white_before = 1;
        for (; end - p >= width; p += width) {
            const mask white = Blocks::white_space(p);
            const mask starts = ~white & (white << 1 | white_before) & Blocks::all;
            const mask yes = Blocks::letters_equal_to(p, 'y') & Blocks::letters_equal_to(p + 1, 'e') &
                             Blocks::letters_equal_to(p + 2, 's') & Blocks::white_space(p + 3);
            const mask no =
                Blocks::letters_equal_to(p, 'n') & Blocks::letters_equal_to(p + 1, 'o') & Blocks::white_space(p + 2);
            if ((starts & ~(yes | no)) != 0)
                return false;
            white_before = white >> (width - 1);
        }
        // The rest of a token that the last block began is an answer's.
        if (white_before == 0)
            while (p != end && !white_space_bytes[static_cast<unsigned char>(*p)])
                ++p;
        for (;;) {
            while (p != end && white_space_bytes[static_cast<unsigned char>(*p)])
                ++p;
            if (p == end)
                return true;
            std::uint32_t bytes;  // little-endian, as on every x86
            std::memcpy(&bytes, p, sizeof bytes);
            const bool yes = ((bytes | 0x202020) & 0xFFFFFF) == 0x736579 && white_space_bytes[bytes >> 24];
            const bool no = ((bytes | 0x2020) & 0xFFFF) == 0x6F6E && white_space_bytes[(bytes >> 16) & 0xFF];
            const int length = 3 * yes + 2 * no;
            if (length == 0)
                return false;
            p += length;
        }
    }

    static bool is_answer(const value_type& token)
    {
        return token.length <= longest_answer &&
               answer_difference(static_cast<std::uint32_t>(_mm_cvtsi128_si32(token.first_bytes)),
                                 static_cast<unsigned>(token.length)) == 0;
    }

    // Where nobody hears of the pairs, many at a time: by copies with the
    // white space cut where the processor has AVX2 (compacted_tokens.h),
    // as casecmp matches tokens, the out tokens then held to the answers;
    // else by the masks of token_pairs.h. The sol token matches an answer
    // where it is the same answer in some case, so there both are held to
    // the answer of the out token's length.
    static int match_pairs(stream_reader& out, stream_reader& sol, int most)
    {
        if (processor_copies_tokens())
            return match_copied_tokens(
                out, sol, most, [](__m128i a, __m128i b) { return same_blocks_ignoring_case(a, b); },
                [](const char* copy, const char* end) { return copy_holds_only_answers(copy, end); });
        return match_token_pairs(out, sol, most, [](const char* out_token, const char* sol_token, unsigned length) {
            return length <= longest_answer && (answer_difference(first_word(out_token), length) |
                                                answer_difference(first_word(sol_token), length)) == 0;
        });
    }

private:
    static constexpr unsigned longest_answer = 3;

    // Whether a copy of tokens, each followed by one space (as
    // compacted_tokens.h makes them), from `copy` to `end`, the byte after
    // a space, holds only answers: each byte is a letter of an answer, in
    // either case, after the byte that comes before it in that answer, or a
    // space after an answer's last letter, where the byte before the copy
    // stands for a space. Sixteen bytes at a time, with no branch on the
    // tokens; the loads reach past `end` within the copy.
    static bool copy_holds_only_answers(const char* copy, const char* end)
    {
        const __m128i space = _mm_set1_epi8(' ');
        const auto letter = [](__m128i folded, char c) { return _mm_cmpeq_epi8(folded, _mm_set1_epi8(c)); };
        for (const char* p = copy; p < end; p += block_size) {
            const __m128i bytes = load_block(p);
            const __m128i before = p == copy ? _mm_or_si128(_mm_slli_si128(bytes, 1), _mm_cvtsi32_si128(' '))
                                             : load_block(p - 1);
            const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
            const __m128i folded_before = _mm_or_si128(before, _mm_set1_epi8(0x20));
            const __m128i after_space = _mm_cmpeq_epi8(before, space);
            const __m128i starts = _mm_and_si128(_mm_or_si128(letter(folded, 'y'), letter(folded, 'n')), after_space);
            const __m128i seconds = _mm_or_si128(_mm_and_si128(letter(folded, 'e'), letter(folded_before, 'y')),
                                                 _mm_and_si128(letter(folded, 'o'), letter(folded_before, 'n')));
            const __m128i thirds = _mm_and_si128(letter(folded, 's'), letter(folded_before, 'e'));
            const __m128i ends = _mm_and_si128(_mm_cmpeq_epi8(bytes, space),
                                               _mm_or_si128(letter(folded_before, 's'), letter(folded_before, 'o')));
            unsigned fitting = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(starts, seconds), _mm_or_si128(thirds, ends))));
            if (end - p < block_size)
                fitting |= ~((1u << (end - p)) - 1) & 0xFFFF;
            if (fitting != 0xFFFF)
                return false;
        }
        return true;
    }

    // The first four bytes from p, little-endian, as on every x86.
    static std::uint32_t first_word(const char* p)
    {
        std::uint32_t word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }

    // Bits set where the first `length` bytes of a token's first word, at
    // most longest_answer of them, differ from the answer that long in any
    // case; some set where no answer is that long. OR-ing 0x20 maps a byte
    // onto a letter of an answer only from that letter in either case, and
    // no byte onto 0. From a table, with no branch on the length, which
    // answers in any order would mispredict; each entry holds both of its
    // words, so that one address reaches them.
    static std::uint32_t answer_difference(std::uint32_t word, unsigned length)
    {
        struct answer_of_length {
            std::uint32_t answer;
            std::uint32_t counted;
        };
        static constexpr answer_of_length answers[longest_answer + 1] = {
            {0, 0xFFFFFFFF}, {0, 0xFFFFFFFF}, {0x6F6E, 0xFFFF}, {0x736579, 0xFFFFFF}};
        return ((word | 0x20202020) ^ answers[length].answer) & answers[length].counted;
    }
};
