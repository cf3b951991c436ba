// tokencmp's values: tokens that match only when their bytes are the same.
#pragma once

#include <cstring>

#include "common/scanning.h"
#include "common/stream_reader.h"
#include "common/token.h"
#include "common/values_in_stretch.h"

struct token_kind {
    using value_type = token_value;

    // Any read gives a token, and a token matches itself.
    static constexpr bool every_read_alike_matches = true;
    // The values in such a stretch, for a run that counts them.
    static std::uint64_t values_in_alike(const char* stretch, std::ptrdiff_t length) { return tokens_in(stretch, length); }

    // After white space, a maximal run of bytes that are not white space.
    static int read_value(stream_reader& in, value_type& token) { return read_token(in, token); }

    // Two tokens match when they are the same bytes, NUL included.
    static bool values_match(const value_type& out, const value_type& sol, stream_reader& out_reader,
                             stream_reader& sol_reader)
    {
        if (!out.may_continue && !sol.may_continue) [[likely]]
            return whole_tokens_match(out, sol, equal_byte_flags, same_bytes);
        return tokens_match(out, sol, out_reader, sol_reader, same_bytes);
    }

    static bool same_bytes(const char* a, const char* b, std::size_t count) { return std::memcmp(a, b, count) == 0; }
};
