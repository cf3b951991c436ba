// explaincmp on the kinds beyond exact and near: for each, a table of file pairs with the
// plain text expected whole ("{out}" and "{sol}" for the files' paths), and
// what programs act on in the JSON: the rule's code, the notes' codes and
// how each read is told.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_checker.h"
#include "scratch_folder.h"
#include "shipped_tolerances.h"

using namespace std::string_literals;

namespace {

struct kind_case {
    const char* kind;
    std::string out_contents;
    std::string sol_contents;
    std::string expected_text;  // empty where the JSON alone is held to
    std::string rule_code;
    std::vector<std::string> note_codes;
    nlohmann::json out_read;  // keys of the out read that must hold these values
    std::vector<std::string> flags = {};  // defaultcmp's, after the files
};

std::string with_paths(std::string text, const std::map<std::string, std::string>& paths)
{
    for (const auto& [placeholder, path] : paths)
        for (std::size_t at; (at = text.find(placeholder)) != std::string::npos;)
            text.replace(at, placeholder.size(), path);
    return text;
}

void expect_explanations(const std::vector<kind_case>& cases)
{
    std::set<std::string> left_out;
    for (const kind_case& expected : cases) {
        if (!built_as_shipped(expected.kind)) {
            left_out.insert(expected.kind);
            continue;
        }
        SCOPED_TRACE(std::string(expected.kind) + ": " + expected.out_contents + " | " + expected.sol_contents);
        const scratch_folder folder;
        const std::map<std::string, std::string> paths = {
            {"{out}", folder.write_file("out", expected.out_contents).string()},
            {"{sol}", folder.write_file("sol", expected.sol_contents).string()},
        };
        std::vector<std::string> arguments = {expected.kind, paths.at("{out}"), paths.at("{sol}")};
        arguments.insert(arguments.end(), expected.flags.begin(), expected.flags.end());
        const checker_run text = run_checker(EXPLAINCMP_PATH, arguments);
        if (!expected.expected_text.empty()) {
            EXPECT_EQ(text.standard_output, with_paths(expected.expected_text, paths));
        }

        arguments.push_back("--json");
        const checker_run json = run_checker(EXPLAINCMP_PATH, arguments);
        const nlohmann::json told = nlohmann::json::parse(json.standard_output);
        EXPECT_EQ(text.exit_status, told.at("verdict") == "Accepted" ? 0 : 1);
        EXPECT_EQ(told.at("rule_code"), expected.rule_code);
        std::vector<std::string> codes;
        for (const auto& note : told.at("notes"))
            codes.push_back(note.at("code"));
        EXPECT_EQ(codes, expected.note_codes);
        for (const auto& [key, value] : expected.out_read.items())
            EXPECT_EQ(told.at("out").value(key, nlohmann::json()), value) << key;
    }
    skip_rows_left_out(left_out);
}

TEST(ExplaincmpKinds, Tokens)
{
    expect_explanations({
        {"tokens", "hello World\n", "hello world\n",
         R"(tokencmp: Wrong answer at pair 2, after 1 matching pair: the tokens differ
{out}:1:7: found (out): token "World" (5 bytes at offset 6)
    hello World
          ^~~~~
{sol}:1:7: expected (sol): token "world" (5 bytes at offset 6)
    hello world
          ^~~~~
the tokens differ from their first byte: out has "World" and sol has "world"
note: the tokens differ only in letter case: casecmp would accept them
)",
         "tokens_differ", {"only_case_differs"}, {{"read", "value"}, {"text", "World"}, {"value", nullptr}}},
        // A NUL is a byte like any other, and the caret stands under it.
        {"tokencmp", std::string("ab\0xyz 1", 8), "ab 1",
         R"(tokencmp: Wrong answer at pair 1, after 0 matching pairs: the tokens differ
{out}:1:1: found (out): token "ab\x00xyz" (6 bytes at offset 0)
    ab\x00xyz 1
      ^~~~~~~
{sol}:1:1: expected (sol): token "ab" (2 bytes at offset 0)
    ab 1
      ^
both tokens begin with the same 2 bytes; from there, out has "\x00xyz" and the sol token ends
)",
         "tokens_differ", {}, {{"length", 6}}},
        {"tokens", "a\r\nb", "a b\n",
         R"(tokencmp: Accepted: 2 pairs matched, both files ended
{out}:2:2: found (out): end of file (offset 4)
{sol}:2:1: expected (sol): end of file (offset 4)
)",
         "both_ended", {}, {{"read", "end"}}},
    });
}

