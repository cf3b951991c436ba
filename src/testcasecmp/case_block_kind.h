// The testcase checkers' values: answers as blocks, each opening with a
// header `Case #i:`, the cases numbered from 1 in order, and each block's
// values compared by another kind, Inner (tokencmp's tokens, exactcmp's
// integers, a relative checker's reals), read and matched by Inner's own
// reader and rule.
//
// A header is the token `Case`, after white space or at the file's start,
// then white space (a line feed too), then the token `#N:`, N a positive
// decimal integer of at most 19 digits with no sign and no leading zero.
// `Case` is taken for a header wherever it stands as a token, so that a value
// `Case` inside a block cannot be told from one: where the token after it is
// not such a number, as in `Case 1:`, `Case #01:`, `Case #+1:`, `Case #1` and
// `Case #0:`, or where none follows, the header is one that matches nothing,
// so that neither file's text there passes unseen. `Case#1:`, one token, is
// no header but a value of a block, as any other token is.
//
// Two headers match when they carry the same number, and it is the one
// after the last case's, 1 for the first; a header and a value never match,
// and nor does a value before the first header. The number is kept in a
// state of the run (value_kind.h), so that where both files read alike, the
// numbers there are checked as they are passed.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <emmintrin.h>

#include "common/identical_stretch.h"
#include "common/read_results.h"
#include "common/scanning.h"
#include "common/stream_reader.h"
#include "common/token.h"
#include "common/value_kind.h"
#include "common/values_in_stretch.h"

namespace case_block_detail {

constexpr std::string_view case_word = "Case";
constexpr std::size_t most_number_digits = 19;

inline bool is_white(char byte)
{
    return white_space_bytes[static_cast<unsigned char>(byte)];
}

// The case number that the token of `length` bytes from p writes as `#N:`,
// or 0 where it is no such number.
inline std::uint64_t case_number_of(const char* p, std::size_t length)
{
    if (length < 3 || length > most_number_digits + 2 || p[0] != '#' || p[length - 1] != ':' || p[1] == '0')
        return 0;
    std::uint64_t number = 0;
    for (std::size_t i = 1; i + 1 < length; ++i) {
        if (!is_digit(static_cast<unsigned char>(p[i])))
            return 0;
        number = number * 10 + static_cast<unsigned>(p[i] - '0');
    }
    return number;
}

// Whether the bytes from p are the word `Case` that ends at white space or
// at `end`; p must be at a token's start.
inline bool is_case_word(const char* p, const char* end)
{
    return end - p >= 4 && std::memcmp(p, case_word.data(), 4) == 0 && (end - p == 4 || is_white(p[4]));
}

// Whether the word `Case` that ends at white space or at `end` begins at
// `at`, after white space, or at `lowest`, which is not looked before.
inline bool case_word_at(const char* at, const char* end, const char* lowest)
{
    return (at == lowest || is_white(at[-1])) && is_case_word(at, end);
}

// The first `Case` token in [p, end), p at or after `lowest`; end when there
// is none. Sixteen bytes at a time where a C and an e three bytes on are
// both found, which few bytes of any text are.
inline const char* next_case_word(const char* p, const char* end, const char* lowest)
{
    for (; end - p >= block_size + 3; p += block_size) {
        unsigned candidates = equal_byte_flags(load_block(p), _mm_set1_epi8('C')) &
                              equal_byte_flags(load_block(p + 3), _mm_set1_epi8('e'));
        for (; candidates != 0; candidates &= candidates - 1)
            if (const char* const at = p + std::countr_zero(candidates); case_word_at(at, end, lowest))
                return at;
    }
    for (; end - p >= 4; ++p)
        if (*p == 'C' && case_word_at(p, end, lowest))
            return p;
    return end;
}

// The token from p, whose first byte is not white space, up to `end`.
inline const char* token_end(const char* p, const char* end)
{
    while (p != end && !is_white(*p))
        ++p;
    return p;
}

inline const char* white_space_end(const char* p, const char* end)
{
    while (p != end && is_white(*p))
        ++p;
    return p;
}

}  // namespace case_block_detail

// The header of a number that is no case's.
constexpr std::uint64_t no_case_number = UINT64_MAX;

// A value of the blocks: a header, or one of Inner's values.
template <class InnerValue>
struct case_block_value {
    // The number that a header carries, or no_case_number; 0 for a value of
    // a block.
    std::uint64_t header = 0;
    InnerValue inner{};
};

template <class Inner>
struct case_block_kind {
    using value_type = case_block_value<typename Inner::value_type>;

    // The cases that have begun: the last header's number, 0 before the first.
    struct run_state {
        std::uint64_t cases = 0;
    };

    // After white space, a header, or else Inner's value.
    static int read_value(stream_reader& in, value_type& value)
    {
        const std::uint64_t before = in.offset();
        if (!skip_white_space(in))
            return input_ended;
        // The word is whole in the buffer where the file holds it.
        while (in.limit() - in.cursor() < 5 && in.refill_keeping(in.cursor())) {
        }
        if ((in.offset() != before || before == 0) && case_block_detail::is_case_word(in.cursor(), in.limit()))
            [[unlikely]]
            return read_header(in, value);
        value.header = 0;
        return Inner::read_value(in, value.inner);
    }

