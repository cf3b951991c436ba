#include "read_description.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/escaped_bytes.h"
#include "common/value_kind.h"
#include "file_window.h"
#include "line_context.h"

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

void note_beginning(explanation& told, const read_explanation& read, const char* file)
{
    if (read.read != read_outcome::text || read.consumed == 0)
        return;
    // Of a long beginning, such as a run of digits before an "e", the first bytes.
    const std::string taken = "\"" + escaped_bytes(read.text.substr(0, read.consumed)) + "\"" +
                              (read.consumed > read.text.size() ? "..." : "");
    told.notes.push_back(note_of(note_code::number_beginning, {{"side", file}, {"taken", taken}}));
}

// The rest of the word that a value was read from, when there is one.
void add_word(read_explanation& read, std::FILE* file)
{
    if (read.read != read_outcome::value)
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
        read.context = context_around(file, read.offset, read.column, read.length);
}

void note_byte_order_mark(explanation& told, std::FILE* file, const char* side)
{
    if (bytes_at(file, 0, 3) == "\xEF\xBB\xBF")
        told.notes.push_back(note_of(note_code::byte_order_mark, {{"side", side}}));
}

std::string counted_bytes(const byte_count& bytes)
{
    return (bytes.at_least ? "at least " : "") + std::to_string(bytes.count) + (bytes.count == 1 ? " byte" : " bytes");
}

// Told when more than the text itself was left: the count is from the text on.
void note_unread_rest(explanation& told, const compared_files& files)
{
    const byte_count out = bytes_after(files.out, files.out_extent, told.out.offset);
    const byte_count sol = bytes_after(files.sol, files.sol_extent, told.sol.offset);
    const auto more_than = [](const byte_count& bytes, const read_explanation& read) {
        return bytes.at_least || bytes.count > read.length;
    };
    if (more_than(out, told.out) || more_than(sol, told.sol))
        told.notes.push_back(
            note_of(note_code::unread_rest, {{"out_bytes", counted_bytes(out)}, {"sol_bytes", counted_bytes(sol)}}));
}

}  // namespace

read_explanation reread(file_rereader& file, std::uint64_t before, std::uint64_t after, int result)
{
    read_explanation read;
    read.read = outcome_of(result);
    const text_position start = file.move_to_token(before, after);
    read.offset = start.offset;
    read.line = start.line;
    read.column = start.column;
    read.consumed = after - start.offset;
    if (read.read == read_outcome::end)
        return read;
    const token_text token =
        file.read_token(read.read == read_outcome::value ? std::optional<std::uint64_t>(after) : std::nullopt);
    read.text = token.first_bytes;
    read.length = token.length;
    read.length_at_least = token.length_at_least;
    return read;
}

void describe_reads(explanation& told, const compared_files& files)
{
    const read_outcome out = told.out.read;
    const read_outcome sol = told.sol.read;
    if (out != read_outcome::value || sol != read_outcome::value)
        told.rule = rule_of(outcome_rules[static_cast<int>(out)][static_cast<int>(sol)]);

    add_word(told.out, files.out);
    add_word(told.sol, files.sol);
    add_context(told.out, told.sol, files.out);
    add_context(told.sol, told.out, files.sol);

    note_byte_order_mark(told, files.out, "out");
    note_byte_order_mark(told, files.sol, "sol");
    note_beginning(told, told.out, "out");
    note_beginning(told, told.sol, "sol");
    if (told.reached == verdict::accepted && told.matched == 0)
        told.notes.push_back(note_of(note_code::nothing_compared));
    if (out == read_outcome::text && sol == read_outcome::text)
        note_unread_rest(told, files);
    if (out == read_outcome::value && sol == read_outcome::end)
        told.notes.push_back(note_of(
            note_code::out_surplus, {{"bytes", counted_bytes(bytes_after(files.out, files.out_extent, told.out.offset))}}));
    // The verdict blames the answer; here the expected output may be the one at fault.
    if (out != sol && sol == read_outcome::text)
        told.notes.push_back(note_of(note_code::sol_has_text,
                                     {{"sol", files.sol_name},
                                      {"out_has", out == read_outcome::value ? "has a value" : "has ended"}}));
}