TEST(ExplaincmpKinds, LetterCase)
{
    expect_explanations({
        {"case", "Hello WRLD", "hello world",
         R"(casecmp: Wrong answer at pair 2, after 1 matching pair: the tokens differ, letter case aside
{out}:1:7: found (out): token "WRLD" (4 bytes at offset 6)
    Hello WRLD
           ^~~
{sol}:1:7: expected (sol): token "world" (5 bytes at offset 6)
    hello world
           ^~~~
both tokens begin with the same 1 byte; from there, out has "RLD" and sol has "orld"
)",
         "tokens_differ_ignoring_case", {}, {{"text", "WRLD"}}},
    });
}

TEST(ExplaincmpKinds, YesOrNo)
{
    expect_explanations({
        {"yesno", "YES maybe", "yes maybe",
         R"(yesnocmp: Wrong answer at pair 2, after 1 matching pair: the out token is neither yes nor no, in any letter case
{out}:1:5: found (out): token "maybe" (5 bytes at offset 4)
    YES maybe
        ^~~~~
{sol}:1:5: expected (sol): token "maybe" (5 bytes at offset 4)
    yes maybe
        ^~~~~
note: the sol file, {sol}, holds "maybe" where yes or no was due: the expected output itself may be at fault
)",
         "out_not_answer", {"sol_not_answer"}, {}},
        {"yesno", "No", "yes",
         R"(yesnocmp: Wrong answer at pair 1, after 0 matching pairs: the answers differ
{out}:1:1: found (out): token "No" (2 bytes at offset 0)
    No
    ^~
{sol}:1:1: expected (sol): token "yes" (3 bytes at offset 0)
    yes
    ^~~
the tokens differ from their first byte: out has "No" and sol has "yes"
)",
         "answers_differ", {}, {}},
        {"yesno", "yes perhaps", "yes",
         R"(yesnocmp: Wrong answer at pair 2, after 1 matching pair: the out file has a token where the sol file has ended
{out}:1:5: found (out): token "perhaps" (7 bytes at offset 4)
    yes perhaps
        ^~~~~~~
{sol}:1:4: expected (sol): end of file (offset 3)
    yes
       ^
note: the out token "perhaps" is neither yes nor no, in any letter case
note: the out file has a token after the sol file's end, the answer's surplus: from there on, the out file has 7 bytes
)",
         "out_value_sol_ended", {"out_not_answer", "out_surplus"}, {}},
    });
}

