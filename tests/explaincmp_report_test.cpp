// explaincmp as people and programs see it: for each kind, a table of file
// pairs with the exact plain text expected and the JSON expected (compared as
// parsed values), "{out}" and "{sol}" standing for the files' paths; and the
// runs that end in trouble.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "report/wording.h"
#include "run_checker.h"
#include "scratch_folder.h"
#include "shipped_tolerances.h"

namespace {

// A row is run twice by expect_explanations, as plain text and as JSON, and both answers must tell
// the same files with the same exit status. The expected strings are written with placeholders,
// which with_paths fills in once the files exist, since the folder's path is not known before. The
// tests whose runs need other arguments, standard input or files that do not open have tables of
// their own and call run_checker directly.
struct explained_case {
    const char* name;
    std::string out_contents;
    std::string sol_contents;
    // The whole of standard output, byte for byte, with the newline after its last line. The rows
    // write it as a raw string, so that quotes, backslashes and the carets under a context line
    // stand just as they are printed. The raw string closes at the start of a line because the
    // output ends with a newline; closing it on the line before would drop that newline and fail
    // the row.
    std::string expected_text;
    // Compared after parsing, so the order of the members and the white space between them are
    // free, while a member too many or too few fails the row. A backslash that the report shows is
    // doubled here, as JSON asks: a byte that the plain text shows as \x01 stands as \\x01 in this
    // string.
    std::string expected_json;
    // 0 where the verdict is Accepted and 1 where it is Wrong answer. One field serves both runs,
    // since asking for JSON must not change the status.
    int expected_status;
};

// Works on its own copy of the text and gives that back, so the row keeps its placeholders for the
// second use. For each placeholder the search begins again at the start until nothing is found,
// which replaces every occurrence: {sol} may stand in sol_path and again inside a note. The paths
// must hold no placeholder themselves and, since they are also put inside JSON strings, no
// character that JSON would want escaped.
std::string with_paths(std::string text, const std::map<std::string, std::string>& paths)
{
    for (const auto& [placeholder, path] : paths)
        for (std::size_t at; (at = text.find(placeholder)) != std::string::npos;)
            text.replace(at, placeholder.size(), path);
    return text;
}

// Serves the row whose line is cut on both sides. Twenty times "1 " is 40 bytes on one line, so
// the 7 after it is pair 21 at 1:41, offset 40. Twenty times "1\r\n" is 60 bytes over twenty
// lines, so the 8 is also pair 21 but at 21:1, offset 60. With times 0 the result is empty.
std::string repeated(const std::string& text, std::size_t times)
{
    std::string all;
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

// Runs every row under one kind, first for the plain text and then for the JSON. The checks are
// EXPECT ones, so a row that fails in one respect still shows the others, and the rows after it
// still run; only output that does not parse as JSON ends the test early, by an exception. Rows
// are not left out here by kind, as expect_notes does, so the expected numbers hold for the
// tolerance that the rows spell out, 1.5e-06 for near.
void expect_explanations(const char* kind, const std::vector<explained_case>& cases)
{
    for (const explained_case& expected : cases) {
        SCOPED_TRACE(expected.name);
        // Made inside the loop so that no row sees the files of another. It must outlive both runs
        // below, as both read the same two files.
        const scratch_folder folder;
        // The keys are the placeholders themselves, so one map both names the files on the command
        // line and fills in the expected strings. A path in the report that differed in any byte
        // from the one given as an argument would fail the row.
        const std::map<std::string, std::string> paths = {
            {"{out}", folder.write_file("out", expected.out_contents).string()},
            {"{sol}", folder.write_file("sol", expected.sol_contents).string()},
        };
        const checker_run text = run_checker(EXPLAINCMP_PATH, {kind, paths.at("{out}"), paths.at("{sol}")});
        // The comparison takes in the whole output, so a note that should not be there fails a row
        // just as a missing one does. That is what makes the rows with few notes useful: "at the
        // limit, not beyond" would fail if beyond_range were told.
        EXPECT_EQ(text.standard_output, with_paths(expected.expected_text, paths));
        EXPECT_EQ(text.exit_status, expected.expected_status);
        // Both verdicts are results and not trouble, so nothing may go to standard error, even for
        // a wrong answer.
        EXPECT_EQ(text.standard_error, "");

        // A run of its own, with the option after the operands. The plain run cannot stand in for
        // it, since each run gives only one of the two forms.
        const checker_run json = run_checker(EXPLAINCMP_PATH, {kind, paths.at("{out}"), paths.at("{sol}"), "--json"});
        // The paths are filled in before the expected string is parsed. Numbers are compared as
        // values, so a share such as 0.333333333379926 must come back as the same double, not
        // merely one close to it; differences and tolerances are strings in the JSON and must
        // agree in every character.
        EXPECT_EQ(nlohmann::json::parse(json.standard_output),
                  nlohmann::json::parse(with_paths(expected.expected_json, paths)));
        EXPECT_EQ(json.exit_status, expected.expected_status);
        EXPECT_EQ(json.standard_error, "");
    }
}

// The rows follow how an integer read ends. "7.0" gives the value 7 and leaves ".0", so it matches
// 7 at pair 1 and fails at pair 2, where the sol file has ended. "1e5" gives 1 and leaves "e5",
// which the report tells as a value inside a longer word. A number beyond 64 bits is held at the
// limit, so 9223372036854775808 matches 9223372036854775807, and the report must say why.
TEST(Explaincmp, IntegersAsExactcmpReadsThem)
{
    // Lines and columns count from 1 and offsets from 0: "1 2 3\n" ends at 2:1, offset 6. pair is
    // matched plus 1. An end of file has a context only in the wrong answers, and only where its
    // line holds text. In "long tokens" 70 zeros and the 4 make the 71 bytes in common.
    // token_start and token_width count characters as shown: the tab becomes the four of \x09,
    // hence 4, and ab, three bytes of four characters each and two escapes of two make 18.
    expect_explanations("exact", {
        {"accepted, both files end", "1 2 3\n", "1\n2\n3\n",
         R"(exactcmp: Accepted: 3 pairs matched, both files ended
{out}:2:1: found (out): end of file (offset 6)
{sol}:4:1: expected (sol): end of file (offset 6)
)",
         R"({"checker": "exactcmp",
"verdict": "Accepted",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 3,
"pair": 4,
"out": {"read": "end", "line": 2, "column": 1, "offset": 6},
"sol": {"read": "end", "line": 4, "column": 1, "offset": 6},
"rule": "both files ended", "rule_code": "both_ended",
"notes": []})", 0},
        {"accepted at common text", "1 2 x 5", "1 2 y 9",
         R"(exactcmp: Accepted: 2 pairs matched, both files met text that is not a value, so the rest of both files was not compared
{out}:1:5: found (out): text that is not a value: "x" (1 byte at offset 4)
    1 2 x 5
        ^
{sol}:1:5: expected (sol): text that is not a value: "y" (1 byte at offset 4)
    1 2 y 9
        ^
note: reading stopped at text that is not a value, leaving 3 bytes of the out file and 3 bytes of the sol file unread from there
note: the rests of both files first differ from their first byte, at {out}:1:5 and {sol}:1:5
)",
         R"({"checker": "exactcmp",
"verdict": "Accepted",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 2,
"pair": 3,
"out": {"read": "text", "line": 1, "column": 5, "offset": 4, "text": "x", "length": 1, "context": {"text": "1 2 x 5", "token_start": 4, "token_width": 1, "cut_before": false, "cut_after": false}},
"sol": {"read": "text", "line": 1, "column": 5, "offset": 4, "text": "y", "length": 1, "context": {"text": "1 2 y 9", "token_start": 4, "token_width": 1, "cut_before": false, "cut_after": false}},
"rule": "both files met text that is not a value, so the rest of both files was not compared", "rule_code": "both_text",
"notes": [{"code": "unread_rest", "text": "reading stopped at text that is not a value, leaving 3 bytes of the out file and 3 bytes of the sol file unread from there"}, {"code": "rests_differ", "text": "the rests of both files first differ from their first byte, at {out}:1:5 and {sol}:1:5"}]})", 0},
        {"values differ", "10 20 30\n", "10 20\n31\n",
         R"(exactcmp: Wrong answer at pair 3, after 2 matching pairs: the values differ
{out}:1:7: found (out): value 30 from "30" (2 bytes at offset 6)
    10 20 30
          ^~
{sol}:2:1: expected (sol): value 31 from "31" (2 bytes at offset 6)
    31
    ^~
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 2,
"pair": 3,
"out": {"read": "value", "line": 1, "column": 7, "offset": 6, "text": "30", "length": 2, "value": "30", "context": {"text": "10 20 30", "token_start": 6, "token_width": 2, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 2, "column": 1, "offset": 6, "text": "31", "length": 2, "value": "31", "context": {"text": "31", "token_start": 0, "token_width": 2, "cut_before": false, "cut_after": false}},
"rule": "the values differ", "rule_code": "values_differ",
"notes": []})", 1},
        {"out has a value where sol ended: the answer's surplus", "1 2 3 4\n", "1 2",
         R"(exactcmp: Wrong answer at pair 3, after 2 matching pairs: the out file has a number where the sol file has ended
{out}:1:5: found (out): value 3 from "3" (1 byte at offset 4)
    1 2 3 4
        ^
{sol}:1:4: expected (sol): end of file (offset 3)
    1 2
       ^
note: the out file has a number after the sol file's end, the answer's surplus: from there on, the out file has 4 bytes
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 2,
"pair": 3,
"out": {"read": "value", "line": 1, "column": 5, "offset": 4, "text": "3", "length": 1, "value": "3", "context": {"text": "1 2 3 4", "token_start": 4, "token_width": 1, "cut_before": false, "cut_after": false}},
"sol": {"read": "end", "line": 1, "column": 4, "offset": 3, "context": {"text": "1 2", "token_start": 3, "token_width": 1, "cut_before": false, "cut_after": false}},
"rule": "the out file has a number where the sol file has ended", "rule_code": "out_value_sol_ended",
"notes": [{"code": "out_surplus", "text": "the out file has a number after the sol file's end, the answer's surplus: from there on, the out file has 4 bytes"}]})", 1},
        {"text against end", "7.0", "7",
         R"(exactcmp: Wrong answer at pair 2, after 1 matching pair: the out file has text that is not a value where the sol file has ended
{out}:1:2: found (out): text that is not a value: ".0" (2 bytes at offset 1)
    7.0
     ^~
{sol}:1:2: expected (sol): end of file (offset 1)
    7
     ^
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 1,
"pair": 2,
"out": {"read": "text", "line": 1, "column": 2, "offset": 1, "text": ".0", "length": 2, "context": {"text": "7.0", "token_start": 1, "token_width": 2, "cut_before": false, "cut_after": false}},
"sol": {"read": "end", "line": 1, "column": 2, "offset": 1, "context": {"text": "7", "token_start": 1, "token_width": 1, "cut_before": false, "cut_after": false}},
"rule": "the out file has text that is not a value where the sol file has ended", "rule_code": "out_text_sol_ended",
"notes": []})", 1},
        {"sol holds text", "5 6\n", "5 six\n",
         R"(exactcmp: Wrong answer at pair 2, after 1 matching pair: the out file has a number where the sol file has text that is not a value
{out}:1:3: found (out): value 6 from "6" (1 byte at offset 2)
    5 6
      ^
{sol}:1:3: expected (sol): text that is not a value: "six" (3 bytes at offset 2)
    5 six
      ^~~
note: the sol file, {sol}, has text that is not a value where the out file has a number: the expected output itself may be at fault
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 1,
"pair": 2,
"out": {"read": "value", "line": 1, "column": 3, "offset": 2, "text": "6", "length": 1, "value": "6", "context": {"text": "5 6", "token_start": 2, "token_width": 1, "cut_before": false, "cut_after": false}},
"sol": {"read": "text", "line": 1, "column": 3, "offset": 2, "text": "six", "length": 3, "context": {"text": "5 six", "token_start": 2, "token_width": 3, "cut_before": false, "cut_after": false}},
"rule": "the out file has a number where the sol file has text that is not a value", "rule_code": "out_value_sol_text",
"notes": [{"code": "sol_has_text", "text": "the sol file, {sol}, has text that is not a value where the out file has a number: the expected output itself may be at fault"}]})", 1},
        {"saturated", "99999999999999999999", "9223372036854775806",
         R"(exactcmp: Wrong answer at pair 1, after 0 matching pairs: the values differ
{out}:1:1: found (out): value 9223372036854775807 from "99999999999999999999" (20 bytes at offset 0)
    99999999999999999999
    ^~~~~~~~~~~~~~~~~~~~
{sol}:1:1: expected (sol): value 9223372036854775806 from "9223372036854775806" (19 bytes at offset 0)
    9223372036854775806
    ^~~~~~~~~~~~~~~~~~~
note: the out value is beyond the 64-bit range: exactcmp holds it as 9223372036854775807, as it does every number beyond that limit
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "99999999999999999999", "length": 20, "value": "9223372036854775807", "context": {"text": "99999999999999999999", "token_start": 0, "token_width": 20, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "9223372036854775806", "length": 19, "value": "9223372036854775806", "context": {"text": "9223372036854775806", "token_start": 0, "token_width": 19, "cut_before": false, "cut_after": false}},
"rule": "the values differ", "rule_code": "values_differ",
"notes": [{"code": "beyond_range", "text": "the out value is beyond the 64-bit range: exactcmp holds it as 9223372036854775807, as it does every number beyond that limit"}]})", 1},
        {"at the limit, not beyond", "00009223372036854775807", "-9223372036854775808",
         R"(exactcmp: Wrong answer at pair 1, after 0 matching pairs: the values differ
{out}:1:1: found (out): value 9223372036854775807 from "00009223372036854775807" (23 bytes at offset 0)
    00009223372036854775807
    ^~~~~~~~~~~~~~~~~~~~~~~
{sol}:1:1: expected (sol): value -9223372036854775808 from "-9223372036854775808" (20 bytes at offset 0)
    -9223372036854775808
    ^~~~~~~~~~~~~~~~~~~~
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "00009223372036854775807", "length": 23, "value": "9223372036854775807", "context": {"text": "00009223372036854775807", "token_start": 0, "token_width": 23, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "-9223372036854775808", "length": 20, "value": "-9223372036854775808", "context": {"text": "-9223372036854775808", "token_start": 0, "token_width": 20, "cut_before": false, "cut_after": false}},
"rule": "the values differ", "rule_code": "values_differ",
"notes": []})", 1},
        {"matched only by saturation", "5 9223372036854775808", "5 9223372036854775807",
         R"(exactcmp: Accepted: 2 pairs matched, both files ended
{out}:1:22: found (out): end of file (offset 21)
{sol}:1:22: expected (sol): end of file (offset 21)
note: pair 2 ({out}:1:3) matched only by saturation: both numbers are held as 9223372036854775807, and at least one of them is beyond the 64-bit range
)",
         R"({"checker": "exactcmp",
