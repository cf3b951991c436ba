#include "report/plain_report.h"

#include <cinttypes>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/escaped_bytes.h"
#include "files/line_context.h"
#include "protocols/outcome_texts.h"
#include "report/read_words.h"

namespace {

std::string counted(std::uint64_t count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The token's first bytes in quotes, and "..." after them when it goes on.
std::string quoted(const std::string& text, std::uint64_t length)
{
    return "\"" + escaped_bytes(text) + "\"" + (length > text.size() ? "..." : "");
}

// The word around a value that the read took only the beginning of.
std::string in_word(const read_explanation& read)
{
    if (!read.word)
        return "";
    const word_explanation& word = *read.word;
    const std::string length = (word.length_at_least ? "at least " : "") + counted(word.length, "byte", "bytes");
    return ", in the word " + quoted(word.text, word.length) + " (" + length + "), which leaves " +
           quoted(word.rest, word.length - read.length) + " to the next read";
}

std::string what_was_read(const read_explanation& read, value_unit unit)
{
    const std::string token = quoted(read.text, read.length) + " (" + (read.length_at_least ? "at least " : "") +
                              counted(read.length, "byte", "bytes") + " at offset " + std::to_string(read.offset) + ")";
    const std::string failed = "read error: " + read.error + " (offset " + std::to_string(read.error_offset) + ")";
    switch (read.read) {
    case read_outcome::value:
        if (read.line_ends != 0)
            return "end of line (offset " + std::to_string(read.offset) + ")" +
                   (read.line_ends > 1 ? ", then " + counted(read.line_ends - 1, "empty line", "empty lines") : "");
        if (read.white_space)
            return "white space " + token;
        if (read.token)
            return things_read(read, unit, false) + (" " + token) + (read.error.empty() ? "" : ", then a " + failed);
        return "value " + read.value + " from " + token + in_word(read) + (read.error.empty() ? "" : ", then a " + failed);
    case read_outcome::text:
        return "text that is not a value: " + token + (read.error.empty() ? "" : ", then a " + failed);
    case read_outcome::end:
        break;
    }
    if (!read.error.empty())
        return failed + ", which the checker takes for the end of the file";
    return "end of file (offset " + std::to_string(read.offset) + ")";
}

// The role comes after the position, which stays first on the line as
// editors and terminals expect it.
void write_read(const std::string& name, const char* role, const read_explanation& read, value_unit unit,
                std::FILE* to)
{
    std::fprintf(to, "%s:%" PRIu64 ":%" PRIu64 ": %s: %s\n", name.c_str(), read.line, read.column, role,
                 what_was_read(read, unit).c_str());
    if (!read.context)
        return;
    // As compilers show a source line: indented, the token marked below it.
    const shown_context line = shown(*read.context);
    const std::size_t cut = read.context->cut_before ? 3 : 0;
    std::fprintf(to, "    %s%s%s\n    %s^%s\n", read.context->cut_before ? "..." : "", line.text.c_str(),
                 read.context->cut_after ? "..." : "", std::string(cut + line.token_start, ' ').c_str(),
                 std::string(line.token_width - 1, '~').c_str());
}

// Where the two tokens first differ, and the bytes of each from there; a
// token that has none left is told as ending there.
std::string first_difference_text(const explanation& told)
{
    const first_difference& differ = *told.tokens_differ;
    const std::string things = things_read(told.out, told.unit, true);
    const std::string beginning =
        differ.common_length == 0
            ? "the " + things + " differ from their first byte:"
            : "both " + things + " begin with the same " + counted(differ.common_length, "byte", "bytes") + "; from there,";
    const auto from_there = [&](const char* side, const read_explanation& read, const std::string& text) {
        const std::uint64_t left = read.length - differ.common_length;
        if (left == 0 && !read.length_at_least)
            return "the " + std::string(side) + " " + things_read(read, told.unit, false) + " ends";
        return std::string(side) + " has " + quoted(text, left);
    };
    return beginning + " " + from_there("out", told.out, differ.out_text) + " and " +
           from_there("sol", told.sol, differ.sol_text);
}

// A share in three significant digits, or in as many more as it takes to
// keep one just under the whole from reading as 100.
std::string percentage(double share)
{
    char text[32];
    for (int digits = 3;; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, 100 * share);
        if (share >= 1 || digits == 17 || std::strtod(text, nullptr) < 100)
            return text;
    }
}

// What the program of the judge's protocol does: its exit status, and each
// text where it goes, without the text's last line feed.
void write_protocol(const protocol_explanation& told, std::FILE* to)
{
    std::fprintf(to, "under the %s protocol, the checker exits with status %d after writing\n", told.protocol.c_str(),
                 told.message.exit_status);
    for (const told_text& text : told.message.texts) {
        const std::string where = text.to == channel::file ? "'" + escaped_bytes(text.path) + "'" : channel_name(text.to);
        std::string_view line = text.text;
        if (!line.empty() && line.back() == '\n')
            line.remove_suffix(1);
        std::fprintf(to, "  to %s: %.*s\n", where.c_str(), static_cast<int>(line.size()), line.data());
    }
}

void write_run(const explanation& told, const compared_files& files, std::FILE* to)
{
    std::fprintf(to, "%s: %s", told.checker, verdict_message(told.reached));
    if (told.reached == verdict::out_file_unopened || told.reached == verdict::sol_file_unopened || told.verdict_only) {
        std::fputs("\n", to);
        return;
    }
    // Values in any order: how many each file gave, and why.
    if (told.any_order) {
        std::fprintf(to, ": %s in the out file and %s in the sol file, %s\n",
                     counted(told.any_order->out_values, "value", "values").c_str(),
                     counted(told.any_order->sol_values, "value", "values").c_str(), told.rule.text.c_str());
        for (const worded_note& note : told.notes)
            std::fprintf(to, "note: %s\n", note.text.c_str());
        return;
    }
    // What matched first; for a wrong answer, where it went wrong: of a kind
    // of lines, the line and the token; of textcmp's and bytecmp's, the line
    // or the byte, as their pairs are.
    const std::string one = pairs_counted(told.unit, false);
    const std::string many = pairs_counted(told.unit, true);
    if (told.lines && told.reached == verdict::accepted)
        std::fprintf(to, ": %s matched, %s\n", counted(told.lines->matched, "line", "lines").c_str(),
                     told.rule.text.c_str());
    else if (told.lines)
        std::fprintf(to, " at line %" PRIu64 ", %s token, after %s: %s\n", told.lines->difference.line,
                     ordinal(told.lines->difference.token).c_str(),
                     counted(told.lines->matched, "matching line", "matching lines").c_str(), told.rule.text.c_str());
    else if (told.reached == verdict::accepted)
        std::fprintf(to, ": %s matched, %s\n", counted(told.matched, one, many).c_str(), told.rule.text.c_str());
    else
        std::fprintf(to, " at %s %" PRIu64 ", after %s: %s\n", one.c_str(), told.pair,
                     counted(told.matched, "matching " + one, "matching " + many).c_str(), told.rule.text.c_str());
    write_read(files.out_name, "found (out)", told.out, told.unit, to);
    write_read(files.sol_name, "expected (sol)", told.sol, told.unit, to);
    if (told.tokens_differ)
        std::fprintf(to, "%s\n", first_difference_text(told).c_str());
    if (!told.exact_difference.empty())
        std::fprintf(to, "difference %s, exactly\n", told.exact_difference.c_str());
    if (told.difference && !told.difference->relative.empty())
        std::fprintf(to, "relative difference %s (for information only: the rule is absolute)\n",
                     told.difference->relative.c_str());
    if (told.largest && std::isnan(told.largest->share_of_tolerance))
        std::fprintf(to, "largest difference nan, at pair %" PRIu64 " (%s:%" PRIu64 ":%" PRIu64
                         "): no pair that matched has a difference that is a number\n",
                     told.largest->pair, files.out_name.c_str(), told.largest->line, told.largest->column);
    else if (told.largest)
        std::fprintf(to, "largest difference %s, at pair %" PRIu64 " (%s:%" PRIu64 ":%" PRIu64 "), %s%% of the tolerance\n",
                     told.largest->difference.c_str(), told.largest->pair, files.out_name.c_str(), told.largest->line,
                     told.largest->column, percentage(told.largest->share_of_tolerance).c_str());
    for (const worded_note& note : told.notes)
        std::fprintf(to, "note: %s\n", note.text.c_str());
}

}  // namespace

void write_plain_report(const explanation& told, const compared_files& files, std::FILE* to)
{
    write_run(told, files, to);
    if (told.protocol)
        write_protocol(*told.protocol, to);
}

void write_plain_protocol(const protocol_explanation& told, std::FILE* to)
{
    write_protocol(told, to);
}
