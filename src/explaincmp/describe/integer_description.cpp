#include "describe/integer_description.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "files/file_window.h"

namespace {

constexpr std::size_t limit_digits = 19;  // of 9223372036854775807 and of 9223372036854775808

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the number whose digits end at `end` and that exactcmp holds at a
// limit spells one beyond it: more significant digits than the limit has, or
// as many and larger ones. From the end back, only the digits are read, and
// before the last 19 only as far as the first one that is not a zero.
bool beyond_range(std::FILE* file, std::uint64_t end, bool negative)
{
    if (end < limit_digits)
        return false;
    const std::string last = bytes_at(file, end - limit_digits, limit_digits);
    if (last.size() != limit_digits || !std::all_of(last.begin(), last.end(), is_digit))
        return false;
    constexpr std::size_t chunk = 4096;
    for (std::uint64_t before = end - limit_digits; before != 0;) {
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, before));
        const std::string bytes = bytes_at(file, before - count, count);
        if (bytes.size() != count)
            return false;
        const auto other = std::find_if(bytes.rbegin(), bytes.rend(), [](char c) { return c != '0'; });
        if (other != bytes.rend())
            return is_digit(*other) || std::memcmp(last.data(), negative ? "9223372036854775808" : "9223372036854775807",
                                                    limit_digits) > 0;
        before -= count;
    }
    return std::memcmp(last.data(), negative ? "9223372036854775808" : "9223372036854775807", limit_digits) > 0;
}

bool at_limit(std::int64_t value)
{
    return value == std::numeric_limits<std::int64_t>::max() || value == std::numeric_limits<std::int64_t>::min();
}

void describe_value(read_explanation& read, std::int64_t value, std::FILE* file, const char* side,
                    std::vector<worded_note>& notes)
{
    read.value = std::to_string(value);
    if (at_limit(value) && beyond_range(file, read.offset + read.length, value < 0))
        notes.push_back(note_of(note_code::beyond_range, {{"side", side}, {"value", read.value}}));
}

// The first pair that matched at a limit with a number written beyond it:
// the first one the run saw so, or an earlier one whose numbers it could
// not see whole and that proves to be one. Should that earlier one spell the
// limit after all, a later pair that the run could not see either goes
// untold.
void note_saturated_match(explanation& told, const run_recorder<std::int64_t>& run, const compared_files& files)
{
    const auto& seen = run.first_noted(noted_match::saturated);
    const auto& unseen = run.first_noted(noted_match::maybe_saturated);
    const auto beyond = [&files](const recorded_difference<std::int64_t>& pair) {
        const bool negative = pair.out.value < 0;
        return beyond_range(files.out, pair.out.after, negative) || beyond_range(files.sol, pair.sol.after, negative);
    };
    noted_match way = noted_match::saturated;
    if (unseen && (!seen || unseen->pair < seen->pair) && beyond(*unseen))
        way = noted_match::maybe_saturated;
    const auto& first = run.first_noted(way);
    const auto& at = told.noted_matches[static_cast<int>(way)];
    if (!first || !at)
        return;
    told.notes.push_back(note_of(note_code::saturated_match,
                                 {{"pair", std::to_string(first->pair)},
                                  {"position", files.out_name + ":" + std::to_string(at->line) + ":" +
                                                   std::to_string(at->column)},
                                  {"value", std::to_string(first->out.value)}}));
}

}  // namespace

void describe_values(explanation& told, const run_recorder<std::int64_t>& run, const compared_files& files,
                     integer_kind)
{
    if (told.out.read == read_outcome::value)
        describe_value(told.out, run.out().value, files.out, "out", told.notes);
    if (told.sol.read == read_outcome::value)
        describe_value(told.sol, run.sol().value, files.sol, "sol", told.notes);
    if (told.out.read == read_outcome::value && told.sol.read == read_outcome::value)
        told.rule = rule_of(rule_code::values_differ);
    note_saturated_match(told, run, files);
}
