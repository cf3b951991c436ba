#include "outcome_texts.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace {

struct outcome_text {
    judgement judged;
    // {nth} is the deciding pair's ordinal, {found} and {expected} the out
    // and sol tokens there, each in quotes (a run of white space named so),
    // {detail} what a failure names.
    const char* text;
};

// Indexed by outcome.
constexpr outcome_text texts[] = {
    {judgement::accepted, "every value matched, and both files ended"},
    {judgement::accepted, "every value matched, then both files have text that is not a value, which is not compared"},
    {judgement::wrong_answer, "{nth} values differ - expected: {expected}, found: {found}"},
    {judgement::wrong_answer, "the output ended at the {nth} value - expected: {expected}"},
    {judgement::wrong_answer, "the output has a {nth} value where the answer has ended - found: {found}"},
    {judgement::wrong_output_format, "the {nth} value is missing - expected: {expected}, found text that is not a value: {found}"},
    {judgement::wrong_answer, "the output has text at the {nth} value where the answer has ended - found: {found}"},
    {judgement::wrong_answer, "the output ended at the {nth} value, where the answer has text that is not a value: {expected}"},
    {judgement::wrong_answer, "the output has a {nth} value where the answer has text that is not a value - expected: {expected}, found: {found}"},
    {judgement::wrong_output_format, "the {nth} token is neither yes nor no - expected: {expected}, found: {found}"},
    {judgement::failure, "the answer's {nth} token is neither yes nor no: {expected}"},
    {judgement::wrong_answer, "the output has the value {found} more often than the answer"},
    {judgement::wrong_answer, "the answer has the value {expected} more often than the output"},
    {judgement::wrong_output_format, "the output file does not open: {detail}"},
    {judgement::failure, "the answer file does not open: {detail}"},
    {judgement::failure, "{detail}"},
    {judgement::failure, "cannot write {detail}"},
    {judgement::failure, "the input file does not open: {detail}"},
    {judgement::failure, "the output cannot be read: {detail}"},
    {judgement::failure, "the answer cannot be read: {detail}"},
    {judgement::accepted, "{detail}"},
    {judgement::wrong_answer, "{detail}"},
    {judgement::wrong_output_format, "{detail}"},
    {judgement::partial, "{detail}"},
    {judgement::failure, "{detail}"},
};

// linecmp's, which name the line where the files differ and the token
// within it ({nth}), each file's {found} and {expected} being a token there
// ("3rd token '7'"), the line's end or the file's.
constexpr const char* every_line_matched = "every line matched, and both files ended";
constexpr const char* line_tokens_differ = "line {line}, {nth} tokens differ - expected: {expected}, found: {found}";
constexpr const char* lines_differ = "line {line}: expected {expected}, found {found}";
constexpr const char* line_token = "{nth} token {token}";
constexpr const char* end_of_line = "end of line";
constexpr const char* end_of_file = "end of file";
constexpr const char* white_space = "white space ";

// The testcase checkers', which name the case whose block the pairs that
// matched reach into, and count {nth} within it; and the answer's fault when
// its cases are not numbered from 1 in order ({case} is the one that must
// begin there).
constexpr const char* in_case = "case {case}, ";
constexpr const char* before_first_case = "before the first case, ";
constexpr const char* cases_out_of_order =
    "the answer's cases are not numbered from 1 in order: where case {case} must begin, it has {expected}";

// Indexed by judgement.
// A partial score is testlib's points (exit status 7, the score after the
// word), the Kattis/ICPC format's score.txt beside an accepting 42, and
// CMS's score itself.
constexpr judgement_words judgements[] = {
    {judgement::accepted, {0, "ok", "accepted"}, {42, "accepted", "judgemessage.txt"}, {0, "1.0", "translate:success"},
     {0, "10", "Accepted"}},
    {judgement::wrong_answer, {1, "wrong answer", "wrong-answer"}, {43, "wrong answer", "judgemessage.txt"},
     {0, "0.0", "translate:wrong"}, {0, "0", "Wrong answer"}},
    {judgement::wrong_output_format, {2, "wrong output format", "presentation-error"},
     {43, "wrong output format", "judgemessage.txt"}, {0, "0.0", "translate:wrong"}, {0, "0", "Wrong answer"}},
    {judgement::partial, {7, "points", "points"}, {42, "partial score", "judgemessage.txt", "score.txt"},
     {0, nullptr, "translate:partial"}, {0, nullptr, "Partial score"}},
    {judgement::failure, {3, "FAIL", "fail"}, {1, "judge error", "judgeerror.txt"}, {1, nullptr, nullptr},
     {1, "0", "Judge failure"}},
};