TEST(ExplaincmpKinds, Lines)
{
    expect_explanations({
        {"lines", "a b\nc d\n", "a b c\nc d\n",
         R"(linecmp: Wrong answer at line 1, 3rd token, after 0 matching lines: line 1 of the out file ends where line 1 of the sol file goes on
{out}:1:4: found (out): end of line (offset 3)
    a b
       ^
{sol}:1:5: expected (sol): token "c" (1 byte at offset 4)
    a b c
        ^
)",
         "out_line_shorter", {}, {{"read", "value"}, {"line_ends", 1}, {"value", nullptr}}},
        {"linecmp", "1 2 3\r\n", "1 2\r\n3\r\n",
         R"(linecmp: Wrong answer at line 1, 3rd token, after 0 matching lines: line 1 of the out file goes on where line 1 of the sol file ends
{out}:1:5: found (out): token "3" (1 byte at offset 4)
    1 2 3
        ^
{sol}:1:4: expected (sol): end of line (offset 3)
    1 2
       ^
)",
         "out_line_longer", {}, {}},
        {"lines", "a\n\nb\n", "a\n\n\nb\n",
         R"(linecmp: Wrong answer at line 3, 1st token, after 2 matching lines: line 3 of the sol file is empty where the out file's has a token
{out}:1:2: found (out): end of line (offset 1), then 1 empty line
    a
     ^
{sol}:1:2: expected (sol): end of line (offset 1), then 2 empty lines
    a
     ^
)",
         "empty_lines_differ", {}, {{"line_ends", 2}}},
        {"lines", "x Y\n", "x y\n",
         R"(linecmp: Wrong answer at line 1, 2nd token, after 0 matching lines: the tokens differ
{out}:1:3: found (out): token "Y" (1 byte at offset 2)
    x Y
      ^
{sol}:1:3: expected (sol): token "y" (1 byte at offset 2)
    x y
      ^
the tokens differ from their first byte: out has "Y" and sol has "y"
note: the tokens differ only in letter case: casecmp would accept them
)",
         "tokens_differ", {"only_case_differs"}, {}},
        {"lines", "x\n1 2\n", "x\n12\n",
         R"(linecmp: Wrong answer at line 2, 1st token, after 1 matching line: the tokens differ
{out}:2:1: found (out): token "1" (1 byte at offset 2)
    1 2
     ^
{sol}:2:1: expected (sol): token "12" (2 bytes at offset 2)
    12
     ^
both tokens begin with the same 1 byte; from there, the out token ends and sol has "2"
note: line 2 of the out file and line 2 of the sol file hold the same bytes but for white space within the line
)",
         "tokens_differ", {"only_white_space_differs"}, {}},
        {"lines", "p q\nab\tc\r\n", "p q\n\n a b c", "", "empty_lines_differ", {}, {}},
        {"lines", "a\n\nb\n", "a\nb\n",
         R"(linecmp: Wrong answer at line 2, 1st token, after 1 matching line: line 2 of the out file is empty where the sol file's has a token
{out}:1:2: found (out): end of line (offset 1), then 1 empty line
    a
     ^
{sol}:1:2: expected (sol): end of line (offset 1)
    a
     ^
)",
         "empty_lines_differ", {}, {{"line_ends", 2}}},
        {"lines", "ab\tc\r\n", "a b c", "", "tokens_differ", {"only_white_space_differs"}, {}},
        {"lines", "a b\n", "a c\n", "", "tokens_differ", {}, {}},
        {"lines", "a b c\n", "a b\nc\n", "", "out_line_longer", {}, {}},
        // A missing or a surplus line, named by its number.
        {"lines", "a\n", "a\n\nb\n",
         R"(linecmp: Wrong answer at line 3, 1st token, after 2 matching lines: the out file has ended where the sol file has line 3
{out}:2:1: found (out): end of file (offset 2)
{sol}:1:2: expected (sol): end of line (offset 1), then 1 empty line
    a
     ^
)",
         "out_ended_sol_value", {}, {{"read", "end"}}},
        {"lines", "a\nb\n", "a\n",
         R"(linecmp: Wrong answer at line 2, 1st token, after 1 matching line: the out file has line 2 where the sol file has ended
{out}:1:2: found (out): end of line (offset 1)
    a
     ^
{sol}:2:1: expected (sol): end of file (offset 2)
note: the out file has line 2 after the sol file's end, the answer's surplus: from there on, the out file has 3 bytes
)",
         "out_value_sol_ended", {"out_surplus"}, {{"line_ends", 1}}},
        {"lines", "a b\n\n\n", "a  b", R"(linecmp: Accepted: 1 line matched, both files ended
{out}:4:1: found (out): end of file (offset 6)
{sol}:1:5: expected (sol): end of file (offset 4)
)",
         "both_ended", {}, {}},
    });
}

