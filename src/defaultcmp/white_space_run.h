// A run of white space read as a value of its own, for defaultcmp's
// space_change_sensitive: the white space before, between and after the
// tokens, held and compared as tokens are, so that memory never grows with
// a run.
#pragma once

#include <cstring>

#include "common/scanning.h"
#include "common/stream_reader.h"
#include "common/token.h"

// At the cursor, which must be on white space: the run up to the next token
// or the end of the input, held whole where the buffer holds it.
inline token_value read_white_space_run(stream_reader& in)
{
    return read_held_run<end_of_white_space>(in);
}

// Whether two runs of white space are the same bytes, reading on past the
// part of either that its reader's buffer holds.
inline bool white_space_runs_match(const token_value& out, const token_value& sol, stream_reader& out_reader,
                                   stream_reader& sol_reader)
{
    const auto same_bytes = [](const char* a, const char* b, std::size_t count) { return std::memcmp(a, b, count) == 0; };
    if (!out.may_continue && !sol.may_continue)
        return out.length == sol.length && same_bytes(out.start, sol.start, out.length);
    return tokens_match<decltype(same_bytes), end_of_white_space>(out, sol, out_reader, sol_reader, same_bytes);
}