"verdict": "Accepted",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 2,
"pair": 3,
"out": {"read": "end", "line": 1, "column": 22, "offset": 21},
"sol": {"read": "end", "line": 1, "column": 22, "offset": 21},
"rule": "both files ended", "rule_code": "both_ended",
"notes": [{"code": "saturated_match", "text": "pair 2 ({out}:1:3) matched only by saturation: both numbers are held as 9223372036854775807, and at least one of them is beyond the 64-bit range"}]})", 0},
        {"lone sign", "- 5", "5",
         R"(exactcmp: Wrong answer at pair 1, after 0 matching pairs: the out file has text that is not a value where the sol file has a number
{out}:1:1: found (out): text that is not a value: "-" (1 byte at offset 0)
    - 5
    ^
{sol}:1:1: expected (sol): value 5 from "5" (1 byte at offset 0)
    5
    ^
note: the out file's read took "-", only the beginning of a number, and so gave no value
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "text", "line": 1, "column": 1, "offset": 0, "text": "-", "length": 1, "context": {"text": "- 5", "token_start": 0, "token_width": 1, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "5", "length": 1, "value": "5", "context": {"text": "5", "token_start": 0, "token_width": 1, "cut_before": false, "cut_after": false}},
"rule": "the out file has text that is not a value where the sol file has a number", "rule_code": "out_text_sol_value",
"notes": [{"code": "number_beginning", "text": "the out file's read took \"-\", only the beginning of a number, and so gave no value"}]})", 1},
        {"a value that is only the start of its word", "1e5 7", "100000 7",
         R"(exactcmp: Wrong answer at pair 1, after 0 matching pairs: the values differ
{out}:1:1: found (out): value 1 from "1" (1 byte at offset 0), in the word "1e5" (3 bytes), which leaves "e5" to the next read
    1e5 7
    ^
{sol}:1:1: expected (sol): value 100000 from "100000" (6 bytes at offset 0)
    100000 7
    ^~~~~~
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "1", "length": 1, "value": "1", "word": {"text": "1e5", "length": 3, "rest": "e5"}, "context": {"text": "1e5 7", "token_start": 0, "token_width": 1, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "100000", "length": 6, "value": "100000", "context": {"text": "100000 7", "token_start": 0, "token_width": 6, "cut_before": false, "cut_after": false}},
"rule": "the values differ", "rule_code": "values_differ",
"notes": []})", 1},
        {"a word longer than the report looks", "1" + std::string(2 << 20, 'x'), "2",
         R"(exactcmp: Wrong answer at pair 1, after 0 matching pairs: the values differ
{out}:1:1: found (out): value 1 from "1" (1 byte at offset 0), in the word "1xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"... (at least 1048577 bytes), which leaves "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"... to the next read
    1xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...
    ^
{sol}:1:1: expected (sol): value 2 from "2" (1 byte at offset 0)
    2
    ^
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "1", "length": 1, "value": "1", "word": {"text": "1xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "length": 1048577, "length_at_least": true, "rest": "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}, "context": {"text": "1xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "token_start": 0, "token_width": 1, "cut_before": false, "cut_after": true}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "2", "length": 1, "value": "2", "context": {"text": "2", "token_start": 0, "token_width": 1, "cut_before": false, "cut_after": false}},
"rule": "the values differ", "rule_code": "values_differ",
"notes": []})", 1},
        {"long tokens", std::string(70, '0') + "42", std::string(70, '0') + "43",
         R"(exactcmp: Wrong answer at pair 1, after 0 matching pairs: the values differ
{out}:1:1: found (out): value 42 from "0000000000000000000000000000000000000000000000000000000000000000"... (72 bytes at offset 0)
    0000000000000000000000000000000000000000000000000000000000000000...
    ^~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
{sol}:1:1: expected (sol): value 43 from "0000000000000000000000000000000000000000000000000000000000000000"... (72 bytes at offset 0)
    0000000000000000000000000000000000000000000000000000000000000000...
    ^~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
both numbers begin with the same 71 bytes; from there, out has "2" and sol has "3"
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "0000000000000000000000000000000000000000000000000000000000000000", "length": 72, "text_after_common_beginning": "2", "value": "42", "context": {"text": "0000000000000000000000000000000000000000000000000000000000000000", "token_start": 0, "token_width": 64, "cut_before": false, "cut_after": true}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "0000000000000000000000000000000000000000000000000000000000000000", "length": 72, "text_after_common_beginning": "3", "value": "43", "context": {"text": "0000000000000000000000000000000000000000000000000000000000000000", "token_start": 0, "token_width": 64, "cut_before": false, "cut_after": true}},
"rule": "the values differ", "rule_code": "values_differ",
"common_beginning": 71,
"notes": []})", 1},
        {"the line around a token, cut on both sides", repeated("1 ", 20) + "7 " + repeated("1 ", 40), repeated("1\r\n", 20) + "8\r\n",
         R"(exactcmp: Wrong answer at pair 21, after 20 matching pairs: the values differ
{out}:1:41: found (out): value 7 from "7" (1 byte at offset 40)
    ...1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 7 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 ...
                                       ^
{sol}:21:1: expected (sol): value 8 from "8" (1 byte at offset 60)
    8
    ^
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 20,
"pair": 21,
"out": {"read": "value", "line": 1, "column": 41, "offset": 40, "text": "7", "length": 1, "value": "7", "context": {"text": "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 7 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 ", "token_start": 32, "token_width": 1, "cut_before": true, "cut_after": true}},
"sol": {"read": "value", "line": 21, "column": 1, "offset": 60, "text": "8", "length": 1, "value": "8", "context": {"text": "8", "token_start": 0, "token_width": 1, "cut_before": false, "cut_after": false}},
"rule": "the values differ", "rule_code": "values_differ",
"notes": []})", 1},
        {"bytes escaped", "\tab\x01""\xc3""\xa9""\\\"", "\n",
         R"(exactcmp: Wrong answer at pair 1, after 0 matching pairs: the out file has text that is not a value where the sol file has ended
{out}:1:2: found (out): text that is not a value: "ab\x01\xc3\xa9\\\"" (7 bytes at offset 1)
    \x09ab\x01\xc3\xa9\\\"
        ^~~~~~~~~~~~~~~~~~
{sol}:2:1: expected (sol): end of file (offset 1)
)",
         R"({"checker": "exactcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "text", "line": 1, "column": 2, "offset": 1, "text": "ab\\x01\\xc3\\xa9\\\\\\\"", "length": 7, "context": {"text": "\\x09ab\\x01\\xc3\\xa9\\\\\\\"", "token_start": 4, "token_width": 18, "cut_before": false, "cut_after": false}},
"sol": {"read": "end", "line": 2, "column": 1, "offset": 1},
"rule": "the out file has text that is not a value where the sol file has ended", "rule_code": "out_text_sol_ended",
"notes": []})", 1},
    });
}