// linecmp's account names lines and the tokens within them, as its
// protocols' messages do, where the pairs count lines' ends too.
TEST(ExplaincmpKinds, LinesCountedInJson)
{
    struct lines_case {
        std::string out;
        std::string sol;
        nlohmann::json matched_lines;
        nlohmann::json place;
    };
    const std::vector<lines_case> cases = {
        {"1 2\n3 4\n5 6\n7 8 27\n", "1 2\n3 4\n5 6\n7 8 25\n", 3, {{"line", 4}, {"token", 3}}},
        {"1\n2\n", "1\n2\n3\n", 2, {{"line", 3}, {"token", 1}}},
        {"1\n\n\n2\n", "1\n\n2\n", 2, {{"line", 3}, {"token", 1}}},
        {"1 2\n\n\n5\n", "1 2\n", 3, {{"line", 4}, {"token", 1}}},
        {"\n\n1 2\r\n3", "\n\n1 2\n3\n\n", 4, nullptr},
        {"", "\n \n", 0, nullptr},
    };
    for (const lines_case& expected : cases) {
        SCOPED_TRACE(expected.out + " | " + expected.sol);
        const scratch_folder folder;
        const checker_run run = run_checker(EXPLAINCMP_PATH, {"--json", "lines", folder.write_file("out", expected.out),
                                                              folder.write_file("sol", expected.sol)});
        const nlohmann::json told = nlohmann::json::parse(run.standard_output);
        EXPECT_EQ(told.at("matched_lines"), expected.matched_lines);
        EXPECT_EQ(told.value("place", nlohmann::json()), expected.place);
    }
}

// The exact difference of numbers printed past the double range, of any
// exponent: in scientific form where its positional one would be mostly
// zeros, as from the pair's far exponent where that passes 64 bits.
TEST(ExplaincmpKinds, RelativeDifferencesPastTheDoubleRange)
{
    const struct {
        const char* out;
        const char* sol;
        const char* difference;
        const char* relative_miss;
    } cases[] = {
        {"1e400", "2e400", "1e400", "9.99998e399"},
        {"1e1000000000000005", "1e1000000000000000", "9.9999e1000000000000004", "9.9998999999e1000000000000004"},
        {"1.5e18446744073709551617", "10e18446744073709551616", "5e18446744073709551616",
         "4.99999e18446744073709551616"},
        {"-1.5e18446744073709551617", "1e18446744073709551618", "1.15e18446744073709551618",
         "1.149999e18446744073709551618"},
        // Digits from 10^-6 to 10^-18446744073709551617: none told.
        {"-1e-18446744073709551617", "0.0000011", "?", "?"},
    };
    if (!built_as_shipped("rel6"))
        return skip_rows_left_out({"rel6"});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.out) + " | " + c.sol);
        const scratch_folder folder;
        const checker_run run = run_checker(EXPLAINCMP_PATH, {"rel6", folder.write_file("out", c.out).string(),
                                                              folder.write_file("sol", c.sol).string(), "--json"});
        const nlohmann::json told = nlohmann::json::parse(run.standard_output);
        EXPECT_EQ(told.at("rule_code"), "beyond_both_tolerances");
        EXPECT_EQ(told.value("exact_difference", std::string("?")), c.difference);
        EXPECT_TRUE(told.at("rule").get<std::string>().ends_with(std::string(" by ") + c.relative_miss))
            << told.at("rule");
    }
}