constexpr bool in_judgement_order()
{
    for (std::size_t i = 0; i < std::size(judgements); ++i)
        if (judgements[i].judged != static_cast<judgement>(i))
            return false;
    return std::size(judgements) == static_cast<std::size_t>(judgement::failure) + 1;
}
static_assert(in_judgement_order());

const outcome_text& text_of(outcome reached)
{
    return texts[static_cast<int>(reached)];
}

}  // namespace

judgement judgement_of(outcome reached)
{
    return text_of(reached).judged;
}

const judgement_words& words_of(judgement judged)
{
    return judgements[static_cast<int>(judged)];
}

judgement lenient_judgement_of(outcome reached)
{
    return reached == outcome::sol_value_unmatchable ? judgement::wrong_answer : judgement_of(reached);
}

std::string ordinal(std::uint64_t number)
{
    const std::uint64_t last_two = number % 100;
    const char* suffix = "th";
    if (last_two < 11 || last_two > 13) {
        switch (number % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return std::to_string(number) + suffix;
}

namespace {

// `text` with each field filled.
template <class Field>
std::string filled(std::string_view text, Field field)
{
    std::string described;
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        described += text.substr(0, open);
        described += field(text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
    }
    return described + std::string(text);
}

std::string quoted(const std::string& echoed, shown_as as)
{
    return (as == shown_as::white_space ? white_space : "") + ("'" + echoed + "'");
}

// What one file holds where linecmp's files differ.
std::string held_in_line(const run_outcome& told, const std::string& echoed, shown_as as, bool ended)
{
    if (ended)
        return end_of_file;
    if (as == shown_as::end_of_line)
        return end_of_line;
    return filled(line_token, [&](std::string_view field) {
        return field == "nth" ? ordinal(told.place.token) : quoted(echoed, as);
    });
}

std::string line_description(const run_outcome& told)
{
    if (told.reached == outcome::accepted_at_end)
        return every_line_matched;
    const bool out_ended = told.reached == outcome::out_ended;
    const bool sol_ended = told.reached == outcome::out_has_extra_value;
    const bool both_tokens = !out_ended && !sol_ended && told.found_as == shown_as::token &&
                             told.expected_as == shown_as::token;
    return filled(both_tokens ? line_tokens_differ : lines_differ, [&](std::string_view field) {
        if (field == "line")
            return std::to_string(told.place.line);
        if (field == "nth")
            return ordinal(told.place.token);
        if (both_tokens)
            return quoted(field == "found" ? told.found : told.expected, shown_as::token);
        return field == "found" ? held_in_line(told, told.found, told.found_as, out_ended)
                                : held_in_line(told, told.expected, told.expected_as, sol_ended);
    });
}

// The outcome's text, {nth} the deciding pair's ordinal `nth`.
std::string described_at(const run_outcome& told, std::uint64_t nth)
{
    return filled(text_of(told.reached).text, [&](std::string_view field) {
        if (field == "nth")
            return ordinal(nth);
        if (field == "found")
            return quoted(told.found, told.found_as);
        if (field == "expected")
            return quoted(told.expected, told.expected_as);
        return told.detail;
    });
}

std::string case_description(const run_outcome& told)
{
    const auto with_case = [&told](const char* text, std::uint64_t number) {
        return filled(text, [&](std::string_view field) {
            return field == "case" ? std::to_string(number) : quoted(told.expected, told.expected_as);
        });
    };
    if (told.reached == outcome::sol_value_unmatchable)
        return with_case(cases_out_of_order, told.in_case.number + 1);
    const std::string place = told.in_case.number == 0 ? before_first_case : with_case(in_case, told.in_case.number);
    return place + described_at(told, told.in_case.values + 1);
}

}  // namespace

std::string outcome_description(const run_outcome& told)
{
    if (told.by_lines)
        return line_description(told);
    if (told.by_cases && echoes_tokens(told.reached))
        return case_description(told);
    return described_at(told, told.matched + 1);
}