TEST(Explaincmp, RealsAsNearcmpReadsThem)
{
    // From 2^33 on doubles lie 2^-19, or 1.9073486328125e-06, apart, which is more than the
    // tolerance, so two values there are equal or do not match. Thus 10000000000.000001, whose
    // digits are within the tolerance of the sol number, is nearest to the double one whole step
    // up and fails, while 8589934592.0000005 falls back on 8589934592 and matches with difference
    // 0. A byte order mark is 3 bytes but 12 characters once escaped, so with "2.5" the token's
    // width is 15.
    expect_explanations("near", {
        {"accepted, both files end", "1 2.0000005\n3", "1 2 3",
         R"(nearcmp: Accepted: 3 pairs matched, both files ended
{out}:2:2: found (out): end of file (offset 13)
{sol}:1:6: expected (sol): end of file (offset 5)
largest difference 5.00000000069889e-07, at pair 2 ({out}:1:3), 33.3% of the tolerance
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 3,
"pair": 4,
"out": {"read": "end", "line": 2, "column": 2, "offset": 13},
"sol": {"read": "end", "line": 1, "column": 6, "offset": 5},
"rule": "both files ended", "rule_code": "both_ended",
"largest_difference": {"difference": "5.00000000069889e-07", "share_of_tolerance": 0.333333333379926, "pair": 2, "line": 1, "column": 3},
"notes": []})", 0},
        {"accepted at common text", "0.5 x", "0.5 y",
         R"(nearcmp: Accepted: 1 pair matched, both files met text that is not a value, so the rest of both files was not compared
{out}:1:5: found (out): text that is not a value: "x" (1 byte at offset 4)
    0.5 x
        ^
{sol}:1:5: expected (sol): text that is not a value: "y" (1 byte at offset 4)
    0.5 y
        ^
largest difference 0, at pair 1 ({out}:1:1), 0% of the tolerance
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 1,
"pair": 2,
"out": {"read": "text", "line": 1, "column": 5, "offset": 4, "text": "x", "length": 1, "context": {"text": "0.5 x", "token_start": 4, "token_width": 1, "cut_before": false, "cut_after": false}},
"sol": {"read": "text", "line": 1, "column": 5, "offset": 4, "text": "y", "length": 1, "context": {"text": "0.5 y", "token_start": 4, "token_width": 1, "cut_before": false, "cut_after": false}},
"rule": "both files met text that is not a value, so the rest of both files was not compared", "rule_code": "both_text",
"largest_difference": {"difference": "0", "share_of_tolerance": 0.0, "pair": 1, "line": 1, "column": 1},
"notes": []})", 0},
        {"accepted with nothing compared, text left unread", "Case #1: 3.5\n", "Case #1: 4.5\n",
         R"(nearcmp: Accepted: 0 pairs matched, both files met text that is not a value, so the rest of both files was not compared
{out}:1:1: found (out): text that is not a value: "Case" (4 bytes at offset 0)
    Case #1: 3.5
    ^~~~
{sol}:1:1: expected (sol): text that is not a value: "Case" (4 bytes at offset 0)
    Case #1: 4.5
    ^~~~
note: the answer is accepted with no pair of numbers compared
note: reading stopped at text that is not a value, leaving 13 bytes of the out file and 13 bytes of the sol file unread from there
note: the rests of both files first differ after 9 bytes alike, at {out}:1:10 and {sol}:1:10
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "text", "line": 1, "column": 1, "offset": 0, "text": "Case", "length": 4, "context": {"text": "Case #1: 3.5", "token_start": 0, "token_width": 4, "cut_before": false, "cut_after": false}},
"sol": {"read": "text", "line": 1, "column": 1, "offset": 0, "text": "Case", "length": 4, "context": {"text": "Case #1: 4.5", "token_start": 0, "token_width": 4, "cut_before": false, "cut_after": false}},
"rule": "both files met text that is not a value, so the rest of both files was not compared", "rule_code": "both_text",
"notes": [{"code": "nothing_compared", "text": "the answer is accepted with no pair of numbers compared"}, {"code": "unread_rest", "text": "reading stopped at text that is not a value, leaving 13 bytes of the out file and 13 bytes of the sol file unread from there"}, {"code": "rests_differ", "text": "the rests of both files first differ after 9 bytes alike, at {out}:1:10 and {sol}:1:10"}]})", 0},
        {"byte order marks", "\xef""\xbb""\xbf""2.5\n", "\xef""\xbb""\xbf""9.5\n",
         R"(nearcmp: Accepted: 0 pairs matched, both files met text that is not a value, so the rest of both files was not compared
{out}:1:1: found (out): text that is not a value: "\xef\xbb\xbf2.5" (6 bytes at offset 0)
    \xef\xbb\xbf2.5
    ^~~~~~~~~~~~~~~
{sol}:1:1: expected (sol): text that is not a value: "\xef\xbb\xbf9.5" (6 bytes at offset 0)
    \xef\xbb\xbf9.5
    ^~~~~~~~~~~~~~~
note: the out file begins with the UTF-8 byte order mark (bytes EF BB BF), which the checker reads as text that is not a value
note: the sol file begins with the UTF-8 byte order mark (bytes EF BB BF), which the checker reads as text that is not a value
note: the answer is accepted with no pair of numbers compared
note: reading stopped at text that is not a value, leaving 7 bytes of the out file and 7 bytes of the sol file unread from there
note: the rests of both files first differ after 3 bytes alike, at {out}:1:4 and {sol}:1:4
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "text", "line": 1, "column": 1, "offset": 0, "text": "\\xef\\xbb\\xbf2.5", "length": 6, "context": {"text": "\\xef\\xbb\\xbf2.5", "token_start": 0, "token_width": 15, "cut_before": false, "cut_after": false}},
"sol": {"read": "text", "line": 1, "column": 1, "offset": 0, "text": "\\xef\\xbb\\xbf9.5", "length": 6, "context": {"text": "\\xef\\xbb\\xbf9.5", "token_start": 0, "token_width": 15, "cut_before": false, "cut_after": false}},
"rule": "both files met text that is not a value, so the rest of both files was not compared", "rule_code": "both_text",
"notes": [{"code": "byte_order_mark", "text": "the out file begins with the UTF-8 byte order mark (bytes EF BB BF), which the checker reads as text that is not a value"}, {"code": "byte_order_mark", "text": "the sol file begins with the UTF-8 byte order mark (bytes EF BB BF), which the checker reads as text that is not a value"}, {"code": "nothing_compared", "text": "the answer is accepted with no pair of numbers compared"}, {"code": "unread_rest", "text": "reading stopped at text that is not a value, leaving 7 bytes of the out file and 7 bytes of the sol file unread from there"}, {"code": "rests_differ", "text": "the rests of both files first differ after 3 bytes alike, at {out}:1:4 and {sol}:1:4"}]})", 0},
        {"both empty", "", "",
         R"(nearcmp: Accepted: 0 pairs matched, both files ended
{out}:1:1: found (out): end of file (offset 0)
{sol}:1:1: expected (sol): end of file (offset 0)
note: the answer is accepted with no pair of numbers compared
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "end", "line": 1, "column": 1, "offset": 0},
"sol": {"read": "end", "line": 1, "column": 1, "offset": 0},
"rule": "both files ended", "rule_code": "both_ended",
"notes": [{"code": "nothing_compared", "text": "the answer is accepted with no pair of numbers compared"}]})", 0},
        {"difference beyond the tolerance", "100", "100.000002",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs: the difference 1.9999999949504854e-06 exceeds the tolerance 1.5e-06 by 4.999999949504854e-07
{out}:1:1: found (out): value 100 from "100" (3 bytes at offset 0)
    100
    ^~~
{sol}:1:1: expected (sol): value 100.000002 from "100.000002" (10 bytes at offset 0)
    100.000002
    ^~~~~~~~~~
relative difference 1.9999999549504866e-08 (for information only: the rule is absolute)
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "100", "length": 3, "value": "100", "context": {"text": "100", "token_start": 0, "token_width": 3, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "100.000002", "length": 10, "value": "100.000002", "context": {"text": "100.000002", "token_start": 0, "token_width": 10, "cut_before": false, "cut_after": false}},
"rule": "the difference 1.9999999949504854e-06 exceeds the tolerance 1.5e-06 by 4.999999949504854e-07", "rule_code": "beyond_tolerance",
"difference": "1.9999999949504854e-06",
"tolerance": "1.5e-06",
"exceeded_by": "4.999999949504854e-07",
"relative_difference": "1.9999999549504866e-08",
"notes": []})", 1},
        {"difference of exactly the tolerance", "0.0000015", "0",
         R"(nearcmp: Accepted: 1 pair matched, both files ended
{out}:1:10: found (out): end of file (offset 9)
{sol}:1:2: expected (sol): end of file (offset 1)
largest difference 1.5e-06, at pair 1 ({out}:1:1), 100% of the tolerance
note: the largest difference, at pair 1, lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 1,
"pair": 2,
"out": {"read": "end", "line": 1, "column": 10, "offset": 9},
"sol": {"read": "end", "line": 1, "column": 2, "offset": 1},
"rule": "both files ended", "rule_code": "both_ended",
"largest_difference": {"difference": "1.5e-06", "share_of_tolerance": 1.0, "pair": 1, "line": 1, "column": 1},
"notes": [{"code": "largest_near_tolerance", "text": "the largest difference, at pair 1, lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values"}]})", 0},
        {"NaN", "nan", "7",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs: a NaN matches only a NaN
{out}:1:1: found (out): value nan from "nan" (3 bytes at offset 0)
    nan
    ^~~
{sol}:1:1: expected (sol): value 7 from "7" (1 byte at offset 0)
    7
    ^
note: the out value is a NaN, which matches only a NaN
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "nan", "length": 3, "value": "nan", "context": {"text": "nan", "token_start": 0, "token_width": 3, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "7", "length": 1, "value": "7", "context": {"text": "7", "token_start": 0, "token_width": 1, "cut_before": false, "cut_after": false}},
"rule": "a NaN matches only a NaN", "rule_code": "nan_unmatched",
"difference": "nan",
"tolerance": "1.5e-06",
"notes": [{"code": "nan_value", "text": "the out value is a NaN, which matches only a NaN"}]})", 1},
        {"NaN in the sol file", "1 3", "1 nan",
         R"(nearcmp: Wrong answer at pair 2, after 1 matching pair: a NaN matches only a NaN
{out}:1:3: found (out): value 3 from "3" (1 byte at offset 2)
    1 3
      ^
{sol}:1:3: expected (sol): value nan from "nan" (3 bytes at offset 2)
    1 nan
      ^~~
largest difference 0, at pair 1 ({out}:1:1), 0% of the tolerance
note: the sol value is a NaN, which matches only a NaN
note: the sol file, {sol}, holds a NaN at pair 2: the expected output itself may be at fault
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 1,
"pair": 2,
"out": {"read": "value", "line": 1, "column": 3, "offset": 2, "text": "3", "length": 1, "value": "3", "context": {"text": "1 3", "token_start": 2, "token_width": 1, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 1, "column": 3, "offset": 2, "text": "nan", "length": 3, "value": "nan", "context": {"text": "1 nan", "token_start": 2, "token_width": 3, "cut_before": false, "cut_after": false}},
"rule": "a NaN matches only a NaN", "rule_code": "nan_unmatched",
"difference": "nan",
"tolerance": "1.5e-06",
"largest_difference": {"difference": "0", "share_of_tolerance": 0.0, "pair": 1, "line": 1, "column": 1},
"notes": [{"code": "nan_value", "text": "the sol value is a NaN, which matches only a NaN"}, {"code": "sol_has_nan", "text": "the sol file, {sol}, holds a NaN at pair 2: the expected output itself may be at fault"}]})", 1},
        {"matched as two NaNs, then a difference", "nan 1", "nan 1.000001",
         R"(nearcmp: Accepted: 2 pairs matched, both files ended
{out}:1:6: found (out): end of file (offset 5)
{sol}:1:13: expected (sol): end of file (offset 12)
largest difference 9.999999999177334e-07, at pair 2 ({out}:1:5), 66.7% of the tolerance
note: pair 1 ({out}:1:1) matched only because both values are NaN
note: the sol file, {sol}, holds a NaN at pair 1: the expected output itself may be at fault
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 2,
"pair": 3,
"out": {"read": "end", "line": 1, "column": 6, "offset": 5},
"sol": {"read": "end", "line": 1, "column": 13, "offset": 12},
"rule": "both files ended", "rule_code": "both_ended",
"largest_difference": {"difference": "9.999999999177334e-07", "share_of_tolerance": 0.6666666666118223, "pair": 2, "line": 1, "column": 5},
"notes": [{"code": "matched_as_nan", "text": "pair 1 ({out}:1:1) matched only because both values are NaN"}, {"code": "sol_has_nan", "text": "the sol file, {sol}, holds a NaN at pair 1: the expected output itself may be at fault"}]})", 0},
        {"matched as the same infinity, and nothing else", "1e999", "inf",
         R"(nearcmp: Accepted: 1 pair matched, both files ended
{out}:1:6: found (out): end of file (offset 5)
{sol}:1:4: expected (sol): end of file (offset 3)
largest difference nan, at pair 1 ({out}:1:1): no pair that matched has a difference that is a number
note: pair 1 ({out}:1:1) matched only because both values are the same infinity, inf
note: the sol file, {sol}, holds an infinity at pair 1: the expected output itself may be at fault
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 1,
"pair": 2,
"out": {"read": "end", "line": 1, "column": 6, "offset": 5},
"sol": {"read": "end", "line": 1, "column": 4, "offset": 3},
"rule": "both files ended", "rule_code": "both_ended",
"largest_difference": {"difference": "nan", "share_of_tolerance": null, "pair": 1, "line": 1, "column": 1},
"notes": [{"code": "matched_as_infinity", "text": "pair 1 ({out}:1:1) matched only because both values are the same infinity, inf"}, {"code": "sol_has_infinity", "text": "the sol file, {sol}, holds an infinity at pair 1: the expected output itself may be at fault"}]})", 0},
        {"infinities", "inf", "-inf",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs: an infinity matches only the infinity of the same sign
{out}:1:1: found (out): value inf from "inf" (3 bytes at offset 0)
    inf
    ^~~
{sol}:1:1: expected (sol): value -inf from "-inf" (4 bytes at offset 0)
    -inf
    ^~~~
note: the out value is an infinity, which matches only the infinity of the same sign
note: the sol value is an infinity, which matches only the infinity of the same sign
note: the sol file, {sol}, holds an infinity at pair 1: the expected output itself may be at fault
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "inf", "length": 3, "value": "inf", "context": {"text": "inf", "token_start": 0, "token_width": 3, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "-inf", "length": 4, "value": "-inf", "context": {"text": "-inf", "token_start": 0, "token_width": 4, "cut_before": false, "cut_after": false}},
"rule": "an infinity matches only the infinity of the same sign", "rule_code": "infinity_unmatched",
"difference": "inf",
"tolerance": "1.5e-06",
"exceeded_by": "inf",
"notes": [{"code": "infinite_value", "text": "the out value is an infinity, which matches only the infinity of the same sign"}, {"code": "infinite_value", "text": "the sol value is an infinity, which matches only the infinity of the same sign"}, {"code": "sol_has_infinity", "text": "the sol file, {sol}, holds an infinity at pair 1: the expected output itself may be at fault"}]})", 1},
        {"hexadecimal", "0x1.8p1", "3.5",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs: the difference 0.5 exceeds the tolerance 1.5e-06 by 0.4999985
{out}:1:1: found (out): value 3 from "0x1.8p1" (7 bytes at offset 0)
    0x1.8p1
    ^~~~~~~
{sol}:1:1: expected (sol): value 3.5 from "3.5" (3 bytes at offset 0)
    3.5
    ^~~
relative difference 0.14285714285714285 (for information only: the rule is absolute)
note: the out value is written in hexadecimal floating form
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "0x1.8p1", "length": 7, "value": "3", "context": {"text": "0x1.8p1", "token_start": 0, "token_width": 7, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "3.5", "length": 3, "value": "3.5", "context": {"text": "3.5", "token_start": 0, "token_width": 3, "cut_before": false, "cut_after": false}},
"rule": "the difference 0.5 exceeds the tolerance 1.5e-06 by 0.4999985", "rule_code": "beyond_tolerance",
"difference": "0.5",
"tolerance": "1.5e-06",
"exceeded_by": "0.4999985",
"relative_difference": "0.14285714285714285",
"notes": [{"code": "hexadecimal_value", "text": "the out value is written in hexadecimal floating form"}]})", 1},
        {"beginning of a number", "1e 5", "1 5",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs: the out file has text that is not a value where the sol file has a number
{out}:1:1: found (out): text that is not a value: "1e" (2 bytes at offset 0)
    1e 5
    ^~
{sol}:1:1: expected (sol): value 1 from "1" (1 byte at offset 0)
    1 5
    ^
note: the out file's read took "1e", only the beginning of a number, and so gave no value
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "text", "line": 1, "column": 1, "offset": 0, "text": "1e", "length": 2, "context": {"text": "1e 5", "token_start": 0, "token_width": 2, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "1", "length": 1, "value": "1", "context": {"text": "1 5", "token_start": 0, "token_width": 1, "cut_before": false, "cut_after": false}},
"rule": "the out file has text that is not a value where the sol file has a number", "rule_code": "out_text_sol_value",
"notes": [{"code": "number_beginning", "text": "the out file's read took \"1e\", only the beginning of a number, and so gave no value"}]})", 1},
        {"sol with a decimal comma", "2.25", "2,25",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs: the difference 0.25 exceeds the tolerance 1.5e-06 by 0.2499985
{out}:1:1: found (out): value 2.25 from "2.25" (4 bytes at offset 0)
    2.25
    ^~~~
{sol}:1:1: expected (sol): value 2 from "2" (1 byte at offset 0), in the word "2,25" (4 bytes), which leaves ",25" to the next read
    2,25
    ^
relative difference 0.1111111111111111 (for information only: the rule is absolute)
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "2.25", "length": 4, "value": "2.25", "context": {"text": "2.25", "token_start": 0, "token_width": 4, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "2", "length": 1, "value": "2", "word": {"text": "2,25", "length": 4, "rest": ",25"}, "context": {"text": "2,25", "token_start": 0, "token_width": 1, "cut_before": false, "cut_after": false}},
"rule": "the difference 0.25 exceeds the tolerance 1.5e-06 by 0.2499985", "rule_code": "beyond_tolerance",
"difference": "0.25",
"tolerance": "1.5e-06",
"exceeded_by": "0.2499985",
"relative_difference": "0.1111111111111111",
"notes": []})", 1},
        {"2^33", "8589934592.000002", "8589934592",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs: the difference 1.9073486328125e-06 exceeds the tolerance 1.5e-06 by 4.0734863281249996e-07
{out}:1:1: found (out): value 8589934592.000002 from "8589934592.000002" (17 bytes at offset 0)
    8589934592.000002
    ^~~~~~~~~~~~~~~~~
{sol}:1:1: expected (sol): value 8589934592 from "8589934592" (10 bytes at offset 0)
    8589934592
    ^~~~~~~~~~
relative difference 2.2204460492503126e-16 (for information only: the rule is absolute)
note: a value's magnitude is 2^33 or more, where one step between doubles exceeds the tolerance: matching is in effect exact
note: the difference lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "8589934592.000002", "length": 17, "value": "8589934592.000002", "context": {"text": "8589934592.000002", "token_start": 0, "token_width": 17, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "8589934592", "length": 10, "value": "8589934592", "context": {"text": "8589934592", "token_start": 0, "token_width": 10, "cut_before": false, "cut_after": false}},
"rule": "the difference 1.9073486328125e-06 exceeds the tolerance 1.5e-06 by 4.0734863281249996e-07", "rule_code": "beyond_tolerance",
"difference": "1.9073486328125e-06",
"tolerance": "1.5e-06",
"exceeded_by": "4.0734863281249996e-07",
"relative_difference": "2.2204460492503126e-16",
"notes": [{"code": "exact_matching", "text": "a value's magnitude is 2^33 or more, where one step between doubles exceeds the tolerance: matching is in effect exact"}, {"code": "difference_near_tolerance", "text": "the difference lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values"}]})", 1},
        {"printed decimals within the tolerance, their doubles beyond it", "10000000000.000001", "10000000000.000000",
         R"(nearcmp: Wrong answer at pair 1, after 0 matching pairs: the difference 1.9073486328125e-06 exceeds the tolerance 1.5e-06 by 4.0734863281249996e-07
{out}:1:1: found (out): value 10000000000.000002 from "10000000000.000001" (18 bytes at offset 0)
    10000000000.000001
    ^~~~~~~~~~~~~~~~~~
{sol}:1:1: expected (sol): value 1e+10 from "10000000000.000000" (18 bytes at offset 0)
    10000000000.000000
    ^~~~~~~~~~~~~~~~~~
relative difference 1.9073486328124996e-16 (for information only: the rule is absolute)
note: a value's magnitude is 2^33 or more, where one step between doubles exceeds the tolerance: matching is in effect exact
note: the difference lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values
note: the printed decimal numbers differ by 0.000001, no more than the tolerance, but their nearest doubles differ by 1.9073486328125e-06, more than the tolerance: the checker compares the doubles
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 0,
"pair": 1,
"out": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "10000000000.000001", "length": 18, "value": "10000000000.000002", "context": {"text": "10000000000.000001", "token_start": 0, "token_width": 18, "cut_before": false, "cut_after": false}},
"sol": {"read": "value", "line": 1, "column": 1, "offset": 0, "text": "10000000000.000000", "length": 18, "value": "1e+10", "context": {"text": "10000000000.000000", "token_start": 0, "token_width": 18, "cut_before": false, "cut_after": false}},
"rule": "the difference 1.9073486328125e-06 exceeds the tolerance 1.5e-06 by 4.0734863281249996e-07", "rule_code": "beyond_tolerance",
"difference": "1.9073486328125e-06",
"tolerance": "1.5e-06",
"exceeded_by": "4.0734863281249996e-07",
"relative_difference": "1.9073486328124996e-16",
"notes": [{"code": "exact_matching", "text": "a value's magnitude is 2^33 or more, where one step between doubles exceeds the tolerance: matching is in effect exact"}, {"code": "difference_near_tolerance", "text": "the difference lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values"}, {"code": "printed_within_tolerance", "text": "the printed decimal numbers differ by 0.000001, no more than the tolerance, but their nearest doubles differ by 1.9073486328125e-06, more than the tolerance: the checker compares the doubles"}]})", 1},
        {"printed decimals beyond the tolerance, their doubles within it", "1 0.0000015000000000000001\n", "1 0\n",
         R"(nearcmp: Accepted: 2 pairs matched, both files ended
{out}:2:1: found (out): end of file (offset 27)
{sol}:2:1: expected (sol): end of file (offset 4)
largest difference 1.5e-06, at pair 2 ({out}:1:3), 100% of the tolerance
note: the largest difference, at pair 2, lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values
note: at pair 2, the printed decimal numbers differ by 0.0000015000000000000001, more than the tolerance, but their nearest doubles differ by 1.5e-06, no more than the tolerance: the checker compares the doubles
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 2,
"pair": 3,
"out": {"read": "end", "line": 2, "column": 1, "offset": 27},
"sol": {"read": "end", "line": 2, "column": 1, "offset": 4},
"rule": "both files ended", "rule_code": "both_ended",
"largest_difference": {"difference": "1.5e-06", "share_of_tolerance": 1.0, "pair": 2, "line": 1, "column": 3},
"notes": [{"code": "largest_near_tolerance", "text": "the largest difference, at pair 2, lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values"}, {"code": "printed_beyond_tolerance", "text": "at pair 2, the printed decimal numbers differ by 0.0000015000000000000001, more than the tolerance, but their nearest doubles differ by 1.5e-06, no more than the tolerance: the checker compares the doubles"}]})", 0},
        {"2^33 at the largest difference", "8589934592 0\n", "8589934592.0000005 0\n",
         R"(nearcmp: Accepted: 2 pairs matched, both files ended
{out}:2:1: found (out): end of file (offset 13)
{sol}:2:1: expected (sol): end of file (offset 21)
largest difference 0, at pair 1 ({out}:1:1), 0% of the tolerance
note: a value's magnitude is 2^33 or more, where one step between doubles exceeds the tolerance: matching is in effect exact
note: the largest difference, at pair 1, lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values
)",
         R"({"checker": "nearcmp",