TEST(ExplaincmpKinds, IntegersOfAnyLength)
{
    expect_explanations({
        {"big", "1 +007 123456789012345678901234567890", "1 7 123456789012345678901234567891",
         R"(bigcmp: Wrong answer at pair 3, after 2 matching pairs: the values differ
{out}:1:8: found (out): value 123456789012345678901234567890 from "123456789012345678901234567890" (30 bytes at offset 7)
    1 +007 123456789012345678901234567890
           ^~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
{sol}:1:5: expected (sol): value 123456789012345678901234567891 from "123456789012345678901234567891" (30 bytes at offset 4)
    1 7 123456789012345678901234567891
        ^~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
difference -1, exactly
note: the out number is past the 64-bit range: exactcmp would hold it as 9223372036854775807
note: the sol number is past the 64-bit range: exactcmp would hold it as 9223372036854775807
note: exactcmp would hold both numbers as 9223372036854775807 and accept this pair
)",
         "values_differ", {"past_64_bits", "past_64_bits", "exactcmp_would_accept"},
         {{"value", "123456789012345678901234567890"}}},
        {"bigcmp", "-99999999999999999999 0009 -5", "-99999999999999999999 9 -6",
         R"(bigcmp: Wrong answer at pair 3, after 2 matching pairs: the values differ
{out}:1:28: found (out): value -5 from "-5" (2 bytes at offset 27)
    -99999999999999999999 0009 -5
                               ^~
{sol}:1:25: expected (sol): value -6 from "-6" (2 bytes at offset 24)
    -99999999999999999999 9 -6
                            ^~
difference 1, exactly
note: pair 1 ({out}:1:1) matched with numbers past the 64-bit range, which exactcmp would hold at a limit
)",
         "values_differ", {"matched_past_64_bits"}, {{"value", "-5"}}},
        {"big", "9223372036854775807 -9223372036854775808", "9223372036854775806 -9223372036854775808",
         R"(bigcmp: Wrong answer at pair 1, after 0 matching pairs: the values differ
{out}:1:1: found (out): value 9223372036854775807 from "9223372036854775807" (19 bytes at offset 0)
    9223372036854775807 -9223372036854775808
    ^~~~~~~~~~~~~~~~~~~
{sol}:1:1: expected (sol): value 9223372036854775806 from "9223372036854775806" (19 bytes at offset 0)
    9223372036854775806 -9223372036854775808
    ^~~~~~~~~~~~~~~~~~~
difference 1, exactly
)",
         "values_differ", {}, {}},
        // The difference is out's number less sol's.
        {"big", "-5", "5",
         R"(bigcmp: Wrong answer at pair 1, after 0 matching pairs: the values differ
{out}:1:1: found (out): value -5 from "-5" (2 bytes at offset 0)
    -5
    ^~
{sol}:1:1: expected (sol): value 5 from "5" (1 byte at offset 0)
    5
    ^
difference -10, exactly
)",
         "values_differ", {}, {{"value", "-5"}}},
        // Past 4096 bytes: leading zeros take no part, and a number of more
        // significant digits is told by its first ones, past the range still.
        {"big", "-" + std::string(5000, '0') + "5 " + std::string(5000, '1'), "-5 9223372036854775807", "",
         "values_differ", {"past_64_bits", "exactcmp_would_accept"}, {{"value", std::string(64, '1') + "..."}}},
        {"big", "-" + std::string(5000, '0') + "6", "-5", "", "values_differ", {}, {{"value", "-6"}}},
        {"big", "-" + std::string(5000, '9'), "-9223372036854775809", "", "values_differ",
         {"past_64_bits", "past_64_bits", "exactcmp_would_accept"}, {{"value", "-" + std::string(64, '9') + "..."}}},
    });
}

