#include "report/wording.h"

#include <cstddef>
#include <iterator>

namespace {

template <class Code>
struct wording {
    Code code;
    const char* name;
    const char* text;
};

constexpr wording<rule_code> rules[] = {
    {rule_code::values_differ, "values_differ", "the values differ"},
    {rule_code::beyond_tolerance, "beyond_tolerance",
     "the difference {difference} exceeds the tolerance {tolerance} by {exceeded_by}"},
    {rule_code::nan_unmatched, "nan_unmatched", "a NaN matches only a NaN"},
    {rule_code::infinity_unmatched, "infinity_unmatched", "an infinity matches only the infinity of the same sign"},
    {rule_code::both_ended, "both_ended", "both files ended"},
    {rule_code::both_text, "both_text",
     "both files met text that is not a value, so the rest of both files was not compared"},
    {rule_code::out_value_sol_ended, "out_value_sol_ended", "the out file has {out_has} where the sol file has ended"},
    {rule_code::out_value_sol_text, "out_value_sol_text",
     "the out file has {out_has} where the sol file has text that is not a value"},
    {rule_code::out_text_sol_value, "out_text_sol_value",
     "the out file has text that is not a value where the sol file has {sol_has}"},
    {rule_code::out_text_sol_ended, "out_text_sol_ended",
     "the out file has text that is not a value where the sol file has ended"},
    {rule_code::out_ended_sol_value, "out_ended_sol_value", "the out file has ended where the sol file has {sol_has}"},
    {rule_code::out_ended_sol_text, "out_ended_sol_text",
     "the out file has ended where the sol file has text that is not a value"},
    {rule_code::tokens_differ, "tokens_differ", "the tokens differ"},
    {rule_code::tokens_differ_ignoring_case, "tokens_differ_ignoring_case", "the tokens differ, letter case aside"},
    {rule_code::out_not_answer, "out_not_answer", "the out token is neither yes nor no, in any letter case"},
    {rule_code::answers_differ, "answers_differ", "the answers differ"},
    {rule_code::out_line_shorter, "out_line_shorter",
     "line {out_line} of the out file ends where line {sol_line} of the sol file goes on"},
    {rule_code::out_line_longer, "out_line_longer",
     "line {out_line} of the out file goes on where line {sol_line} of the sol file ends"},
    {rule_code::empty_lines_differ, "empty_lines_differ",
     "line {line} of the {empty} file is empty where the {other} file's has a token"},
    {rule_code::beyond_both_tolerances, "beyond_both_tolerances",
     "the difference {difference} exceeds the absolute tolerance {absolute} by {absolute_miss}, and the relative "
     "tolerance {relative} times |J|, {threshold}, by {relative_miss}"},
    {rule_code::white_space_differs, "white_space_differs", "the white space differs, byte for byte"},
    {rule_code::white_space_against_token, "white_space_against_token",
     "the {white} file has white space where the {token} file has a token"},
    {rule_code::out_not_float, "out_not_float",
     "the sol token is a decimal number, which the tolerances take as a float, and the out token is no decimal "
     "number"},
    {rule_code::lines_differ, "lines_differ",
     "line {out_line} of the out file and line {sol_line} of the sol file differ from column {column} on, the white "
     "space at their ends cut"},
    {rule_code::bytes_differ, "bytes_differ", "the files differ at byte offset {offset}, line {line}, column {column}"},
    {rule_code::case_headers_differ, "case_headers_differ",
     "a header Case #i: matches only the same header, its i one more than the case before's, 1 for the first, and "
     "no value stands before the first header"},
    {rule_code::out_value_more_often, "out_value_more_often",
     "the out file has the value {value} more often than the sol file"},
    {rule_code::sol_value_more_often, "sol_value_more_often",
     "the sol file has the value {value} more often than the out file"},
};

constexpr wording<note_code> notes[] = {
    {note_code::beyond_range, "beyond_range",
     "the {side} value is beyond the 64-bit range: exactcmp holds it as {value}, as it does every number beyond "
     "that limit"},
    {note_code::saturated_match, "saturated_match",
     "pair {pair} ({position}) matched only by saturation: both numbers are held as {value}, and at least one of "
     "them is beyond the 64-bit range"},
    {note_code::number_beginning, "number_beginning",
     "the {side} file's read took {taken}, only the beginning of a number, and so gave no value"},
    {note_code::byte_order_mark, "byte_order_mark",
     "the {side} file begins with the UTF-8 byte order mark (bytes EF BB BF), which the checker reads as {read_as}"},
    {note_code::nothing_compared, "nothing_compared", "the answer is accepted with no pair of {values} compared"},
    {note_code::unread_rest, "unread_rest",
     "reading stopped at text that is not a value, leaving {out_bytes} of the out file and {sol_bytes} of the sol "
     "file unread from there"},
    {note_code::out_surplus, "out_surplus",
     "the out file has {out_has} after the sol file's end, the answer's surplus: from there on, the out file has "
     "{bytes}"},
    {note_code::sol_has_text, "sol_has_text",
     "the sol file, {sol}, has text that is not a value where the out file {out_has}: the expected output itself "
     "may be at fault"},
    {note_code::nan_value, "nan_value", "the {side} value is a NaN, which matches only a NaN"},
    {note_code::infinite_value, "infinite_value",
     "the {side} value is an infinity, which matches only the infinity of the same sign"},
    {note_code::hexadecimal_value, "hexadecimal_value", "the {side} value is written in hexadecimal floating form"},
    {note_code::exact_matching, "exact_matching",
     "a value's magnitude is 2^33 or more, where one step between doubles exceeds the tolerance: matching is in "
     "effect exact"},
    {note_code::difference_near_tolerance, "difference_near_tolerance",
     "the difference lies within one step between doubles of the tolerance: the verdict hangs on the last bit of "
     "the values"},
    {note_code::largest_near_tolerance, "largest_near_tolerance",
     "the largest difference, at pair {pair}, lies within one step between doubles of the tolerance: the verdict "
     "hangs on the last bit of the values"},
    {note_code::printed_within_tolerance, "printed_within_tolerance",
     "{at_pair}the printed decimal numbers differ by {printed}, no more than the tolerance, but their nearest "
     "doubles differ by {difference}, more than the tolerance: the checker compares the doubles"},
    {note_code::printed_beyond_tolerance, "printed_beyond_tolerance",
     "{at_pair}the printed decimal numbers differ by {printed}, more than the tolerance, but their nearest doubles "
     "differ by {difference}, no more than the tolerance: the checker compares the doubles"},
    {note_code::matched_as_nan, "matched_as_nan", "pair {pair} ({position}{among}) matched only because both values are NaN"},
    {note_code::matched_as_infinity, "matched_as_infinity",
     "pair {pair} ({position}{among}) matched only because both values are the same infinity, {value}"},
    {note_code::sol_has_nan, "sol_has_nan",
     "the sol file, {sol}, holds a NaN at pair {pair}: the expected output itself may be at fault"},
    {note_code::sol_has_infinity, "sol_has_infinity",
     "the sol file, {sol}, holds an infinity at pair {pair}: the expected output itself may be at fault"},
    {note_code::word_beginning, "word_beginning",
     "the {side} file holds the word {word} where a number was due: the read took {taken} of it as the beginning of "
     "{number}, and so gave no value"},
    {note_code::sol_unreadable, "sol_unreadable",
     "the sol file, {sol}, could not be read from offset {offset} ({error}), which the checker takes for its end: "
     "the out file's value there is no surplus of the answer, and the verdict rests on the failed read"},
    {note_code::rests_same, "rests_same", "the rests of both files from there are the same bytes"},
    {note_code::rests_differ, "rests_differ", "the rests of both files first differ {after}, at {out} and {sol}"},
    {note_code::rests_alike_so_far, "rests_alike_so_far",
     "the rests of both files are the same for their first {bytes}, as far as explaincmp reads past where the "
     "checker stopped"},
    {note_code::only_case_differs, "only_case_differs",
     "the tokens differ only in letter case: {checker} would accept them"},
    {note_code::out_not_answer, "out_not_answer", "the out token {token} is neither yes nor no, in any letter case"},
    {note_code::sol_not_answer, "sol_not_answer",
     "the sol file, {sol}, holds {token} where yes or no was due: the expected output itself may be at "
     "fault"},
    {note_code::past_64_bits, "past_64_bits",
     "the {side} number is past the 64-bit range: exactcmp would hold it as {limit}"},
    {note_code::exactcmp_would_accept, "exactcmp_would_accept",
     "exactcmp would hold both numbers as {limit} and accept this pair"},
    {note_code::matched_past_64_bits, "matched_past_64_bits",
     "pair {pair} ({position}{among}) matched with numbers past the 64-bit range, which exactcmp would hold at a "
     "limit"},
    {note_code::sol_zero, "sol_zero",
     "the sol value J is 0, so the relative tolerance R times |J| is 0: only the absolute tolerance can hold"},
    {note_code::double_decides_otherwise, "double_decides_otherwise",
     "a checker that decides this rule on the nearest doubles would decide this pair the other way"},
    {note_code::matched_at_boundary, "matched_at_boundary",
     "pair {pair} ({position}{among}) matched with a difference exactly at a tolerance, where a rule decided in "
     "double may fall either way"},
    {note_code::matched_double_rejects, "matched_double_rejects",
     "pair {pair} ({position}{among}) matched, but a checker that decides this rule on the nearest doubles would "
     "reject it"},
    {note_code::only_white_space_differs, "only_white_space_differs",
     "line {out_line} of the out file and line {sol_line} of the sol file hold the same bytes but for white space "
     "within the line"},
};

// Each table is indexed by its codes, in their order.
template <class Code, std::size_t count>
constexpr bool in_code_order(const wording<Code> (&table)[count])
{
    for (std::size_t i = 0; i != count; ++i)
        if (static_cast<std::size_t>(table[i].code) != i)
            return false;
    return true;
}
static_assert(in_code_order(rules) && std::size(rules) == static_cast<std::size_t>(rule_code::sol_value_more_often) + 1);
static_assert(in_code_order(notes) && std::size(notes) == static_cast<std::size_t>(note_code::only_white_space_differs) + 1);

// A field that no text names is a fault of the caller, and shows in the text
// as its name in braces, which every test of that text would catch.
std::string filled(std::string_view text, wording_fields fields)
{
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            result += text.substr(at);
            break;
        }
        result += text.substr(at, open - at);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto* field = fields.begin();
        while (field != fields.end() && field->first != name)
            ++field;
        result += field != fields.end() ? std::string_view(field->second) : text.substr(open, close - open + 1);
        at = close + 1;
    }
    return result;
}

}  // namespace

worded_rule rule_of(rule_code code, wording_fields fields)
{
    return {code, filled(rules[static_cast<std::size_t>(code)].text, fields)};
}

worded_note note_of(note_code code, wording_fields fields)
{
    return {code, filled(notes[static_cast<std::size_t>(code)].text, fields)};
}

std::string among_pairs(std::uint64_t count)
{
    return count > 1 ? ", the first of " + std::to_string(count) + " such pairs" : "";
}

const char* code_name(rule_code code)
{
    return rules[static_cast<std::size_t>(code)].name;
}

const char* code_name(note_code code)
{
    return notes[static_cast<std::size_t>(code)].name;
}