    static bool values_match(const value_type& out, const value_type& sol, stream_reader& out_reader,
                             stream_reader& sol_reader, run_state& state)
    {
        if ((out.header | sol.header) != 0) [[unlikely]] {
            const bool matched = out.header == sol.header && in_order(sol, state.cases);
            state.cases += matched;
            return matched;
        }
        if (state.cases == 0) [[unlikely]]
            return false;
        if constexpr (matches_in_lockstep<Inner>)
            return Inner::values_match(out.inner, sol.inner, out_reader, sol_reader);
        else
            return Inner::values_match(out.inner, sol.inner);
    }

    // Whether a value stands where it may, after `cases` cases have begun: a
    // header that opens the next one, or a value inside a case.
    static bool in_order(const value_type& value, std::uint64_t cases)
    {
        return value.header != 0 ? value.header == cases + 1 : cases != 0;
    }

    static bool matches_itself_in_order(const value_type& value, run_state& state)
    {
        if constexpr (tells_self_matches<Inner>)
            if (value.header == 0 && !Inner::matches_itself(value.inner))
                return false;
        if (!in_order(value, state.cases))
            return false;
        state.cases += value.header != 0;
        return true;
    }

    // A stretch that reads alike ends at a token's end, but not at a `Case`
    // whose header goes on past it.
    static std::ptrdiff_t alike_stretch_end(const char* stretch, std::ptrdiff_t same)
    {
        std::ptrdiff_t end = last_token_end(stretch, same);
        while (end >= 4 && case_block_detail::is_case_word(stretch + end - 4, stretch + end) &&
               (end == 4 || case_block_detail::is_white(stretch[end - 5])))
            end = end == 4 ? 0 : last_token_end(stretch, end - 4);
        return end;
    }

    // Whether every read in the stretch from `begin` to `end` gives a value
    // that matches itself in order: each header the next case's, Inner's
    // values all matching themselves, and none before the first header. A
    // stretch that begins at `Case` is left to the reads, which alone know
    // whether white space or the file's start comes before it.
    static bool all_match_in_order(const char* begin, const char* end, run_state& state)
    {
        using namespace case_block_detail;
        std::uint64_t cases = state.cases;
        for (const char* p = begin;;) {
            const char* const header = next_case_word(p, end, begin);
            if (header == begin)
                return false;
            if (!block_values_match_themselves(p, header == end ? end : header - 1, cases))
                return false;
            if (header == end)
                break;
            const char* const number = white_space_end(header + 4, end);
            const char* const number_end = token_end(number, end);
            if (case_number_of(number, static_cast<std::size_t>(number_end - number)) != cases + 1)
                return false;
            ++cases;
            p = number_end;
        }
        state.cases = cases;
        return true;
    }

    // The reads in a stretch that matched in order: its tokens, a header's
    // two being one.
    static std::uint64_t values_in_alike(const char* stretch, std::ptrdiff_t length)
    {
        std::uint64_t headers = 0;
        const char* const end = stretch + length;
        for (const char* p = stretch; (p = case_block_detail::next_case_word(p, end, stretch)) != end; p += 4)
            ++headers;
        return tokens_in(stretch, length) - headers;
    }

    // Where the reads of such a stretch leave a count of cases and of the
    // values in the latest: after its last header, or on from where they stood.
    static void place_after_alike(const char* stretch, std::ptrdiff_t length, std::uint64_t& cases,
                                  std::uint64_t& values)
    {
        using namespace case_block_detail;
        const char* const end = stretch + length;
        const char* last = nullptr;
        for (const char* p = stretch; (p = next_case_word(p, end, stretch)) != end; p += 4)
            last = p;
        if (last == nullptr) {
            values += tokens_in(stretch, length);
            return;
        }
        const char* const number = white_space_end(last + 4, end);
        const char* const number_end = token_end(number, end);
        cases = case_number_of(number, static_cast<std::size_t>(number_end - number));
        values = tokens_in(number_end, end - number_end);
    }

private:
    // The header at the cursor, from its word to the end of the token after
    // it, where there is one.
    [[gnu::noinline]] static int read_header(stream_reader& in, value_type& value)
    {
        in.consume_to(in.cursor() + 4);
        token_value number;
        value.header = no_case_number;
        if (read_token(in, number) == value_stored && !number.may_continue)
            if (const std::uint64_t case_number = case_block_detail::case_number_of(number.start, number.length))
                value.header = case_number;
        return value_stored;
    }

    // Whether Inner's reads from p, where a read begins, to `end`, white
    // space before a header or the stretch's end, each give a value that
    // matches itself, with a case begun where there is any.
    static bool block_values_match_themselves(const char* p, const char* end, std::uint64_t cases)
    {
        if (case_block_detail::white_space_end(p, end) == end)
            return true;
        if (cases == 0)
            return false;
        if constexpr (passes_alike_stretches<Inner>)
            return true;
        else if constexpr (tells_self_matches_of_stretches<Inner>)
            return Inner::all_match_themselves(p, end);
        else
            return false;
    }
};