"verdict": "Accepted",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 2,
"pair": 3,
"out": {"read": "end", "line": 2, "column": 1, "offset": 13},
"sol": {"read": "end", "line": 2, "column": 1, "offset": 21},
"rule": "both files ended", "rule_code": "both_ended",
"largest_difference": {"difference": "0", "share_of_tolerance": 0.0, "pair": 1, "line": 1, "column": 1},
"notes": [{"code": "exact_matching", "text": "a value's magnitude is 2^33 or more, where one step between doubles exceeds the tolerance: matching is in effect exact"}, {"code": "largest_near_tolerance", "text": "the largest difference, at pair 1, lies within one step between doubles of the tolerance: the verdict hangs on the last bit of the values"}]})", 0},
        {"sol ends first", "1 2", "1",
         R"(nearcmp: Wrong answer at pair 2, after 1 matching pair: the out file has a number where the sol file has ended
{out}:1:3: found (out): value 2 from "2" (1 byte at offset 2)
    1 2
      ^
{sol}:1:2: expected (sol): end of file (offset 1)
    1
     ^
largest difference 0, at pair 1 ({out}:1:1), 0% of the tolerance
note: the out file has a number after the sol file's end, the answer's surplus: from there on, the out file has 1 byte
)",
         R"({"checker": "nearcmp",