// Decided exactly on the printed numbers: a difference of exactly A matches,
// and one just past both tolerances is told with by how much each missed.
TEST(ExplaincmpKinds, RelativeTolerances)
{
    expect_explanations({
        {"rel6", "0.100000 0.1000010000000000001", "0.100001 0.100000",
         R"(relcmp6: Wrong answer at pair 2, after 1 matching pair: the difference 0.0000010000000000001 exceeds the absolute tolerance 0.000001 by 0.0000000000000000001, and the relative tolerance 0.000001 times |J|, 0.0000001, by 0.0000009000000000001
{out}:1:10: found (out): value 0.1000010000000000001 from "0.1000010000000000001" (21 bytes at offset 9)
    0.100000 0.1000010000000000001
             ^~~~~~~~~~~~~~~~~~~~~
{sol}:1:10: expected (sol): value 0.100000 from "0.100000" (8 bytes at offset 9)
    0.100001 0.100000
             ^~~~~~~~
difference 0.0000010000000000001, exactly
note: pair 1 ({out}:1:1) matched with a difference exactly at a tolerance, where a rule decided in double may fall either way
note: pair 1 ({out}:1:1) matched, but a checker that decides this rule on the nearest doubles would reject it
)",
         "beyond_both_tolerances", {"matched_at_boundary", "matched_double_rejects"},
         {{"value", "0.1000010000000000001"}}},
        {"relcmp6", "1e-5", "0", "", "beyond_both_tolerances", {"sol_zero"}, {}},
        {"rel6", "0.88860000000000000001", "0.888599", "", "beyond_both_tolerances", {"double_decides_otherwise"}, {}},
        {"rel4", "nan", "1", "", "nan_unmatched", {}, {}},
        // Matched pairs at a tolerance exactly, and one that a rule decided
        // in double rejects, told by the first of each over the whole run.
        {"rel6", "2.015838 10.079190 0.1 0.100000 5", "2.015839 10.079191 0.1 0.100001 6", "",
         "beyond_both_tolerances", {"matched_at_boundary", "matched_double_rejects"}, {}},
        {"rel9", "0x1p-30 5", "0x1p-30 5.000000006", "", "beyond_both_tolerances", {}, {}},
        // A value is told as printed though the other read gave none.
        {"rel6", "1 3.0", "1",
         R"(relcmp6: Wrong answer at pair 2, after 1 matching pair: the out file has a number where the sol file has ended
{out}:1:3: found (out): value 3.0 from "3.0" (3 bytes at offset 2)
    1 3.0
      ^~~
{sol}:1:2: expected (sol): end of file (offset 1)
    1
     ^
note: the out file has a number after the sol file's end, the answer's surplus: from there on, the out file has 3 bytes
)",
         "out_value_sol_ended", {"out_surplus"}, {{"value", "3.0"}}},
        {"rel6", "1", "1e", "", "out_value_sol_text", {"number_beginning", "sol_has_text"}, {{"value", "1"}}},
        {"rel4", std::string(70, '1'), "1e", "", "out_value_sol_text", {"number_beginning", "sol_has_text"},
         {{"value", std::string(64, '1') + "..."}}},
    });
}

