#include "describe/read_description.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "common/escaped_bytes.h"
#include "common/value_kind.h"
#include "files/file_window.h"
#include "files/line_context.h"
#include "files/rest_difference.h"
#include "report/read_words.h"

namespace {

read_outcome outcome_of(int result)
{
    if (result == value_stored)
        return read_outcome::value;
    return result == not_a_value ? read_outcome::text : read_outcome::end;
}

// The rule for a pair without two values, by out's outcome and then sol's,
// in read_outcome's order; for two values, the kind's rule decides instead.
constexpr rule_code outcome_rules[3][3] = {
    {rule_code::values_differ, rule_code::out_value_sol_text, rule_code::out_value_sol_ended},
    {rule_code::out_text_sol_value, rule_code::both_text, rule_code::out_text_sol_ended},
    {rule_code::out_ended_sol_value, rule_code::out_ended_sol_text, rule_code::both_ended},
};

// The number word that a beginning of letters, after an optional sign, could
// have gone on to, in any letter case: a word such as "No" or "impossible"
// begins as "nan" or "inf" do. Nothing for any other beginning.
const char* number_word_begun(std::string_view taken)
{
    if (!taken.empty() && (taken[0] == '+' || taken[0] == '-'))
        taken.remove_prefix(1);
    const auto begins = [taken](std::string_view word) {
        return !taken.empty() && taken.size() <= word.size() &&
               std::equal(taken.begin(), taken.end(), word.begin(), [](char a, char b) { return (a | 0x20) == b; });
    };
    if (begins("nan"))
        return "nan";
    if (begins("inf"))
        return "inf";
    return begins("infinity") ? "infinity" : nullptr;
}

void note_beginning(explanation& told, const read_explanation& read, const char* file)
{
    if (read.read != read_outcome::text || read.consumed == 0)
        return;
    // Of a long beginning, such as a run of digits before an "e", the first bytes.
    const std::string taken = "\"" + escaped_bytes(read.text.substr(0, read.consumed)) + "\"" +
                              (read.consumed > read.text.size() ? "..." : "");
    if (const char* const number = number_word_begun(std::string_view(read.text).substr(0, read.consumed))) {
        const std::string word = "\"" + escaped_bytes(read.text) + "\"" + (read.length > read.text.size() ? "..." : "");
        told.notes.push_back(note_of(note_code::word_beginning, {{"side", file},
                                                                 {"word", word},
                                                                 {"taken", taken},
                                                                 {"number", "\"" + std::string(number) + "\""}}));
        return;
    }
    told.notes.push_back(note_of(note_code::number_beginning, {{"side", file}, {"taken", taken}}));
}

// The rest of the word that a value was read from, when there is one. A run
// of white space is no word, though a token follows it.
void add_word(read_explanation& read, std::FILE* file)
{
    if (read.read != read_outcome::value || read.white_space)
        return;
    const bounded_run rest = bytes_to_white_space(file, read.offset + read.length, shown_token_bytes);
    if (rest.length == 0)
        return;
    std::string text = read.text;
    if (read.length == text.size())
        text += rest.first_bytes.substr(0, shown_token_bytes - std::min(shown_token_bytes, text.size()));
    read.word = word_explanation{text, read.length + rest.length, rest.length_at_least, rest.first_bytes};
}

// The end of a file is shown in its line when it decided against the other
// file's read, and that line is not empty.
void add_context(read_explanation& read, const read_explanation& other, std::FILE* file)
{
    if (read.read != read_outcome::end || (other.read != read_outcome::end && read.column > 1))
        read.context = context_around(file, read.offset + read.marked_from, read.column + read.marked_from,
                                      read.length - read.marked_from);
}

void note_byte_order_mark(explanation& told, std::FILE* file, const char* side, bool reads_tokens)
{
    // Indexed by value_unit.
    constexpr const char* first_bytes_of[] = {"the first bytes of its first token", "the first bytes of its first line",
                                              "three bytes like any others"};
    if (bytes_at(file, 0, 3) == "\xEF\xBB\xBF")
        told.notes.push_back(note_of(
            note_code::byte_order_mark,
            {{"side", side},
             {"read_as", reads_tokens || told.unit != value_unit::token ? first_bytes_of[static_cast<int>(told.unit)]
                                                                        : "text that is not a value"}}));
}

std::string counted_bytes(const byte_count& bytes)
{
    return (bytes.at_least ? "at least " : "") + std::to_string(bytes.count) + (bytes.count == 1 ? " byte" : " bytes");
}

// What a file has where the other has none of it, as the rule and the notes
// name it: of a kind of lines, a line's end there is the next line, which
// is the one where the files differ (and the same number in both).
std::string what_file_has(const explanation& told, const read_explanation& read)
{
    if (read.line_ends != 0 && told.lines)
        return "line " + std::to_string(told.lines->difference.line);
    return thing_read(read, told.unit);
}

// Where a rest that begins at a read's token is, after the bytes alike.
std::string place_after(const std::string& name, const read_explanation& read, const rest_comparison& alike)
{
    const std::uint64_t line = read.line + alike.line_feeds;
    const std::uint64_t column = alike.line_feeds == 0 ? read.column + alike.common_length : alike.after_last_line_feed + 1;
    return name + ":" + std::to_string(line) + ":" + std::to_string(column);
}

// Whether the rests of both files, from the text at which both stopped, are
// the same bytes, and where not, where they first differ in each.
void note_rest_difference(explanation& told, const compared_files& files)
{
    const rest_comparison alike = compare_rests({files.out, told.out.offset, files.out_extent},
                                                {files.sol, told.sol.offset, files.sol_extent});
    if (alike.same)
        told.notes.push_back(note_of(note_code::rests_same));
    else if (alike.bounded)
        told.notes.push_back(note_of(note_code::rests_alike_so_far, {{"bytes", counted_bytes({alike.common_length, false})}}));
    else
        told.notes.push_back(note_of(
            note_code::rests_differ,
            {{"after", alike.common_length == 0 ? "from their first byte"
                                                : "after " + counted_bytes({alike.common_length, false}) + " alike"},
             {"out", place_after(files.out_name, told.out, alike)},
             {"sol", place_after(files.sol_name, told.sol, alike)}}));
}

// Told when more than the text itself was left: the count is from the text on.
void note_unread_rest(explanation& told, const compared_files& files)
{
    const byte_count out = bytes_after(files.out, files.out_extent, told.out.offset);
    const byte_count sol = bytes_after(files.sol, files.sol_extent, told.sol.offset);
    const auto more_than = [](const byte_count& bytes, const read_explanation& read) {
        return bytes.at_least || bytes.count > read.length;
    };
    if (!more_than(out, told.out) && !more_than(sol, told.sol))
        return;
    told.notes.push_back(
        note_of(note_code::unread_rest, {{"out_bytes", counted_bytes(out)}, {"sol_bytes", counted_bytes(sol)}}));
    note_rest_difference(told, files);
}

// A value that a read took from its first byte on, white space and all.
read_explanation value_of_white_space(file_rereader& file, std::uint64_t before)
{
    read_explanation read;
    read.read = read_outcome::value;
    const text_position at = file.move_to_token(before, before);
    read.offset = at.offset;
    read.line = at.line;
    read.column = at.column;
    return read;
}

// The read that took from `start` to `after` with `result`: its value told
// as a token or not, and ending where the read ended or at white space.
read_explanation reread_from(file_rereader& file, const text_position& start, std::uint64_t after, int result,
                             bool value_is_token, bool value_ends_at_read)
{
    read_explanation read;
    read.read = outcome_of(result);
    read.offset = start.offset;
    read.line = start.line;
    read.column = start.column;
    read.consumed = after - start.offset;
    if (read.read == read_outcome::end)
        return read;
    read.token = value_is_token && read.read == read_outcome::value;
    const token_text token = file.read_token(read.read == read_outcome::value && value_ends_at_read
                                                 ? std::optional<std::uint64_t>(after)
                                                 : std::nullopt);
    read.text = token.first_bytes;
    read.length = token.length;
    read.length_at_least = token.length_at_least;
    return read;
}

}  // namespace

