// What explaincmp tells about one comparison run: the facts, apart from how
// they are written out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/verdict.h"
#include "protocols/protocol_message.h"
#include "protocols/run_outcome.h"
#include "report/wording.h"

// A token is shown by its first bytes, so that one line stays one line.
constexpr std::size_t shown_token_bytes = 64;

enum class read_outcome { value, text, end };

// What a value that is its own bytes is called: a token, or, for a kind that
// reads white space as any other byte, a line (textcmp) or a byte (bytecmp),
// each paired with the other file's of the same number.
enum class value_unit { token, line, byte };

// The whole word that a value was read from, when the read took only its
// beginning: the bytes up to the next white space, and what the read left of
// them for the next read, each shown by its first bytes.
struct word_explanation {
    std::string text;
    std::uint64_t length = 0;
    bool length_at_least = false;  // the word goes on past where the report looked
    std::string rest;
};

// A window of the line that holds a token: the raw bytes, where the token
// lies in them, and whether the line goes on beyond either side.
struct line_context {
    std::string bytes;
    std::size_t token_start = 0;
    std::size_t token_length = 0;
    bool cut_before = false;
    bool cut_after = false;
};

// One file's read at the pair where the verdict was reached. The token is
// what the read took, after the white space before it: for a value, the
// bytes of the number; for text that is not a value, the bytes from there up
// to the next white space or the end of the file (the read may have taken a
// beginning of a number such as "1e" of them); at the end, nothing.
struct read_explanation {
    read_outcome read = read_outcome::end;
    std::uint64_t line = 1;    // a line ends at a line feed
    std::uint64_t column = 1;  // in bytes
    std::uint64_t offset = 0;  // of the token's first byte; at the end, where the file ended
    std::string text;          // the token's first bytes, raw
    std::uint64_t length = 0;  // the token's full length
    bool length_at_least = false;  // or at least that: the token goes on past what was read again
    std::uint64_t consumed = 0;  // of the token's bytes, how many the read took
    std::string value;         // as the checker holds it, for a number
    bool token = false;        // the value is the token itself
    bool white_space = false;  // the value is a run of white space, which is its token
    std::uint64_t line_ends = 0;  // the value is a line's end, where as many lines end
    std::uint64_t marked_from = 0;  // of the token's bytes, the first that the line's caret marks
    std::optional<word_explanation> word;
    std::optional<line_context> context;
    // When the run met a read error in this file, at this read (which took it
    // for the end of the file): the reason, and how many bytes came before it.
    std::string error;
    std::uint64_t error_offset = 0;
};

// Where two long tokens first differ, and the bytes of each from there.
struct first_difference {
    std::uint64_t common_length = 0;
    std::string out_text;
    std::string sol_text;
};

// The largest difference among the matched pairs of reals; when no matched
// pair has a difference that is a number (two NaNs, two like infinities), the
// first matched pair, with a NaN difference and share.
struct largest_difference {
    std::string difference;
    double share_of_tolerance = 0;
    std::uint64_t pair = 0;
    std::uint64_t line = 1;  // of the out value
    std::uint64_t column = 1;
};

// Two reals at the pair that decided: their difference against the tolerance.
struct real_difference {
    std::string difference;
    std::string tolerance;
    std::string exceeded_by;  // empty when the difference does not exceed the tolerance
    std::string relative;     // empty when it means nothing (a zero, an infinity, a NaN)
};

// A matched pair that a note tells of, and where its out value lies.
struct matched_pair {
    std::uint64_t pair = 0;
    std::uint64_t line = 1;
    std::uint64_t column = 1;
};

// The ways a pair can match that the notes tell of: two numbers held at the
// same 64-bit limit of which one is written beyond it, or that the run could
// not see whole and may be; two NaNs, the same infinity twice, printed
// decimals that differ by more than the tolerance where their doubles do not,
// integers past the 64-bit range, which exactcmp would saturate, and under a
// relative rule, a difference exactly at a tolerance, and a pair that the
// rule decided on the nearest doubles would reject.
enum class noted_match { saturated, maybe_saturated, nan, infinity, printed_beyond, past_64_bits, at_boundary,
                         double_rejects };
constexpr int noted_match_kinds = 8;

// Under a judge's protocol: what that protocol's program tells the judge of
// the same files.
struct protocol_explanation {
    std::string protocol;  // as --protocol names it
    protocol_message message;
};

// For a kind of lines (linecmp): how many lines matched, and where the files
// first differ, the line and the token within it (difference_of_lines).
struct lines_explanation {
    std::uint64_t matched = 0;
    line_place difference;
};

// A run of values in any order: how many values each file gave, and where the
// multisets differ, the value that one file has more often, raw, and whether
// only its beginning was read.
struct any_order_explanation {
    std::uint64_t out_values = 0;
    std::uint64_t sol_values = 0;
    std::string value;
    bool value_cut = false;
};

struct explanation {
    const char* checker = "";  // the program whose verdict this is, such as "exactcmp"
    verdict reached = verdict::accepted;
    std::uint64_t matched = 0;
    std::uint64_t pair = 0;
    value_unit unit = value_unit::token;
    std::optional<lines_explanation> lines;
    read_explanation out;
    read_explanation sol;
    worded_rule rule;  // why the pair decided
    std::optional<first_difference> tokens_differ;
    std::optional<real_difference> difference;
    std::string exact_difference;  // of two integers of any length, where it was worked out
    std::optional<largest_difference> largest;
    // The first pair that matched in each way the notes warn of.
    std::optional<matched_pair> noted_matches[noted_match_kinds];
    std::vector<worded_note> notes;
    // What went wrong apart from the answer, as standard error tells it, or
    // empty. With verdict_only, what the second pass saw may not be what the
    // run read, so nothing but the verdict is told.
    std::string trouble;
    bool verdict_only = false;
    std::optional<protocol_explanation> protocol;
    // For a kind of values in any order, in place of the deciding pair.
    std::optional<any_order_explanation> any_order;
};