"verdict": "Wrong answer",
"out_path": "{out}", "sol_path": "{sol}",
"matched": 1,
"pair": 2,
"out": {"read": "value", "line": 1, "column": 3, "offset": 2, "text": "2", "length": 1, "value": "2", "context": {"text": "1 2", "token_start": 2, "token_width": 1, "cut_before": false, "cut_after": false}},
"sol": {"read": "end", "line": 1, "column": 2, "offset": 1, "context": {"text": "1", "token_start": 1, "token_width": 1, "cut_before": false, "cut_after": false}},
"rule": "the out file has a number where the sol file has ended", "rule_code": "out_value_sol_ended",
"largest_difference": {"difference": "0", "share_of_tolerance": 0.0, "pair": 1, "line": 1, "column": 1},
"notes": [{"code": "out_surplus", "text": "the out file has a number after the sol file's end, the answer's surplus: from there on, the out file has 1 byte"}]})", 1},
    });
}

// A matched pair at a 64-bit limit is told of whichever reader read it: at
// the end of the input, or with enough bytes after it for the in-buffer
// reader, which keeps its text and works out no value for a pair whose text
// shows it lies inside the range.
TEST(Explaincmp, SaturatedMatchIsToldWhereverTheNumbersLie)
{
    // One pair of integers that match, in range or by saturation, and whether the note on
    // saturation must be there. Each row is tried in two places in the file, so told must hold for
    // both.
    struct saturation_case {
        const char* out;
        const char* sol;
        bool told;
    };
    // The limits are 9223372036854775807 and -9223372036854775808. A row is told when at least one
    // of its numbers lies beyond them, even if both are written alike, as with nineteen nines. The
    // untold rows come close without crossing: one less than the limit, a number of the same 19
    // digits that is smaller, with and without a plus sign, and one of 18 digits, which can never
    // reach it.
    const saturation_case cases[] = {
        {"9223372036854775808", "9223372036854775807", true},
        {"+9223372036854775808", "9223372036854775807", true},
        {"9999999999999999999", "9999999999999999999", true},
        {"-9223372036854775809", "-9223372036854775808", true},
        {"9223372036854775806", "9223372036854775806", false},
        {"8999999999999999999", "+8999999999999999999", false},
        {"-999999999999999999", "-999999999999999999", false},
    };
    const std::string note = "matched only by saturation";
    for (const saturation_case& expected : cases) {
        // An empty string leaves the number as the last bytes of the file; the other puts a run of
        // spaces after it, so that the number does not lie at the end. White space adds no pair,
        // which is why both forms must give the same verdict and the same note.
        for (const std::string after : {"", "                                        \n"}) {
            SCOPED_TRACE(std::string(expected.out) + " and " + expected.sol + (after.empty() ? "" : " in the buffer"));
            const scratch_folder folder;
            // The 5 in front makes the tested numbers pair 2, so that they are met after a pair
            // that matched plainly. The folder lives until the end of the loop's body, after the
            // run has read both files.
            const checker_run run = run_checker(
                EXPLAINCMP_PATH, {"exact", folder.write_file("out", std::string("5 ") + expected.out + after).string(),
                                  folder.write_file("sol", std::string("5 ") + expected.sol + after).string()});
            // Every row is accepted, told or not: the note explains a match and never changes the
            // verdict.
            EXPECT_EQ(run.exit_status, 0);
            // Compares two truths, so the row fails both when the note is missing and when it is
            // there without need. The output is shown on failure, since the comparison alone would
            // say only true or false.
            EXPECT_EQ(run.standard_output.find(note) != std::string::npos, expected.told) << run.standard_output;
        }
    }
}

// A file that does not open is named on standard error with the reason, and
// the verdict that the checker would give still goes to standard output.
TEST(Explaincmp, FilesThatDoNotOpen)
{
    // One folder serves every run of this test, because nothing here is changed between them:
    // present is written once, and missing is only a path inside the folder that no step creates.
    const scratch_folder folder;
    const std::string present = folder.write_file("present", "1").string();
    const std::string missing = (folder.path() / "missing").string();
    // The reason is the system's own text for a file that does not exist. The line is kept whole
    // with its newline, so that two of them in a row make the expected error when both files are
    // missing.
    const std::string missing_error = "explaincmp: " + missing + ": No such file or directory\n";
    // The output is the verdict alone, without places or notes, since no pair was read. When both
    // files are missing the verdict names the out file, but both are told on standard error, one
    // line each; with the same path given twice the two lines are equal.
    const struct {
        std::vector<std::string> arguments;
        std::string expected_output;
        std::string expected_error;
    } cases[] = {
        {{"exact", missing, present}, "exactcmp: Cannot open out file\n", missing_error},
        {{"near", present, missing}, "nearcmp: Cannot open sol file\n", missing_error},
        {{"near", missing, missing}, "nearcmp: Cannot open out file\n", missing_error + missing_error},
    };
    for (const auto& [arguments, expected_output, expected_error] : cases) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1] + " " + arguments[2]);
        const checker_run run = run_checker(EXPLAINCMP_PATH, arguments);
        EXPECT_EQ(run.standard_output, expected_output);
        EXPECT_EQ(run.standard_error, expected_error);
        // 2 stands apart from 0 and 1, so that a caller can tell a run that reached no verdict on
        // the numbers from an accepted or a wrong answer.
        EXPECT_EQ(run.exit_status, 2);
    }
    // A path's bytes are shown escaped, there as everywhere.
    const std::string odd = (folder.path() / "odd\x01name").string();
    // The name holds the single byte 0x01, and the message must hold the four characters \x01 in
    // its place. In the C++ string the escape ends before the n of name, because n is not a
    // hexadecimal digit. The out file opens, so the sol file's line is the only one on standard
    // error.
    const checker_run escaped = run_checker(EXPLAINCMP_PATH, {"exact", present, odd});
    EXPECT_EQ(escaped.standard_error, "explaincmp: " + folder.path().string() + "/odd\\x01name: No such file or directory\n");

    // Asks for the JSON of the same trouble. Here the reason is told twice, in the error member
    // for programs and on standard error for people.
    const checker_run json = run_checker(EXPLAINCMP_PATH, {"exact", present, missing, "--json"});
    // The whole object is compared, so it may hold no matched, pair or notes where no comparison
    // took place. Its error has the path and the reason but not the program's name, which only the
    // line on standard error begins with. The outer parentheses keep the commas in the braces from
    // being taken for more arguments of the macro.
    EXPECT_EQ(nlohmann::json::parse(json.standard_output),
              (nlohmann::json{{"checker", "exactcmp"}, {"verdict", "Cannot open sol file"}, {"out_path", present},
                              {"sol_path", missing}, {"error", missing + ": No such file or directory"}}));
    EXPECT_EQ(json.standard_error, missing_error);
    EXPECT_EQ(json.exit_status, 2);
}

