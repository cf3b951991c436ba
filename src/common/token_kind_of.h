// A kind whose values are tokens, matched under one byte-for-byte rule: the
// token checkers but yesnocmp are each one of these and nothing more.
#pragma once

#include <cstddef>
#include <cstdint>

#include <emmintrin.h>

#include "block_scanners.h"
#include "compacted_tokens.h"
#include "stream_reader.h"
#include "token.h"
#include "token_pairs.h"
#include "values_in_stretch.h"

// Rule gives same_blocks(a, b), bit i set where byte i of two blocks match
// under the rule, same_bytes(a, b, count), whether `count` bytes do, and
// held_tokens_same(a, b, length), whether two tokens of `length` bytes do,
// whose blocks are readable (token_pairs.h).
template <class Rule>
struct token_kind_of {
    using value_type = token_value;

    // Any read gives a token, and a token matches itself.
    static constexpr bool every_read_alike_matches = true;
    // The values in such a stretch, for a run that counts them.
    static std::uint64_t values_in_alike(const char* stretch, std::ptrdiff_t length) { return tokens_in(stretch, length); }

    // After white space, a maximal run of bytes that are not white space.
    static int read_value(stream_reader& in, value_type& token) { return read_token(in, token); }

    // Two tokens match when their bytes match under the rule, and they are
    // as long.
    static bool values_match(const value_type& out, const value_type& sol, stream_reader& out_reader,
                             stream_reader& sol_reader)
    {
        if (!out.may_continue && !sol.may_continue) [[likely]]
            return whole_tokens_match(out, sol, Rule::same_blocks, Rule::same_bytes);
        return tokens_match(out, sol, out_reader, sol_reader, Rule::same_bytes);
    }

    // Where nobody hears of the pairs, many at a time: by copies with the
    // white space cut where the processor has AVX2 (compacted_tokens.h),
    // else by the masks of token_pairs.h.
    static int match_pairs(stream_reader& out, stream_reader& sol, int most)
    {
        if (processor_copies_tokens())
            return match_copied_tokens(
                out, sol, most, [](__m128i a, __m128i b) { return Rule::same_blocks(a, b); },
                [](const char*, const char*) { return true; });
        return match_token_pairs(out, sol, most, [](const char* out_token, const char* sol_token, unsigned length) {
            return Rule::held_tokens_same(out_token, sol_token, length);
        });
    }
};
