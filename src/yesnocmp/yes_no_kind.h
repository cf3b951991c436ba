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
    // wrong even against the same text. Both are short, so both lie whole in
    // their buffers.
    static bool values_match(const value_type& out, const value_type& sol)
    {
        return is_answer(out) && out.length == sol.length && same_ignoring_case(out.start, sol.start, out.length);
    }

    // Only an answer matches itself.
    static bool matches_itself(const value_type& token) { return is_answer(token); }

    static bool is_answer(const value_type& token)
    {
        return (token.length == 3 && same_ignoring_case(token.start, "yes", 3)) ||
               (token.length == 2 && same_ignoring_case(token.start, "no", 2));
    }
};