// Options in any position, as GNU tools take them: "--" ends them, and of
// --help, --version and an option it does not take the first one counts.
TEST(Explaincmp, CommandLinesItTakes)
{
    // The file is both out and sol in most of these runs, so they are accepted whatever the order
    // of the arguments; what the rows vary is only where options stand.
    const scratch_folder folder;
    const std::string file = folder.write_file("file", "1").string();
    // The file is one byte without a newline, so both ends stand at 1:2, offset 1. The two lines
    // carry the same path and are told apart by found (out) and expected (sol).
    const std::string accepted = "exactcmp: Accepted: 1 pair matched, both files ended\n" + file +
                                 ":1:2: found (out): end of file (offset 1)\n" + file +
                                 ":1:2: expected (sol): end of file (offset 1)\n";
    // Only the first line of the help is held, so that the text below it may change without
    // touching this test.
    const std::string help_start = "usage: explaincmp [OPTION]... KIND OUT_FILE SOL_FILE [FLAG]...\n";
    // EXPLAINCMP_VERSION is a string literal given by the build, which the compiler joins to its
    // neighbours. The expected version thus follows the build and need not be changed here.
    const std::string version = "explaincmp " EXPLAINCMP_VERSION "\n";
    // The rows with several options show that the first that answers by itself wins: with --help
    // before --bogus the unknown option is not even told, and --version in the middle of the
    // operands wins over the comparison and over --json. Giving --json twice is the same as giving
    // it once. In two rows "--" stands before or among operands and must vanish without being
    // taken for one.
    const struct {
        std::vector<std::string> arguments;
        std::string expected_start;  // of standard output; "{" for a JSON report
    } cases[] = {
        {{"exact", file, file}, accepted},
        {{"--json", "exact", file, file}, "{"},
        {{"exact", "--json", file, file}, "{"},
        {{"exact", file, file, "--json", "--json"}, "{"},
        {{"--", "exact", file, file}, accepted},
        {{"exact", file, "--", file}, accepted},
        {{"exact", "--help"}, help_start},
        {{"--help", "--bogus", "--version"}, help_start},
        {{"--version", "--help"}, version},
        {{"near", file, "--version", file, "--json"}, version},
    };
    // Every row here ends well. The command lines that are refused are in
    // CommandLinesItDoesNotTake, which expects status 2 and a message.
    for (const auto& [arguments, expected_start] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const checker_run run = run_checker(EXPLAINCMP_PATH, arguments);
        // Compares only as many bytes as are expected. If the output is shorter, substr gives what
        // there is, and the comparison fails without going out of range.
        EXPECT_EQ(run.standard_output.substr(0, expected_start.size()), expected_start);
        // A brace says only that the output looks like JSON, so it is also parsed and its rule
        // read. The version is compared once more as a whole, because a beginning alone would let
        // further text after it pass.
        if (expected_start == "{") {
            EXPECT_EQ(nlohmann::json::parse(run.standard_output)["rule_code"], "both_ended");
        } else if (expected_start == version) {
            EXPECT_EQ(run.standard_output, version);
        }
        EXPECT_EQ(run.standard_error, "");
        EXPECT_EQ(run.exit_status, 0);
    }

    // After "--", a file may be named "--json", and "-" is standard input.
    const checker_run named = run_checker(
        "/bin/sh", {"-c", "cd \"$1\" && echo 1 > --json && echo 1 | exec \"$0\" exact -- --json -", EXPLAINCMP_PATH,
                    folder.path().string()});
    // Only the first line is compared here, as the later ones hold places. A plain-text first line
    // also shows that --json was taken as a name: as an option it would have brought out JSON.
    EXPECT_EQ(named.standard_output.substr(0, named.standard_output.find('\n')),
              "exactcmp: Accepted: 1 pair matched, both files ended");
    // echo adds a newline, so the out file is "1\n" and ends at 2:1, unlike the file without a
    // newline used above. The newline in front of the sought text ties the name to the start of a
    // line.
    EXPECT_NE(named.standard_output.find("\n--json:2:1: found (out): end of file"), std::string::npos);
    EXPECT_EQ(named.exit_status, 0);

    // The device /dev/full takes no byte and fails each write for want of space. Output that a
    // program keeps in a buffer may fail only when it is flushed at the end, so the program must
    // still look for the error then.
    const checker_run full = run_checker("/bin/sh", {"-c", "exec \"$0\" --help > /dev/full", EXPLAINCMP_PATH});
    EXPECT_EQ(full.standard_error, "explaincmp: write error: No space left on device\n");
    // Help that could not be written is trouble, so the status is 2 here and not the 0 of the same
    // option in the table above.
    EXPECT_EQ(full.exit_status, 2);
}

// For each command line the first problem found is told, followed by the usage, and nothing is
// compared. The rows fix both the wording and which problem comes first when there are several.
TEST(Explaincmp, CommandLinesItDoesNotTake)
{
    const scratch_folder folder;
    const std::string file = folder.write_file("file", "1").string();
    // Kept without the newline and apart from protocol_usage, since the two are joined in
    // different ways: on standard error by a line that begins with "or:", in the JSON by a comma
    // and "or" in one string.
    const std::string usage = "usage: explaincmp [OPTION]... KIND OUT_FILE SOL_FILE [FLAG]...";
    const std::string protocol_usage = "explaincmp [OPTION]... --protocol PROTOCOL KIND ARGUMENT...";
    const std::string missing = "missing operand: a kind, OUT_FILE and SOL_FILE are needed";
    // "fuzzy" alone is told as an unknown kind, not as missing operands, so the kind is looked at
    // before the operands are counted. Kinds are taken in lower case only. --json=yes is not the
    // option --json, so that row is answered in plain text. A --protocol at the very end has no
    // value left to take, which is told as the unknown protocol ''. Bytes that do not print, such
    // as 0xff, are told escaped.
    const struct {
        std::vector<std::string> arguments;
        // The bare message, without the program's name in front and without a newline, so that it
        // can be built into both the line on standard error and the JSON error.
        std::string problem;  // told before the usage
    } cases[] = {
        {{}, missing},
        {{"exact"}, missing},
        {{"exact", file}, missing},
        {{"exact", file, file, "extra"}, "extra operand 'extra'"},
        {{"default", file, file, "bogus"}, "unknown flag 'bogus'"},
        // A tolerance's value is defaultcmp's, though it begins with "-".
        {{"default", file, file, "float_tolerance", "-1"},
         "the value of 'float_tolerance', '-1', is not a non-negative decimal"},
        {{"--protocol=cms", "defaultcmp", "in", file, file}, "defaultcmp runs under the kattis protocol only"},
        {{"fuzzy", file, file}, "unknown kind 'fuzzy'"},
        {{"Exact", file, file}, "unknown kind 'Exact'"},
        {{"fuzzy"}, "unknown kind 'fuzzy'"},
        {{"\xff", file, file}, "unknown kind '\\xff'"},
        {{"--", "--json", "exact", file, file}, "unknown kind '--json'"},
        {{"exact", file, file, "--xml"}, "unrecognized option '--xml'"},
        {{"-j", "near", file, file, "--json"}, "unrecognized option '-j'"},
        {{"--bogus", "--help"}, "unrecognized option '--bogus'"},
        {{"--json=yes", "exact", file, file}, "unrecognized option '--json=yes'"},
        {{"--\x01", "exact", file, file, "--json"}, "unrecognized option '--\\x01'"},
        {{"--protocol", "polygon", "exact", "in", file, file}, "unknown protocol 'polygon'"},
        {{"exact", "in", file, file, "--protocol"}, "unknown protocol ''"},
        {{"--protocol=testlib"}, "missing operand: a kind and the protocol's arguments are needed"},
    };
    // A row counts as asking for JSON when it holds --json and does not begin with "--", after
    // which --json is a kind like any other. The empty row is never indexed for this: its search
    // finds nothing, and the second half of the condition is then not evaluated.
    for (const auto& [arguments, problem] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const checker_run run = run_checker(EXPLAINCMP_PATH, arguments);
        // Asked for JSON, it answers in JSON even so.
        if (std::find(arguments.begin(), arguments.end(), "--json") != arguments.end() && arguments[0] != "--")
            EXPECT_EQ(nlohmann::json::parse(run.standard_output),
                      (nlohmann::json{{"error", problem + "; " + usage + ", or " + protocol_usage}}));
        else
            EXPECT_EQ(run.standard_output, "");
        // Standard error gets the problem, then both forms of the usage on lines of their own, in
        // JSON runs as well. The JSON says the same in a single string, so its error must be kept
        // in step with this text when either changes.
        EXPECT_EQ(run.standard_error, "explaincmp: " + problem + "\n" + usage + "\n  or:  " + protocol_usage + "\n");
        EXPECT_EQ(run.exit_status, 2);
    }
}

