#include "read_description.h"

#include "common/value_kind.h"
#include "escaped_bytes.h"

namespace {

read_outcome outcome_of(int result)
{
    if (result == value_stored)
        return read_outcome::value;
    return result == not_a_value ? read_outcome::text : read_outcome::end;
}

const char* what_it_has(read_outcome read)
{
    switch (read) {
    case read_outcome::value:
        return "has a value";
    case read_outcome::text:
        return "has text that is not a value";
    case read_outcome::end:
        break;
    }
    return "has ended";
}

void note_beginning(explanation& told, const read_explanation& read, const char* file)
{
    if (read.read != read_outcome::text || read.consumed == 0)
        return;
    // Of a long beginning, such as a run of digits before an "e", the first bytes.
    const std::string taken = escaped_bytes(read.text.substr(0, read.consumed));
    told.notes.push_back(std::string("the ") + file + " file's read took \"" + taken + "\"" +
                         (read.consumed > read.text.size() ? "..." : "") +
                         ", only the beginning of a number, and so gave no value");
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
    if (out == sol && out == read_outcome::end)
        told.rule = "both files ended";
    else if (out == sol && out == read_outcome::text)
        told.rule = "both files met text that is not a value, so the rest of both files was not compared";
    else if (out != sol)
        told.rule = std::string("the out file ") + what_it_has(out) + " where the sol file " + what_it_has(sol);

    note_beginning(told, told.out, "out");
    note_beginning(told, told.sol, "sol");
    // The verdict blames the answer; here the expected output may be the one at fault.
    if (out != sol && (sol == read_outcome::text || (sol == read_outcome::end && out == read_outcome::value)))
        told.notes.push_back("the sol file, " + files.sol_name + ", " + what_it_has(sol) + " where the out file " +
                             what_it_has(out) + ": the expected output itself may be at fault");
}