read_explanation reread_line_end(file_rereader& file, std::uint64_t before, std::uint64_t line_ends)
{
    read_explanation read = value_of_white_space(file, before);
    read.line_ends = line_ends;
    return read;
}

read_explanation reread_white_space(file_rereader& file, std::uint64_t before, std::uint64_t after)
{
    read_explanation read = value_of_white_space(file, before);
    read.consumed = after - before;
    read.token = read.white_space = true;
    const token_text run = file.read_token(after);
    read.text = run.first_bytes;
    read.length = run.length;
    return read;
}

read_explanation reread(file_rereader& file, std::uint64_t before, std::uint64_t after, int result,
                        bool value_is_token)
{
    return reread_from(file, file.move_to_token(before, after), after, result, value_is_token, !value_is_token);
}

read_explanation reread_in_place(file_rereader& file, std::uint64_t before, std::uint64_t after, int result)
{
    return reread_from(file, file.move_to_token(before, before), after, result, true, true);
}

void describe_reads(explanation& told, const compared_files& files, bool reads_tokens)
{
    const read_outcome out = told.out.read;
    const read_outcome sol = told.sol.read;
    if (out != read_outcome::value || sol != read_outcome::value)
        told.rule = rule_of(outcome_rules[static_cast<int>(out)][static_cast<int>(sol)],
                            {{"out_has", what_file_has(told, told.out)}, {"sol_has", what_file_has(told, told.sol)}});

    add_word(told.out, files.out);
    add_word(told.sol, files.sol);
    add_context(told.out, told.sol, files.out);
    add_context(told.sol, told.out, files.sol);

    note_byte_order_mark(told, files.out, "out", reads_tokens);
    note_byte_order_mark(told, files.sol, "sol", reads_tokens);
    note_beginning(told, told.out, "out");
    note_beginning(told, told.sol, "sol");
    if (told.reached == verdict::accepted && told.matched == 0)
        told.notes.push_back(note_of(note_code::nothing_compared,
                                     {{"values", reads_tokens || told.unit != value_unit::token
                                                     ? unit_name(told.unit, true)
                                                     : "numbers"}}));
    if (out == read_outcome::text && sol == read_outcome::text)
        note_unread_rest(told, files);
    if (out == read_outcome::value && sol == read_outcome::end && !told.sol.error.empty())
        told.notes.push_back(note_of(note_code::sol_unreadable, {{"sol", files.sol_name},
                                                                 {"offset", std::to_string(told.sol.error_offset)},
                                                                 {"error", told.sol.error}}));
    else if (out == read_outcome::value && sol == read_outcome::end)
        told.notes.push_back(note_of(
            note_code::out_surplus, {{"out_has", what_file_has(told, told.out)},
                                     {"bytes", counted_bytes(bytes_after(files.out, files.out_extent, told.out.offset))}}));
    // The verdict blames the answer; here the expected output may be the one at fault.
    if (out != sol && sol == read_outcome::text)
        told.notes.push_back(note_of(note_code::sol_has_text,
                                     {{"sol", files.sol_name},
                                      {"out_has", out == read_outcome::value ? "has " + what_file_has(told, told.out)
                                                                             : "has ended"}}));
}
