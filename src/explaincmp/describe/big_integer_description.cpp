#include "describe/big_integer_description.h"

#include <algorithm>
#include <optional>
#include <string>

#include "describe/decimal_difference.h"
#include "files/file_window.h"

namespace {

// Numbers of more digits than this are told by their first bytes only.
constexpr std::uint64_t longest_worked_out = 4096;

// The number that a read's text spells, when it is short enough to work out.
std::optional<decimal_number> number_read(const read_explanation& read, std::FILE* file)
{
    if (read.read != read_outcome::value || read.length_at_least || read.length > longest_worked_out)
        return std::nullopt;
    return parsed_decimal(bytes_at(file, read.offset, static_cast<std::size_t>(read.length)));
}

// The 64-bit limit on the number's side, which exactcmp would hold it as when
// it is past that limit; nothing when it is within the range.
std::optional<std::string> saturated_at(const decimal_number& number)
{
    const char* const limit = number.negative ? "-9223372036854775808" : "9223372036854775807";
    if (compare_magnitudes(number, *parsed_decimal(limit)) <= 0)
        return std::nullopt;
    return limit;
}

void describe_pair(explanation& told, const compared_files& files)
{
    const std::optional<decimal_number> out = number_read(told.out, files.out);
    const std::optional<decimal_number> sol = number_read(told.sol, files.sol);
    if (out)
        told.out.value = positional_text(*out);
    if (sol)
        told.sol.value = positional_text(*sol);
    const std::optional<std::string> out_limit = out ? saturated_at(*out) : std::nullopt;
    const std::optional<std::string> sol_limit = sol ? saturated_at(*sol) : std::nullopt;
    if (out_limit)
        told.notes.push_back(note_of(note_code::past_64_bits, {{"side", "out"}, {"limit", *out_limit}}));
    if (sol_limit)
        told.notes.push_back(note_of(note_code::past_64_bits, {{"side", "sol"}, {"limit", *sol_limit}}));
    if (told.out.read != read_outcome::value || told.sol.read != read_outcome::value)
        return;
    told.rule = rule_of(rule_code::values_differ);
    if (out && sol) {
        if (const std::optional<decimal_number> difference = absolute_difference(*out, *sol))
            told.exact_difference = positional_text(*difference);
        // exactcmp holds a number within the range as it is.
        const std::string out_held = out_limit ? *out_limit : positional_text(*out);
        const std::string sol_held = sol_limit ? *sol_limit : positional_text(*sol);
        if ((out_limit || sol_limit) && out_held == sol_held)
            told.notes.push_back(note_of(note_code::exactcmp_would_accept, {{"limit", out_held}}));
    }
}

}  // namespace

void describe_values(explanation& told, const run_recorder<std::uint64_t>& run, const compared_files& files,
                     big_integer_kind)
{
    describe_pair(told, files);
    const auto& first = run.first_noted(noted_match::past_64_bits);
    const auto& at = told.noted_matches[static_cast<int>(noted_match::past_64_bits)];
    if (!first || !at)
        return;
    const std::uint64_t count = run.noted_count(noted_match::past_64_bits);
    told.notes.push_back(note_of(
        note_code::matched_past_64_bits,
        {{"pair", std::to_string(first->pair)},
         {"position", files.out_name + ":" + std::to_string(at->line) + ":" + std::to_string(at->column)},
         {"among", count > 1 ? " (the first of " + std::to_string(count) + " such pairs)" : ""}}));
}
