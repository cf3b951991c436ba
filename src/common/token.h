// Tokens: maximal runs of bytes that are not white space, any byte (NUL and
// bytes from 0x80 on included) a byte like any other. A token is read in
// place, in the reader's buffer, which holds any token of up to its capacity
// whole; a longer one is held only in part, and two tokens are then compared
// in lockstep, one buffer's worth at a time, so that memory never grows with
// a token.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "scanning.h"
#include "stream_reader.h"
#include "value_kind.h"

// The part of a token that the reader's buffer holds, from its first byte.
struct token_value {
    const char* start = nullptr;
    std::size_t length = 0;
    // The token fills the buffer and may go on: the reader stands at the
    // buffer's end, and the rest is read when the token is compared.
    bool may_continue = false;
};

// The token at the cursor, whose first byte is not white space and lies
// before limit(); consumes the part that the buffer holds.
inline void read_token_in_place(stream_reader& in, token_value& token)
{
    const char* const end = end_of_held_run<end_of_token>(in);
    token.start = in.cursor();
    token.length = static_cast<std::size_t>(end - in.cursor());
    token.may_continue = token.length == stream_reader::capacity;
    in.consume_to(end);
}

// After white space, the next token; input_ended when only white space is left.
inline int read_token(stream_reader& in, token_value& token)
{
    if (!skip_white_space(in))
        return input_ended;
    read_token_in_place(in, token);
    return value_stored;
}

// Reads the next part of a token that went on to the end of the reader's
// buffer: the bytes of the next fill up to white space, none once the token
// has ended (at white space, or with the stream).
inline void read_next_part(stream_reader& in, token_value& token)
{
    token = token_value{};
    if (in.refill())
        read_token_in_place(in, token);
}

// Whether two tokens are the same under `same_bytes(a, b, count)`, a
// byte-for-byte equivalence, reading the rest of either token that goes on
// past its reader's buffer. Only the parts that both hold at a time are
// compared, so that no byte is kept beyond the buffers. Stops at the first
// difference, with the readers inside the tokens; otherwise leaves both
// readers at their token's end.
template <class SameBytes>
bool tokens_match(token_value out, token_value sol, stream_reader& out_reader, stream_reader& sol_reader,
                  SameBytes same_bytes)
{
    for (;;) {
        if (out.length == 0 && out.may_continue)
            read_next_part(out_reader, out);
        if (sol.length == 0 && sol.may_continue)
            read_next_part(sol_reader, sol);
        if (out.length == 0 || sol.length == 0)
            return out.length == 0 && sol.length == 0;
        const std::size_t count = std::min(out.length, sol.length);
        if (!same_bytes(out.start, sol.start, count))
            return false;
        out.start += count;
        out.length -= count;
        sol.start += count;
        sol.length -= count;
    }
}
