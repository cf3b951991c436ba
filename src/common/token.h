// Tokens: maximal runs of bytes that are not white space, any byte (NUL and
// bytes from 0x80 on included) a byte like any other. A token is read in
// place, in the reader's buffer, which holds any token of up to its capacity
// whole; a longer one is held only in part, and two tokens are then compared
// in lockstep, one buffer's worth at a time, so that memory never grows with
// a token.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include <emmintrin.h>

#include "scanning.h"
#include "stream_reader.h"
#include "value_kind.h"

// The part of a token that the reader's buffer holds, from its first byte.
struct token_value {
    const char* start = nullptr;
    std::size_t length = 0;
    // The first 16 bytes from start, of which the first `length` count: most
    // tokens are compared from these alone.
    __m128i first_bytes{};
    // The token fills the buffer and may go on: the reader stands at the
    // buffer's end, and the rest is read when the token is compared.
    bool may_continue = false;
};

namespace token_detail {

// read_token_in_place for a token near the buffer's end or longer than a
// block. Not inlined: it is rare, and the pair loop keeps its registers.
[[gnu::noinline]] inline void read_long_or_last_token(stream_reader& in, token_value& token)
{
    const char* const end = end_of_held_run<end_of_token>(in);
    token.start = in.cursor();
    token.length = static_cast<std::size_t>(end - in.cursor());
    token.may_continue = token.length == stream_reader::capacity;
    alignas(16) char first[block_size] = {};
    std::copy_n(token.start, std::min<std::size_t>(token.length, block_size), first);
    token.first_bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(first));
    in.consume_to(end);
}

}  // namespace token_detail

// The token at the cursor, whose first byte is not white space and lies
// before limit(); consumes the part that the buffer holds. A token that ends
// within the block at its start, and before limit(), is found in one step.
inline void read_token_in_place(stream_reader& in, token_value& token)
{
    const char* const p = in.cursor();
    if (in.limit() - p >= block_size) [[likely]] {
        const __m128i bytes = load_block(p);
        const unsigned spaces = ~non_white_space_flags(bytes) & 0xFFFF;
        if (spaces != 0) [[likely]] {
            token.start = p;
            token.length = static_cast<std::size_t>(std::countr_zero(spaces));
            token.first_bytes = bytes;
            token.may_continue = false;
            in.consume_to(p + token.length);
            return;
        }
    }
    token_detail::read_long_or_last_token(in, token);
}

// After white space, the next token; input_ended when only white space is left.
// The common token, whose white space before it and whose end both lie in
// the block at the cursor, is found from that one block's mask.
inline int read_token(stream_reader& in, token_value& token)
{
    const char* const p = in.cursor();
    if (in.limit() - p >= 2 * block_size) [[likely]] {
        const unsigned token_bytes = non_white_space_flags(load_block(p));
        const unsigned ends = ~token_bytes & (0xFFFFu << std::countr_zero(token_bytes | 1u << block_size));
        if (token_bytes != 0 && (ends & 0xFFFF) != 0) [[likely]] {
            const int start = std::countr_zero(token_bytes);
            token.start = p + start;
            token.length = static_cast<std::size_t>(std::countr_zero(ends) - start);
            token.first_bytes = load_block(token.start);
            token.may_continue = false;
            in.consume_to(p + std::countr_zero(ends));
            return value_stored;
        }
    }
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

// Whether two tokens that both lie whole in their buffers are the same under
// `same_blocks(a, b)`, which gives bit i set where byte i of two blocks is
// alike, and `same_bytes` for the bytes past the first block.
template <class SameBlocks, class SameBytes>
bool whole_tokens_match(const token_value& out, const token_value& sol, SameBlocks same_blocks, SameBytes same_bytes)
{
    if (out.length != sol.length)
        return false;
    const unsigned counted = out.length >= block_size ? 0xFFFF : (1u << out.length) - 1;
    if ((~same_blocks(out.first_bytes, sol.first_bytes) & counted) != 0)
        return false;
    return out.length <= block_size ||
           same_bytes(out.start + block_size, sol.start + block_size, out.length - block_size);
}