// defaultcmp under each of its flags: runs of white space as values of their
// own, floats against the answer's decimal numbers, and tokens otherwise.
TEST(ExplaincmpKinds, KattisDefaultValidator)
{
    const std::vector<std::string> space = {"space_change_sensitive"};
    const std::vector<std::string> float_tolerance = {"float_tolerance", "1e-6"};
    expect_explanations({
        {"default", "Hello World\n", "hello  world\n", "", "both_ended", {}, {{"read", "end"}}},
        {"defaultcmp", "Hello World\n", "hello world\n",
         R"(defaultcmp: Wrong answer at pair 1, after 0 matching pairs: the tokens differ
{out}:1:1: found (out): token "Hello" (5 bytes at offset 0)
    Hello World
    ^~~~~
{sol}:1:1: expected (sol): token "hello" (5 bytes at offset 0)
    hello world
    ^~~~~
the tokens differ from their first byte: out has "Hello" and sol has "hello"
note: the tokens differ only in letter case: defaultcmp without case_sensitive would accept them
)",
         "tokens_differ", {"only_case_differs"}, {{"read", "value"}, {"text", "Hello"}}, {"case_sensitive"}},
        {"default", "a\t b\n", "a \tb\n",
         R"(defaultcmp: Wrong answer at pair 2, after 1 matching pair: the white space differs, byte for byte
{out}:1:2: found (out): white space "\x09 " (2 bytes at offset 1)
    a\x09 b
     ^~~~~
{sol}:1:2: expected (sol): white space " \x09" (2 bytes at offset 1)
    a \x09b
     ^~~~~
the runs of white space differ from their first byte: out has "\x09 " and sol has " \x09"
)",
         "white_space_differs", {}, {{"read", "value"}, {"white_space", true}, {"text", "\\x09 "}, {"length", 2}}, space},
        {"default", " a", "a", "", "white_space_against_token", {}, {{"white_space", true}, {"text", " "}}, space},
        {"default", "a\n\n", "a\n", "", "white_space_differs", {}, {{"text", "\\x0a\\x0a"}}, space},
        // A run of white space is no word, though a token follows it.
        {"default", "a  b", "a b", "", "white_space_differs", {}, {{"white_space", true}, {"word", nullptr}}, space},
        // The byte order mark, which the token kinds read as part of a token.
        {"tokens", "\xEF\xBB\xBFyes", "yes",
         R"(tokencmp: Wrong answer at pair 1, after 0 matching pairs: the tokens differ
{out}:1:1: found (out): token "\xef\xbb\xbfyes" (6 bytes at offset 0)
    \xef\xbb\xbfyes
    ^~~~~~~~~~~~~~~
{sol}:1:1: expected (sol): token "yes" (3 bytes at offset 0)
    yes
    ^~~
the tokens differ from their first byte: out has "\xef\xbb\xbfyes" and sol has "yes"
note: the out file begins with the UTF-8 byte order mark (bytes EF BB BF), which the checker reads as the first bytes of its first token
)",
         "tokens_differ", {"byte_order_mark"}, {}},
        {"default", "x 1.000002", "x 1.0",
         R"(defaultcmp: Wrong answer at pair 2, after 1 matching pair: the difference 0.000002 exceeds the absolute tolerance 0.000001 by 0.000001, and the relative tolerance 0.000001 times |J|, 0.000001, by 0.000001
{out}:1:3: found (out): token "1.000002" (8 bytes at offset 2)
    x 1.000002
      ^~~~~~~~
{sol}:1:3: expected (sol): token "1.0" (3 bytes at offset 2)
    x 1.0
      ^~~
difference 0.000002, exactly
)",
         "beyond_both_tolerances", {}, {{"text", "1.000002"}}, float_tolerance},
        {"default", "1.000001 1e3 INF", "1 1000 inf", "", "both_ended", {}, {}, {"float_absolute_tolerance", "1e-6"}},
        {"default", "0x10", "16",
         R"(defaultcmp: Wrong answer at pair 1, after 0 matching pairs: the sol token is a decimal number, which the tolerances take as a float, and the out token is no decimal number
{out}:1:1: found (out): token "0x10" (4 bytes at offset 0)
    0x10
    ^~~~
{sol}:1:1: expected (sol): token "16" (2 bytes at offset 0)
    16
    ^~
)",
         "out_not_float", {}, {{"text", "0x10"}}, float_tolerance},
        {"default", "abc", "1.5", "", "out_not_float", {}, {{"text", "abc"}}, {"float_relative_tolerance", "0.5"}},
        // Without a tolerance, a number is a word.
        {"default", "1.0", "1", "", "tokens_differ_ignoring_case", {}, {{"text", "1.0"}}},
    });
}