// A command line that the protocol's program refuses, or standard input that
// the judge closed, is explaincmp's trouble, told as what the program gives
// the judge, and never as explaincmp's own usage.
TEST(Explaincmp, CommandLinesTheProtocolRefuses)
{
    // The folder is also the feedback directory that the kattis rows name, so that a file which
    // explaincmp wrongly wrote there would be found by the last checks.
    const scratch_folder folder;
    const std::string file = folder.write_file("file", "1").string();
    const std::string feedback = folder.path().string();
    // The rows give each protocol too few operands, an argument it does not take, a flag without
    // its value, or a closed standard input. Where a message goes depends on how far the program
    // would have come: too few operands leave it without a report or feedback folder, so only
    // standard error is named, while a row that gives the feedback folder expects judgeerror.txt
    // in it as well. A feedback folder that does not exist is again told by standard error alone.
    const struct {
        std::vector<std::string> arguments;
        // Put into the shell's script and not among its arguments, because the shell must act on
        // it: "<&-" closes standard input before explaincmp starts. An empty string leaves
        // standard input as run_checker gives it.
        std::string redirection;
        // The reason alone, as it stands on explaincmp's standard error after its name and in the
        // JSON error. The messages in told hold the same words behind each protocol's own opening,
        // such as FAIL or judge error.
        std::string problem;
        std::string told;  // what the program writes, after the first line
    } cases[] = {
        {{"--protocol=testlib", "exact", "in", file}, "", "usage: CHECKER INPUT OUTPUT ANSWER [REPORT [-appes]]",
         "  to standard error: FAIL usage: CHECKER INPUT OUTPUT ANSWER [REPORT [-appes]]\n"},
        {{"--protocol=testlib", "exact", "in", file, file, feedback + "/report", "-xml"}, "",
         "the argument after the report file is '-xml', where only -appes is taken",
         "  to '" + feedback + "/report': FAIL the argument after the report file is '-xml', where only -appes is taken\n"
         "  to standard error: the message is in the report file '" + feedback + "/report'\n"},
        {{"--protocol", "cms", "exact", "in", file}, "", "usage: CHECKER INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT",
         "  to standard error: usage: CHECKER INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT\n"},
        {{"--protocol", "kattis", "exact", "in", file}, "", "usage: VALIDATOR INPUT ANSWER FEEDBACK_DIR < OUTPUT",
         "  to standard error: judge error: usage: VALIDATOR INPUT ANSWER FEEDBACK_DIR < OUTPUT\n"},
        {{"--protocol", "kattis", "tokens", "in", file, feedback, "case_sensitive"}, "",
         "tokencmp takes no flags, and was given 'case_sensitive'",
         "  to standard error: judge error: tokencmp takes no flags, and was given 'case_sensitive'\n"
         "  to '" + feedback + "/judgeerror.txt': judge error: tokencmp takes no flags, and was given 'case_sensitive'\n"},
        {{"--protocol=kattis", "defaultcmp", "in", file, feedback + "/missing", "float_tolerance"}, "",
         "the flag 'float_tolerance' needs a value",
         "  to standard error: judge error: the flag 'float_tolerance' needs a value\n"},
        {{"--protocol", "kattis", "exact", "in", file, feedback}, "<&-",
         "standard input, which holds the output, is not open (Bad file descriptor)",
         "  to standard error: judge error: standard input, which holds the output, is not open (Bad file descriptor)\n"
         "  to '" + feedback + "/judgeerror.txt': judge error: standard input, which holds the output, is not open (Bad "
         "file descriptor)\n"},
    };
    // Each row is run twice through the shell, with the same arguments and redirection, for the
    // plain text and then for the JSON.
    for (const auto& [arguments, redirection, problem, told] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments) + " " + redirection);
        // "$@" hands every argument on unchanged, even one with spaces, while the redirection is
        // part of the script's text. exec makes the exit status seen below explaincmp's own.
        std::vector<std::string> shell = {"-c", "exec \"$0\" \"$@\" " + redirection, EXPLAINCMP_PATH};
        shell.insert(shell.end(), arguments.begin(), arguments.end());
        const checker_run run = run_checker("/bin/sh", shell);
        // The name is taken from the row itself. The joined form is known here for testlib and
        // kattis only; a row for another protocol must give --protocol and its name as two
        // arguments, or the second argument, a kind, would be taken for the name.
        const std::string protocol = arguments[0] == "--protocol=testlib" ? "testlib"
                                     : arguments[0] == "--protocol=kattis" ? "kattis"
                                                                            : arguments[1];
        // The status that the judge would see from the protocol's program: 3 for a failure under
        // testlib, 1 under cms and kattis. It is only told in the text and the JSON; explaincmp
        // itself ends with 2 in every row.
        const int status = protocol == "testlib" ? 3 : 1;
        // The whole of standard output is compared, so no verdict and no place in a file may be
        // told before the protocol's part: the run never came to compare anything.
        EXPECT_EQ(run.standard_output, "under the " + protocol + " protocol, the checker exits with status " +
                                           std::to_string(status) + " after writing\n" + told);
        // One line and no usage after it: the command line was refused by the protocol's rules,
        // and explaincmp's usage would send the reader to the wrong place.
        EXPECT_EQ(run.standard_error, "explaincmp: " + problem + "\n");
        EXPECT_EQ(run.exit_status, 2);
        // Added at the very end, after the protocol's own arguments, where it must still be taken
        // as explaincmp's option and not count as one more operand. The row for testlib with its
        // fifth argument already in place would else give another message.
        shell.push_back("--json");
        const nlohmann::json object = nlohmann::json::parse(run_checker("/bin/sh", shell).standard_output);
        EXPECT_EQ(object.at("error"), problem);
        // The status that the plain text tells in words is a number here, under protocol, and is
        // the program's status, not the 2 that explaincmp ends with.
        EXPECT_EQ(object.at("protocol").at("exit_status"), status);
    }
    // explaincmp writes none of the files it tells.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "judgeerror.txt"));
    // Several rows tell of a message written to these files, so their absence shows that
    // explaincmp tells what the program would write without doing it.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "report"));
}

// Under a judge's protocol, the files are named as the judge names them to
// the protocol's program, and the report ends with what that program gives
// the judge, which it does not write itself; a protocol's own arguments may
// come anywhere, even where they look like explaincmp's options.
TEST(Explaincmp, UnderAProtocol)
{
    // The files agree on 1 and 2 and differ at the third value, 6 against 5, so a comparison of
    // them is wrong at pair 3. The input file "in" is only a name here, as the test writes none by
    // that name.
    const scratch_folder folder;
    const std::string out = folder.write_file("out", "1 2 6\n").string();
    const std::string sol = folder.write_file("sol", "1 2 5\n").string();
    // The same folder that holds out and sol stands as the feedback directory. It is also a
    // directory that opens but cannot be read, which one row uses as its output file.
    const std::string feedback = folder.path().string();
    const std::string report = (folder.path() / "report").string();
    // explaincmp's own first line, the same under every protocol. It stands apart from differ, the
    // wording in which the protocol's program tells the judge of the same mismatch.
    const std::string wrong = "exactcmp: Wrong answer at pair 3, after 2 matching pairs: the values differ\n";
    const std::string differ = "3rd values differ - expected: '5', found: '6'";
    // The operands come in each protocol's order: input, output, answer for testlib, but input,
    // answer, output for cms, so there sol stands before out. Under kattis the output comes on
    // standard input and the last operand is the feedback folder. In the second row --group and
    // --testset belong to testlib and are passed over, while --protocol=testlib stands among them
    // and is still found.
    const struct {
        std::vector<std::string> arguments;
        std::string standard_input;  // piped, where not empty
        // Only the end, because the report itself is tested in the tables above. Where the files
        // could not be opened it may be preceded by the line that explaincmp gives without a
        // protocol, such as "Cannot open sol file".
        std::string report_end;      // what the report ends with
        // explaincmp's own status: 0 accepted, 1 wrong answer, 2 trouble. The program's status is
        // in the text and often another number, for a wrong answer 1 under testlib, 43 under
        // kattis and 0 under cms, which gives its score in the output instead.
        int exit_status;
    } cases[] = {
        {{"--protocol", "testlib", "exact", "in", out, sol},
         "",
         "under the testlib protocol, the checker exits with status 1 after writing\n"
         "  to standard error: wrong answer " + differ + "\n",
         1},
        {{"exact", "in", out, sol, "--group", "g1", report, "-appes", "--protocol=testlib", "--testset", "t1"},
         "",
         "under the testlib protocol, the checker exits with status 1 after writing\n"
         "  to '" + report + "': <?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"wrong-answer\">" +
             differ + "</result>\n"
         "  to standard error: the message is in the report file '" + report + "'\n",
         1},
        {{"--protocol", "kattis", "exact", "in", sol, feedback},
         "1 2 6",
         "under the kattis protocol, the checker exits with status 43 after writing\n"
         "  to '" + feedback + "/judgemessage.txt': wrong answer: " + differ + "\n",
         1},
        {{"--protocol", "kattis", "exact", "in", sol, feedback},
         "1 2 5",
         "under the kattis protocol, the checker exits with status 42 after writing\n"
         "  to '" + feedback + "/judgemessage.txt': accepted: every value matched, and both files ended\n",
         0},
        {{"--protocol", "cms", "exact", "in", sol, out},
         "",
         "under the cms protocol, the checker exits with status 0 after writing\n"
         "  to standard output: 0.0\n"
         "  to standard error: translate:wrong\n",
         1},
        {{"--protocol", "cms", "exact", "in", out + ".missing", out},
         "",
         "exactcmp: Cannot open sol file\n"
         "under the cms protocol, the checker exits with status 1 after writing\n"
         "  to standard error: the answer file does not open: '" + out + ".missing' (No such file or directory)\n",
         2},
        // A file that cannot be read is the program's failure, where the run
        // takes the read error for the end of the file.
        {{"--protocol", "testlib", "exact", "in", feedback, sol},
         "",
         "under the testlib protocol, the checker exits with status 3 after writing\n"
         "  to standard error: FAIL the output cannot be read: '" + feedback + "' (Is a directory)\n",
         2},
        // The protocol's program opens a file named "-" where explaincmp would read standard input.
        {{"--protocol", "testlib", "exact", "in", "-", sol},
         "1 2 5",
         "under the testlib protocol, the checker exits with status 2 after writing\n"
         "  to standard error: wrong output format the output file does not open: '-' (No such file or directory)\n",
         2},
    };
    // The order of the names must follow the order of the fields, as a structured binding goes by
    // position.
    for (const auto& [arguments, standard_input, report_end, exit_status] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        // An empty string stands for a run without piped input, so a row cannot ask for an empty
        // pipe.
        const checker_run run = run_checker(EXPLAINCMP_PATH, arguments,
                                            standard_input.empty() ? checker_input{} : checker_input::piped(standard_input));
        EXPECT_EQ(run.exit_status, exit_status) << run.standard_error;
        // Only the rows with a wrong answer share a known first line; an accepted answer and a
        // failure begin otherwise.
        if (exit_status == 1) {
            EXPECT_EQ(run.standard_output.substr(0, wrong.size()), wrong);
        }
        // Must stop the test when it fails: the sizes are unsigned, so in the next line a shorter
        // output would make the subtraction wrap to a huge position, and substr would throw.
        ASSERT_GE(run.standard_output.size(), report_end.size());
        EXPECT_EQ(run.standard_output.substr(run.standard_output.size() - report_end.size()), report_end);
        // Checked after every row and not once at the end, so that a failure is traced to the row
        // whose run wrote the file.
        EXPECT_FALSE(std::filesystem::exists(report));
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "judgemessage.txt"));
    }

    // A token that begins before the program's buffer is echoed as the
    // program echoes it: read again from standard input that is a file, cut
    // to its part in the buffer from a pipe.
    const std::string long_out = folder.write_file("long_out", std::string(100000, 'a') + "b\n").string();
    // The two tokens are 100001 bytes long and differ only in the last one, b against c, so the
    // mismatch is found long after the token began.
    const std::string long_sol = folder.write_file("long_sol", std::string(100000, 'a') + "c\n").string();
    // The same bytes come once from a file, which can be read again from an earlier place, and
    // once from a pipe, which cannot. The echo may differ between the two, so no text is fixed
    // here: each time explaincmp is held to what the program itself wrote.
    for (const checker_input& input : {checker_input::file(long_out), checker_input::piped(std::string(100000, 'a') + "b\n")}) {
        SCOPED_TRACE(input.from == checker_input::source::file ? "from a file" : "from a pipe");
        const checker_run explained =
            run_checker(EXPLAINCMP_PATH, {"--json", "--protocol", "kattis", "tokens", "in", long_sol, feedback}, input);
        // The kattis program is run on the same operands and input, and unlike explaincmp it does
        // write its message into the feedback folder. Its output is the standard for the
        // comparison below, so the test needs no copy of the wording.
        const checker_run program = run_checker(KATTIS_TOKENCMP_PATH, {"in", long_sol, feedback}, input);
        // 43 is the status for a wrong answer under kattis, as in the table above. Without it, a
        // failure of the program could leave no message, and the comparison would say little about
        // why.
        EXPECT_EQ(program.exit_status, 43);
        std::ifstream message(folder.path() / "judgemessage.txt");
        // Reads the file byte by byte to its end, white space and the last newline included. The
        // empty braces give the end iterator and also keep the line from being read as the
        // declaration of a function.
        const std::string written(std::istreambuf_iterator<char>(message), {});
        EXPECT_EQ(nlohmann::json::parse(explained.standard_output).at("protocol").at("writes").at(0).at("text"), written);
        // Taken away before the next round, so that the message read then is surely the one
        // written then. It also leaves the folder as explaincmp found it.
        std::filesystem::remove(folder.path() / "judgemessage.txt");
    }

    // A report or feedback file that cannot be written: the program tells a
    // failure instead, and so does explaincmp, which writes nothing.
    const std::string missing_folder = (folder.path() / "missing").string();
    // Each protocol is tried in two ways: with a path that goes through an ordinary file as if it
    // were a folder, and with a folder that does not exist. The answers are wrong, 6 against 5, so
    // that without the trouble in writing the program would end with its status for a wrong
    // answer.
    const struct {
        std::string program;
        std::string protocol;
        std::vector<std::string> arguments;
        // Empty for testlib, whose output is a file among the operands. For kattis the output
        // comes in here, once from a file and once from a pipe.
        checker_input input;
    } unwritable[] = {
        {TESTLIB_TOKENCMP_PATH, "testlib", {"in", out, sol, out + "/report"}, {}},
        {TESTLIB_TOKENCMP_PATH, "testlib", {"in", out, sol, missing_folder + "/report", "-appes"}, {}},
        {KATTIS_TOKENCMP_PATH, "kattis", {"in", sol, missing_folder}, checker_input::file(out)},
        {KATTIS_TOKENCMP_PATH, "kattis", {"in", sol, out}, checker_input::piped("1 2 6")},
    };
    for (const auto& [program, protocol, arguments, input] : unwritable) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        // The program's arguments follow unchanged after explaincmp's own options and the kind.
        // The kind is tokens because the programs in the table are the tokencmp ones; another
        // program would need its kind here.
        std::vector<std::string> explained_arguments{"--json", "--protocol", protocol, "tokens"};
        explained_arguments.insert(explained_arguments.end(), arguments.begin(), arguments.end());
        const nlohmann::json told =
            nlohmann::json::parse(run_checker(EXPLAINCMP_PATH, explained_arguments, input).standard_output).at("protocol");
        // Run after explaincmp on the same arguments, and its status and standard error are what
        // explaincmp's answer is measured by.
        const checker_run ran = run_checker(program, arguments, input);
        // 1 and 43 are the statuses for a wrong answer under testlib and kattis. A different one
        // shows that the trouble in writing did turn the verdict into a failure, and that the row
        // tests what it means to.
        EXPECT_NE(ran.exit_status, protocol == "testlib" ? 1 : 43);
        EXPECT_EQ(told.at("exit_status"), ran.exit_status);
        // Stops the test if nothing is told, since taking the first element of an empty list would
        // throw in the checks that follow.
        ASSERT_FALSE(told.at("writes").empty());
        EXPECT_EQ(told.at("writes").at(0).at("to"), "standard error");
        // The text must equal the program's standard error in every byte, its closing newline
        // included. As the file could not be written, standard error is the only way left to the
        // judge, and so it is the first write told.
        EXPECT_EQ(told.at("writes").at(0).at("text"), ran.standard_error);
    }

    // The same in JSON, under "protocol".
    const checker_run json = run_checker(EXPLAINCMP_PATH, {"--json", "--protocol", "kattis", "exact", "in", sol, feedback},
                                         checker_input::piped("1 2 6"));
    // The whole protocol object is compared: name, status and a list with one write. In the
    // braces, a list of pairs that each begin with a string becomes an object, and the one more
    // pair of braces around it makes the array with a single element. A write to a file has a path
    // beside to and text.
    EXPECT_EQ(nlohmann::json::parse(json.standard_output).at("protocol"),
              (nlohmann::json{{"name", "kattis"},
                              {"exit_status", 43},
                              {"writes", {{{"to", "file"}, {"path", feedback + "/judgemessage.txt"},
                                           {"text", "wrong answer: " + differ + "\n"}}}}}));
}

