// The rules that decide a pair and the notes that explaincmp adds, each with
// a stable code that programs act on and a text that people read. Codes are
// lower_snake words, listed in the manual page; once shipped, a code keeps
// its meaning.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

enum class rule_code {
    values_differ,
    beyond_tolerance,
    nan_unmatched,
    infinity_unmatched,
    both_ended,
    both_text,
    out_value_sol_ended,
    out_value_sol_text,
    out_text_sol_value,
    out_text_sol_ended,
    out_ended_sol_value,
    out_ended_sol_text,
    tokens_differ,
    tokens_differ_ignoring_case,
    out_not_answer,
    answers_differ,
    out_line_shorter,
    out_line_longer,
    empty_lines_differ,
    beyond_both_tolerances,
    white_space_differs,
    white_space_against_token,
    out_not_float,
    lines_differ,
    bytes_differ,
    case_headers_differ,
    out_value_more_often,
    sol_value_more_often,
};

enum class note_code {
    beyond_range,
    saturated_match,
    number_beginning,
    byte_order_mark,
    nothing_compared,
    unread_rest,
    out_surplus,
    sol_has_text,
    nan_value,
    infinite_value,
    hexadecimal_value,
    exact_matching,
    difference_near_tolerance,
    largest_near_tolerance,
    printed_within_tolerance,
    printed_beyond_tolerance,
    matched_as_nan,
    matched_as_infinity,
    sol_has_nan,
    sol_has_infinity,
    word_beginning,
    sol_unreadable,
    rests_same,
    rests_differ,
    rests_alike_so_far,
    only_case_differs,
    out_not_answer,
    sol_not_answer,
    past_64_bits,
    exactcmp_would_accept,
    matched_past_64_bits,
    sol_zero,
    double_decides_otherwise,
    matched_at_boundary,
    matched_double_rejects,
    only_white_space_differs,
};

template <class Code>
struct worded {
    Code code{};
    std::string text;
};

using worded_rule = worded<rule_code>;
using worded_note = worded<note_code>;

// What fills a text's "{name}" fields: each name with its text.
using wording_fields = std::initializer_list<std::pair<std::string_view, std::string>>;

worded_rule rule_of(rule_code code, wording_fields fields = {});
worded_note note_of(note_code code, wording_fields fields = {});

// What fills a matched pair's "{among}", after its place in the same
// brackets: how many pairs matched so, when more than the first did.
std::string among_pairs(std::uint64_t count);

const char* code_name(rule_code code);
const char* code_name(note_code code);