TEST(ExplaincmpKinds, StreamingRules)
{
    expect_explanations({
        {"text", "x\nab  c\n", "x\nab c \r\n",
         R"(textcmp: Wrong answer at line 2, after 1 matching line: line 2 of the out file and line 2 of the sol file differ from column 4 on, the white space at their ends cut
{out}:2:1: found (out): line "ab  c\x0a" (6 bytes at offset 2)
    ab  c
       ^~
{sol}:2:1: expected (sol): line "ab c \x0d\x0a" (7 bytes at offset 2)
    ab c 
       ^~
both lines begin with the same 3 bytes; from there, out has " c\x0a" and sol has "c \x0d\x0a"
)",
         "lines_differ", {}, {{"read", "value"}, {"line", 2}, {"column", 1}}},
        {"text", "  a\n", "a\n", "", "lines_differ", {}, {{"offset", 0}, {"length", 4}}},
        {"text", "a\n\n  \n", "a", "", "both_ended", {}, {{"read", "end"}}},
        {"text", "a\n\n b\n", "a",
         R"(textcmp: Wrong answer at line 2, after 1 matching line: the out file has a line where the sol file has ended
{out}:2:1: found (out): line "\x0a" (1 byte at offset 2)
    
    ^
{sol}:1:2: expected (sol): end of file (offset 1)
    a
     ^
note: the out file has a line after the sol file's end, the answer's surplus: from there on, the out file has 4 bytes
)",
         "out_value_sol_ended", {"out_surplus"}, {{"read", "value"}, {"line", 2}}},
        {"text", "", "",
         R"(textcmp: Accepted: 0 lines matched, both files ended
{out}:1:1: found (out): end of file (offset 0)
{sol}:1:1: expected (sol): end of file (offset 0)
note: the answer is accepted with no pair of lines compared
)",
         "both_ended", {"nothing_compared"}, {}},
        {"bytes", "ab\nc\0d"s, "ab\nc\0e"s,
         R"(bytecmp: Wrong answer at byte 6, after 5 matching bytes: the files differ at byte offset 5, line 2, column 3
{out}:2:3: found (out): byte "d" (1 byte at offset 5)
    c\x00d
         ^
{sol}:2:3: expected (sol): byte "e" (1 byte at offset 5)
    c\x00e
         ^
)",
         "bytes_differ", {}, {{"offset", 5}}},
        {"bytes", "ab", "ab\n",
         R"(bytecmp: Wrong answer at byte 3, after 2 matching bytes: the out file has ended where the sol file has a byte
{out}:1:3: found (out): end of file (offset 2)
    ab
      ^
{sol}:1:3: expected (sol): byte "\x0a" (1 byte at offset 2)
    ab
      ^
)",
         "out_ended_sol_value", {}, {{"read", "end"}}},
        {"bytes", "\xEF\xBB\xBF" "a", "a",
         R"(bytecmp: Wrong answer at byte 1, after 0 matching bytes: the files differ at byte offset 0, line 1, column 1
{out}:1:1: found (out): byte "\xef" (1 byte at offset 0)
    \xef\xbb\xbfa
    ^~~~
{sol}:1:1: expected (sol): byte "a" (1 byte at offset 0)
    a
    ^
note: the out file begins with the UTF-8 byte order mark (bytes EF BB BF), which the checker reads as three bytes like any others
)",
         "bytes_differ", {"byte_order_mark"}, {}},
        {"mixed6", "Case 1: 3.5", "Case 1: 4.5", "", "beyond_both_tolerances", {}, {{"text", "3.5"}}},
        {"mixed6", "Case 1: 4.5000001", "case 1: 4.5", "", "tokens_differ", {"only_case_differs"}, {{"text", "Case"}}},
        {"mixedcase6", "Case 1: 0x10", "case 1: 16", "", "out_not_float", {}, {{"text", "0x10"}}},
        {"mixed4", "1.00011", "1", "", "beyond_both_tolerances", {}, {}},
    });
}

// The testcase checkers: a pair at a header told by the headers' rule, and
// two values of a block by the block's kind.
TEST(ExplaincmpKinds, CaseBlocks)
{
    expect_explanations({
        {"testcaseint", "Case #1: 3\nCase #3: 7\n", "Case #1: 3\nCase #2: 7\n", "", "case_headers_differ", {}, {}},
        {"testcasetokens", "Case 1: a\n", "Case #1: a\n", "", "case_headers_differ", {}, {}},
        {"testcasetokencmp", "Case #1: a\nCase #2: b c\n", "Case #1: a\nCase #2: b d\n", "", "tokens_differ", {},
         {{"text", "c"}}},
        {"testcaserel6", "Case #1: 4.5\n", "Case #1: 3.5\n", "", "values_differ", {}, {}},
        {"testcaseint", "Case #1: 3\nCase #2: 7\n", "Case #1:\n3\nCase #2:\n7", "", "both_ended", {}, {}},
    });
}

}  // namespace
