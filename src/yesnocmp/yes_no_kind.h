// yesnocmp's values: tokens matched ignoring ASCII letter case, where the out
// token must also be "yes" or "no" in some case.
#pragma once

#include "common/letter_case.h"
#include "common/stream_reader.h"
#include "common/token.h"

struct yes_no_kind {
    using value_type = token_value;

    // After white space, a maximal run of bytes that are not white space.
    static int read_value(stream_reader& in, value_type& token) { return read_token(in, token); }

    // The out token is an answer, "yes" or "no" in any case, and the same as
    // the sol token once A-Z are taken as a-z. An out token that is neither is
    // wrong even against the same text. An answer is short, so it lies whole
    // in its buffer, and is told from its first bytes.
    static bool values_match(const value_type& out, const value_type& sol)
    {
        return is_answer(out) && whole_tokens_match(out, sol, same_blocks_ignoring_case, same_ignoring_case);
    }

    // Only an answer matches itself.
    static bool matches_itself(const value_type& token) { return is_answer(token); }

    static bool is_answer(const value_type& token)
    {
        const __m128i folded = folded_case_block(token.first_bytes);
        if (token.length == 3)
            return (equal_byte_flags(folded, _mm_setr_epi8('y', 'e', 's', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)) & 7) == 7;
        return token.length == 2 &&
               (equal_byte_flags(folded, _mm_setr_epi8('n', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)) & 3) == 3;
    }
};
