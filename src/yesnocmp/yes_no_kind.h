// yesnocmp's values: tokens matched ignoring ASCII letter case, where the out
// token must also be "yes" or "no" in some case.
#pragma once

#include <cstdint>
#include <cstring>

#include "common/letter_case.h"
#include "common/scanning.h"
#include "common/stream_reader.h"
#include "common/token.h"
#include "common/values_in_stretch.h"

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

    // The values in a stretch that reads alike, for a run that counts them.
    static std::uint64_t values_in_alike(const char* stretch, std::ptrdiff_t length) { return tokens_in(stretch, length); }

    // Whether the bytes from `p` to `end`, which is white space after a
    // token, hold only answers. The bytes after `end` are readable (the
    // reader's padding). Each token is told from the four bytes at its start
    // without a branch on which answer it is, which answers in no order would
    // mispredict: OR-ing 0x20 maps a byte onto y, e, s, n or o only from that
    // letter in either case.
    static bool all_match_themselves(const char* p, const char* end)
    {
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
        const __m128i folded = folded_case_block(token.first_bytes);
        if (token.length == 3)
            return (equal_byte_flags(folded, _mm_setr_epi8('y', 'e', 's', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)) & 7) == 7;
        return token.length == 2 &&
               (equal_byte_flags(folded, _mm_setr_epi8('n', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)) & 3) == 3;
    }
};