// Programs act on the codes, so the manual page lists every one of them, as
// the tag of an indented paragraph (".TP", then ".B code" or ".BR code1 ", " code2"),
// and where the line after the tag names kinds (".RB ( tokens ", " lines )"),
// every kind that gives the code: each run below must give only codes
// listed for its kind, or listed for no kind in particular.
TEST(Explaincmp, ManualPageListsEveryCode)
{
    // The page is the source with its macros, not the formatted text, since the loop below goes by
    // lines such as ".TP".
    std::ifstream page(EXPLAINCMP_MANUAL_PAGE);
    // Must stop the test: an unopened page gives no lines, and every code would then be told as
    // missing one after the other.
    ASSERT_TRUE(page.is_open());
    // The names as they are written on the command line and in the page. A word in a line of kinds
    // that is not in this set is passed over, so a new kind must be added here before its place in
    // the page is tested.
    const std::set<std::string> kinds = {"exact", "near", "big", "tokens", "case", "yesno",
                                          "lines", "default", "rel6", "rel4", "rel9"};
    // A code with an empty set is listed for no kind in particular, and may come from any. That
    // differs from a code that is no key at all, which the page does not list.
    std::map<std::string, std::set<std::string>> kinds_of;  // of each code tagged, the kinds named for it
    std::vector<std::string> tagged;  // the codes of the latest tag
    // previous is set in the loop's last part, which also runs after a continue, so it is always
    // the line before. The first line has an empty one and so is never taken as a tag.
    for (std::string line, previous; std::getline(page, line); previous = line) {
        // tagged is not empty only on the line right after a tag, as it is cleared below on every
        // line. A line of kinds further down in the paragraph is thus not taken as belonging to
        // the code.
        if (!tagged.empty() && line.starts_with(".RB (")) {
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                // The line ".RB ( tokens ", " lines )" splits at spaces into the macro, the
                // parentheses, the two kinds and scraps of quotes and commas. With those marks
                // removed the scraps are empty strings, which are no kinds, and a kind with a mark
                // stuck to it is found all the same.
                word.erase(std::remove(word.begin(), word.end(), '"'), word.end());
                word.erase(std::remove(word.begin(), word.end(), ','), word.end());
                if (kinds.contains(word))
                    for (const std::string& code : tagged)
                        kinds_of[code].insert(word);
            }
        }
        // Cleared before the test for a tag, so that the codes of an earlier tag never take the
        // kinds of a later one.
        tagged.clear();
        if (previous != ".TP")
            continue;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            // The mere lookup makes the entry with an empty set, which marks the code as listed
            // before any kind is known. The macro's own name and the separators between two codes
            // are entered in the same way and do no harm, since only real codes are looked up.
            kinds_of[word];
            tagged.push_back(word);
        }
    }
    // Walks the numbers of the enumeration from 0 to its last member, so it relies on
    // out_not_float being last and on there being no gaps. A rule added after it must be put here
    // as the new bound, or its code would not be looked for in the page.
    for (int code = 0; code <= static_cast<int>(rule_code::out_not_float); ++code)
        EXPECT_TRUE(kinds_of.contains(code_name(static_cast<rule_code>(code)))) << code_name(static_cast<rule_code>(code));
    // The same walk for the notes, with only_white_space_differs as the last. Together the two
    // loops show that each code is listed at all; the runs below can only show for which kinds.
    for (int code = 0; code <= static_cast<int>(note_code::only_white_space_differs); ++code)
        EXPECT_TRUE(kinds_of.contains(code_name(static_cast<note_code>(code)))) << code_name(static_cast<note_code>(code));

    // One folder for all the runs, with the two files written under the same names just before
    // each of them.
    const scratch_folder folder;
    const std::vector<std::string> tolerance = {"float_tolerance", "1e-6"};
    // The runs are chosen for the codes they bring out and not for the verdicts, which are not
    // looked at. The byte order mark and the 1 after it are separate literals because 1 is a
    // hexadecimal digit and would be taken into the escape before it. 0.88860000000000000001
    // against 0.888599 differs by just over 1e-6 in its digits, which a double cannot hold.
    const struct {
        const char* kind;
        std::string out_contents;
        std::string sol_contents;
        // Goes after the two files on the command line. The empty default lets the rows of kinds
        // that are given no flags leave it out.
        std::vector<std::string> flags = {};
    } runs[] = {
        {"exact", "1 x", "1 y"},
        {"near", "1 nan inf", "1 nan 2"},
        {"big", "-5 99999999999999999999", "-5 99999999999999999998"},
        {"big", "\xEF\xBB\xBF" "1", "1e"},
        {"tokens", "a B", "a b"},
        {"case", "a", "b c"},
        {"yesno", "yes maybe", "yes no"},
        {"yesno", "no", "perhaps"},
        {"lines", "a B\n", "a b\n"},
        {"lines", "1 2\n", "12\n"},
        {"lines", "a\n\n", "a\n"},
        {"default", "a B", "a b", {"case_sensitive"}},
        {"default", "a b", "a c"},
        {"default", "a  b", "a b", {"space_change_sensitive"}},
        {"default", " a", "a", {"space_change_sensitive"}},
        {"default", "0.000002", "0", tolerance},
        {"default", "0.100000 x", "0.100001 1.5", tolerance},
        {"default", "0.88860000000000000001", "0.888599", tolerance},
        {"rel6", "inf", "1"},
        {"rel6", "No", "1"},
        {"rel6", "nan", "1"},
        {"rel6", "0.100000 1e-5", "0.100001 0"},
        {"rel4", "0.88860000000000000001", "0.888599"},
        {"rel9", "1", "x"},
    };
    std::set<std::string> left_out;
    for (const auto& [kind, out_contents, sol_contents, flags] : runs) {
        // Rows of a kind that is not built as shipped are left out, and their kind is noted for
        // skip_rows_left_out, which is called once the other rows have been checked.
        if (!built_as_shipped(kind)) {
            left_out.insert(kind);
            continue;
        }
        SCOPED_TRACE(std::string(kind) + ": " + out_contents + " | " + sol_contents);
        // --json comes first, ahead of the kind, so that the flags added below are the last
        // arguments and stand where the usage puts them.
        std::vector<std::string> arguments = {"--json", kind, folder.write_file("out", out_contents).string(),
                                              folder.write_file("sol", sol_contents).string()};
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        const nlohmann::json told = nlohmann::json::parse(run_checker(EXPLAINCMP_PATH, arguments).standard_output);
        // The rule is a single code and the notes may give several or none. They go into one list
        // because the page must account for both in the same way.
        std::vector<std::string> codes = {told.at("rule_code")};
        for (const auto& note : told.at("notes"))
            codes.push_back(note.at("code"));
        for (const std::string& code : codes) {
            // For a code that the page does not tag, the lookup makes an empty set, which the next
            // check lets pass. Missing codes are the concern of the two loops above, and this
            // check only finds a code given for a kind that its entry leaves out.
            const std::set<std::string>& listed = kinds_of[code];
            EXPECT_TRUE(listed.empty() || listed.contains(kind)) << code << " is not listed for " << kind;
        }
    }
    // After the loop, so that the kinds that are built as shipped have been tested by then; each
    // kind left out is in the set once, however many rows it has.
    skip_rows_left_out(left_out);
}

}  // namespace
