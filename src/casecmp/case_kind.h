// casecmp's values: tokens that match when their bytes are the same but for
// the case of ASCII letters.
#pragma once

#include "common/letter_case.h"
#include "common/stream_reader.h"
#include "common/token.h"
#include "common/values_in_stretch.h"

struct case_kind {
    using value_type = token_value;

    // Any read gives a token, and a token matches itself.
    static constexpr bool every_read_alike_matches = true;
    // The values in such a stretch, for a run that counts them.
    static std::uint64_t values_in_alike(const char* stretch, std::ptrdiff_t length) { return tokens_in(stretch, length); }

    // After white space, a maximal run of bytes that are not white space.
    static int read_value(stream_reader& in, value_type& token) { return read_token(in, token); }

    // Two tokens match when they are the same bytes once A-Z are taken as
    // a-z; no other byte has a case.
    static bool values_match(const value_type& out, const value_type& sol, stream_reader& out_reader,
                             stream_reader& sol_reader)
    {
        if (!out.may_continue && !sol.may_continue) [[likely]]
            return whole_tokens_match(out, sol, same_blocks_ignoring_case, same_ignoring_case);
        return tokens_match(out, sol, out_reader, sol_reader, same_ignoring_case);
    }
};
