// Each judge's protocol as the judge sees it: every outcome of the run, every
// failure, the report file or feedback folder, standard input, and arguments
// past the protocol's own, in one table per protocol.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol_cases.h"
#include "run_checker.h"
#include "scratch_folder.h"

namespace {

using input = protocol_case::input;
const auto none = std::nullopt;

TEST(TestlibProtocol, Outcomes)
{
    const std::vector<std::string> files = {"in", "{out}", "{sol}"};
    expect_protocol_runs("testlib", "exactcmp", {
        {"accepted", "1 2 3", "1\n2\n3\n", files, 0, "ok every value matched, and both files ended\n"},
        {"accepted at text", "7 x", "7 y", files, 0,
         "ok every value matched, then both files have text that is not a value, which is not compared\n"},
        {"accepted, nothing in either", "", " \n", files, 0, "ok every value matched, and both files ended\n"},
        {"values differ", "1 2 6", "1 2 5", files, 1, "wrong answer 3rd values differ - expected: '5', found: '6'\n"},
        {"values differ, ordinal in the teens", "0 0 0 0 0 0 0 0 0 0 0 1", "0 0 0 0 0 0 0 0 0 0 0 2", files, 1,
         "wrong answer 12th values differ - expected: '2', found: '1'\n"},
        {"out ends early", "1", "1 +2", files, 1, "wrong answer the output ended at the 2nd value - expected: '+2'\n"},
        {"out has a value past the answer", "1 2", "1", files, 1,
         "wrong answer the output has a 2nd value where the answer has ended - found: '2'\n"},
        {"out has text where a value is due", "1 x\x01y 3", "1 2", files, 2,
         "wrong output format the 2nd value is missing - expected: '2', found text that is not a value: 'x\\x01y'\n"},
        {"out has text past the answer", "1 abc", "1", files, 1,
         "wrong answer the output has text at the 2nd value where the answer has ended - found: 'abc'\n"},
        {"out ends where the answer has text", "1", "1 Case", files, 1,
         "wrong answer the output ended at the 2nd value, where the answer has text that is not a value: 'Case'\n"},
        {"out has a value where the answer has text", "4", "N/A", files, 1,
         "wrong answer the output has a 1st value where the answer has text that is not a value - expected: 'N/A', found: '4'\n"},
        {"a value followed by text echoes the value", "12abc", "13", files, 1,
         "wrong answer 1st values differ - expected: '13', found: '12'\n"},
    });
}

TEST(TestlibProtocol, Failures)
{
    expect_protocol_runs("testlib", "exactcmp", {
        {"out missing", none, "1", {"in", "{missing}", "{sol}"}, 2,
         "wrong output format the output file does not open: '{missing}' (No such file or directory)\n"},
        {"answer missing", "1", none, {"in", "{out}", "{missing}"}, 3,
         "FAIL the answer file does not open: '{missing}' (No such file or directory)\n"},
        {"both missing: the output opens first", none, none, {"in", "{missing}", "{missing}"}, 2,
         "wrong output format the output file does not open: '{missing}' (No such file or directory)\n"},
        // A file that opens but cannot be read would read as an empty one.
        {"out a folder", none, "5", {"in", "{folder}", "{sol}"}, 3,
         "FAIL the output cannot be read: '{folder}' (Is a directory)\n"},
        {"answer a folder", "5", none, {"in", "{out}", "{folder}"}, 3,
         "FAIL the answer cannot be read: '{folder}' (Is a directory)\n"},
        {"out opens, then its read fails", none, "5", {"in", "/proc/self/mem", "{sol}"}, 3,
         "FAIL the output cannot be read: '/proc/self/mem' (Input/output error)\n"},
        {"answer opens, then its read fails", "", none, {"in", "{out}", "/proc/self/mem"}, 3,
         "FAIL the answer cannot be read: '/proc/self/mem' (Input/output error)\n"},
        {"too few arguments", "1", "1", {"in", "{out}"}, 3, "FAIL usage: CHECKER INPUT OUTPUT ANSWER [REPORT [-appes]]\n"},
        {"a fifth argument that is not -appes", "1", "1", {"in", "{out}", "{sol}", "{folder}/report", "appes"}, 3,
         "the message is in the report file '{folder}/report'\n", "", input::none,
         {{"report", "FAIL the argument after the report file is 'appes', where only -appes is taken\n"}}},
        {"an empty report path", "1", "1", {"in", "{out}", "{sol}", ""}, 3, "FAIL the report file's path is empty\n"},
        {"no arguments", none, none, {}, 3, "FAIL usage: CHECKER INPUT OUTPUT ANSWER [REPORT [-appes]]\n"},
    });
}

TEST(TestlibProtocol, ReportFile)
{
    expect_protocol_runs("testlib", "exactcmp", {
        {"bare message", "5", "6", {"in", "{out}", "{sol}", "{folder}/report"}, 1,
         "the message is in the report file '{folder}/report'\n", "",
         input::none, {{"report", "wrong answer 1st values differ - expected: '6', found: '5'\n"}}},
        {"XML with -appes", "5 <&>", "5 <&>", {"in", "{out}", "{sol}", "{folder}/report", "-appes"}, 0,
         "the message is in the report file '{folder}/report'\n", "", input::none,
         {{"report", "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"accepted\">every value matched, then "
                     "both files have text that is not a value, which is not compared</result>\n"}}},
        {"XML escapes the echoed tokens", "x<y", "1", {"in", "{out}", "{sol}", "{folder}/report", "-appes"}, 2,
         "the message is in the report file '{folder}/report'\n", "", input::none,
         {{"report", "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"presentation-error\">the 1st "
                     "value is missing - expected: '1', found text that is not a value: 'x&lt;y'</result>\n"}}},
        {"XML outcome of a failure", "1", none, {"in", "{out}", "{missing}", "{folder}/report", "-appes"}, 3,
         "the message is in the report file '{folder}/report'\n", "", input::none,
         {{"report", "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"fail\">the answer file does "
                     "not open: '{missing}' (No such file or directory)</result>\n"}}},
        {"report that cannot be written", "5", "5", {"in", "{out}", "{sol}", "{out}/report"}, 3,
         "FAIL cannot write the report file '{out}/report' (Not a directory), to tell: ok every value matched, and both files ended\n"},
        {"report in a missing folder", "5", "6", {"in", "{out}", "{sol}", "{missing}/report"}, 3,
         "FAIL cannot write the report file '{missing}/report' (No such file or directory), to tell: wrong answer 1st values differ - expected: '6', found: '5'\n"},
        {"--testset and --group anywhere are ignored", "5", "6",
         {"--testset", "tests", "in", "{out}", "--group", "{missing}", "{sol}"}, 1,
         "wrong answer 1st values differ - expected: '6', found: '5'\n"},
        {"a device is no file of the jury's, though it is the input too", "5", "6", {"/dev/null", "{out}", "{sol}", "/dev/null"}, 1,
         "the message is in the report file '/dev/null'\n"},
        {"-appes in any case", "5", "5", {"in", "{out}", "{sol}", "{folder}/report", "-Appes"}, 0,
         "the message is in the report file '{folder}/report'\n", "", input::none,
         {{"report", "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"accepted\">every value matched, and "
                     "both files ended</result>\n"}}},
        {"arguments past -appes are ignored", "5", "5", {"in", "{out}", "{sol}", "{folder}/report", "-appes", "x", "y"}, 0,
         "the message is in the report file '{folder}/report'\n", "", input::none,
         {{"report", "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"accepted\">every value matched, and "
                     "both files ended</result>\n"}}},
    });
}

TEST(TestlibProtocol, EchoedTokens)
{
    const std::string long_digits(100, '7');
    // Behind white space that ends 3 bytes before the reader's second fill,
    // so that the token straddles two fills and is read again from the file.
    const std::string straddling = std::string(64 * 1024 - 3, ' ') + "123456789";
    const std::vector<std::string> files = {"in", "{out}", "{sol}"};
    expect_protocol_runs("testlib", "exactcmp", {
        {"a token past 64 bytes is cut", long_digits, "1", files, 1,
         "wrong answer 1st values differ - expected: '1', found: '" + long_digits.substr(0, 64) + "...'\n"},
        {"a token across two fills", straddling, "1", files, 1,
         "wrong answer 1st values differ - expected: '1', found: '123456789'\n"},
    });
    // A token at the first byte of the reader's second fill, whose read
    // began in the first; and one longer than a fill, read in lockstep.
    std::string at_fill;
    for (int token = 0; token < 32 * 1024; ++token)
        at_fill += "a ";
    const std::string long_token(100'000, 'x');
    expect_protocol_runs("testlib", "tokencmp", {
        {"a token at a fill's first byte", at_fill + "x", at_fill + "y", files, 1,
         "wrong answer 32769th values differ - expected: 'y', found: 'x'\n"},
        {"a token longer than a fill", "a " + long_token + "1", "a " + long_token + "2", files, 1,
         "wrong answer 2nd values differ - expected: '" + long_token.substr(0, 64) + "...', found: '" +
             long_token.substr(0, 64) + "...'\n"},
        {"a token after one longer than a fill", long_token + " a", long_token + " b", files, 1,
         "wrong answer 2nd values differ - expected: 'b', found: 'a'\n"},
    });
    expect_protocol_runs("testlib", "nearcmp", {
        {"reals as written", "0.1000000 2", "0.1000016 2", files, 1,
         "wrong answer 1st values differ - expected: '0.1000016', found: '0.1000000'\n"},
        {"a beginning of a number is text", "1e 5", "1 5", files, 2,
         "wrong output format the 1st value is missing - expected: '1', found text that is not a value: '1e'\n"},
    });
    // Lines and bytes are echoed whole, white space and all, from a file and
    // from a pipe.
    expect_protocol_runs("testlib", "textcmp", {
        {"a line's leading white space", "x\n  a b\n", "x\n a b\n", files, 1,
         "wrong answer 2nd values differ - expected: ' a b\\x0a', found: '  a b\\x0a'\n"},
    });
    expect_protocol_runs("testlib", "bytecmp", {
        {"a byte of white space", "a b", "a\tb", files, 1, "wrong answer 2nd values differ - expected: '\\x09', found: ' '\n"},
    });
    expect_protocol_runs("kattis", "bytecmp", {
        {"a byte of white space from a pipe", "a\n", "a ", {"in", "{sol}", "{feedback}"}, 43, "", "", input::out_piped,
         {{"feedback/judgemessage.txt", "wrong answer: 2nd values differ - expected: ' ', found: '\\x0a'\n"}}},
    });
}

// Where not every value can match: a yes/no answer that is neither.
TEST(TestlibProtocol, ValuesThatMatchNothing)
{
    const std::vector<std::string> files = {"in", "{out}", "{sol}"};
    expect_protocol_runs("testlib", "yesnocmp", {
        {"answers in any case", "YES no", "yes No", files, 0, "ok every value matched, and both files ended\n"},
        {"answers differ", "yes yes", "yes no", files, 1, "wrong answer 2nd values differ - expected: 'no', found: 'yes'\n"},
        {"out neither", "yes maybe", "yes no", files, 2,
         "wrong output format the 2nd token is neither yes nor no - expected: 'no', found: 'maybe'\n"},
        {"sol neither", "yes", "perhaps", files, 3, "FAIL the answer's 1st token is neither yes nor no: 'perhaps'\n"},
        {"both neither: the answer's fault", "yes maybe", "yes maybe", files, 3,
         "FAIL the answer's 2nd token is neither yes nor no: 'maybe'\n"},
    });
    expect_protocol_runs("testlib", "tokencmp", {
        {"after a stretch read alike", "a b c d x", "a b c d y", files, 1,
         "wrong answer 5th values differ - expected: 'y', found: 'x'\n"},
        {"NUL is a byte like any other", std::string("a\0xyz", 5), "a", files, 1,
         "wrong answer 1st values differ - expected: 'a', found: 'a\\x00xyz'\n"},
    });
}

// A difference found late, where a run of two files that can be read again
// is taken up again from its last look, with the pairs before counted in
// the answer's bytes: its message is the one that a run of two pipes, read
// once and watched in full, gives, and the one written here. In the last
// buffer, at a buffer's first byte, in a token across a refill, after files
// in two layouts (where a look comes every few dozen pairs), after tokens
// longer than a buffer (which the count does not take, and the run is made
// again from the start), after tokens that hold two numbers each ("1-2",
// which a count of tokens would take for one value), and in lines whose
// count runs past the last look.
struct late_difference {
    const char* program;
    const char* name;
    std::string out;
    std::string sol;
    std::string message;
    // From pipes, where it differs: a token that began before the buffer
    // is echoed from what the buffer holds of it.
    std::optional<std::string> from_pipes = std::nullopt;
};

std::vector<late_difference> late_differences()
{
    const auto repeated = [](const std::string& text, int times) {
        std::string all;
        for (int i = 0; i < times; ++i)
            all += text;
        return all;
    };
    std::string words;
    std::string words_by_lines;
    std::string numbers;
    std::string numbers_by_lines;
    for (int word = 1; word <= 100'000; ++word) {
        words += "w" + std::to_string(word) + " ";
        words_by_lines += "w" + std::to_string(word) + (word % 7 == 0 ? "\n\n" : "\t");
        numbers += std::to_string(word * 37) + " ";
        numbers_by_lines += std::to_string(word * 37) + (word % 5 == 0 ? "\n" : "  ");
    }
    // 98,304 tokens of two bytes with their white space: the next token's
    // first byte is the first of the reader's fourth fill.
    const std::string three_fills = repeated("a ", 3 * 32 * 1024);
    // A token of 200 bytes whose first 100 end the reader's third fill.
    const std::string long_word(200, 'q');
    const std::string across_fill = repeated("a ", 3 * 32 * 1024 - 50) + long_word;
    const std::string longer_than_a_buffer = std::string(100'000, 'x') + " ";
    std::string lines;
    for (int line = 1; line <= 30'000; ++line)
        lines += std::to_string(line) + (line % 4 == 0 ? "\n\n" : " x y\n");
    std::string long_line;
    for (int token = 1; token <= 60'000; ++token)
        long_line += "t" + std::to_string(token) + " ";
    std::string text_lines;
    for (int line = 1; line <= 50'000; ++line)
        text_lines += "line " + std::to_string(line) + "  \n";
    std::string cases;
    for (int number = 1; number <= 30'000; ++number)
        cases += "Case #" + std::to_string(number) + ": a b\n";
    return {
        {"tokencmp", "in the last buffer", words + "x\n", words + "y\n",
         "wrong answer 100001st values differ - expected: 'y', found: 'x'"},
        {"tokencmp", "at a buffer's first byte", three_fills + "x", three_fills + "y",
         "wrong answer 98305th values differ - expected: 'y', found: 'x'",
         "wrong answer 98305th values differ - expected: '...y', found: '...x'"},
        {"tokencmp", "in a token across a refill", across_fill + "1", across_fill + "2",
         "wrong answer 98255th values differ - expected: '" + long_word.substr(0, 64) + "...', found: '" +
             long_word.substr(0, 64) + "...'",
         "wrong answer 98255th values differ - expected: '..." + long_word.substr(0, 64) + "...', found: '..." +
             long_word.substr(0, 64) + "...'"},
        {"tokencmp", "after files in two layouts", words_by_lines + "x", words + "y",
         "wrong answer 100001st values differ - expected: 'y', found: 'x'"},
        {"tokencmp", "the output ends after two layouts", words_by_lines, words + "y",
         "wrong answer the output ended at the 100001st value - expected: 'y'"},
        {"tokencmp", "after tokens longer than a buffer", repeated(longer_than_a_buffer, 5) + "a",
         repeated(longer_than_a_buffer, 5) + "b", "wrong answer 6th values differ - expected: 'b', found: 'a'"},
        {"casecmp", "after words in another case", words + "x", words_by_lines + "Y",
         "wrong answer 100001st values differ - expected: 'Y', found: 'x'"},
        {"exactcmp", "after numbers in two layouts", numbers_by_lines + "5", numbers + "6",
         "wrong answer 100001st values differ - expected: '6', found: '5'"},
        {"exactcmp", "after tokens of two numbers", repeated("1-2 ", 60'000) + "5", repeated("1-2 ", 60'000) + "6",
         "wrong answer 120001st values differ - expected: '6', found: '5'"},
        {"exactcmp", "text after numbers", numbers + "x", numbers + "6",
         "wrong output format the 100001st value is missing - expected: '6', found text that is not a value: 'x'"},
        {"nearcmp", "after reals with exponents", repeated("1.5e3 -2e-2 ", 40'000) + "0.5",
         repeated("1.5e3 -2e-2 ", 40'000) + "0.7", "wrong answer 80001st values differ - expected: '0.7', found: '0.5'"},
        {"yesnocmp", "after answers", repeated("yes NO ", 50'000) + "maybe", repeated("Yes no ", 50'000) + "no",
         "wrong output format the 100001st token is neither yes nor no - expected: 'no', found: 'maybe'"},
        {"linecmp", "in lines past the last look", lines + "a b c\n", lines + "a b d\n",
         "wrong answer line 37501, 3rd tokens differ - expected: 'd', found: 'c'"},
        {"linecmp", "in a line across many buffers", lines + long_line + "x\n", lines + long_line + "y\n",
         "wrong answer line 37501, 60001st tokens differ - expected: 'y', found: 'x'"},
        {"linecmp", "a line's end across many buffers", lines + long_line + "\nz\n", lines + long_line + "y\n",
         "wrong answer line 37501: expected 60001st token 'y', found end of line"},
        {"textcmp", "after lines cut of their white space", text_lines + "last\n", text_lines + "lost\n",
         "wrong answer 50001st values differ - expected: 'lost\\x0a', found: 'last\\x0a'"},
        {"bytecmp", "after bytes", text_lines + "a", text_lines + "b",
         "wrong answer 638895th values differ - expected: 'b', found: 'a'"},
        {"testcasetokencmp", "in the last case", cases + "Case #30001: x\n", cases + "Case #30001: y\n",
         "wrong answer case 30001, 1st values differ - expected: 'y', found: 'x'"},
    };
}

TEST(TestlibProtocol, LateDifferences)
{
    for (const late_difference& expected : late_differences()) {
        SCOPED_TRACE(std::string(expected.program) + ": " + expected.name);
        const scratch_folder folder;
        const std::string out = folder.write_file("out", expected.out).string();
        const std::string sol = folder.write_file("sol", expected.sol).string();
        const std::string program = protocol_program("testlib", expected.program);
        const checker_run from_files = run_checker(program, {"in", out, sol});
        EXPECT_EQ(from_files.standard_error, expected.message + "\n");
        const checker_run from_pipes =
            run_checker("/bin/bash", {"-c", "exec \"$0\" in <(cat \"$1\") <(cat \"$2\")", program, out, sol});
        EXPECT_EQ(from_pipes.standard_error, expected.from_pipes.value_or(expected.message) + "\n");
        EXPECT_EQ(from_files.exit_status, from_pipes.exit_status);
    }
}

// A late difference reads the files once and the answer's bytes before the
// last look once more, a few buffers besides; CMS's run reads each file once.
TEST(TestlibProtocol, LateDifferenceReadsEachFileOnceMore)
{
    std::string words;
    for (int word = 1; word <= 200'000; ++word)
        words += "w" + std::to_string(word) + " ";
    const scratch_folder folder;
    const std::string out = folder.write_file("out", words + "x").string();
    const std::string sol = folder.write_file("sol", words + "y").string();
    const std::uint64_t both = 2 * words.size() + 2;
    const std::uint64_t few_buffers = 4 * 64 * 1024;
    const checker_run testlib = run_checker(protocol_program("testlib", "tokencmp"), {"in", out, sol});
    EXPECT_EQ(testlib.exit_status, 1);
    ASSERT_TRUE(testlib.bytes_read.has_value());
    EXPECT_LT(*testlib.bytes_read, both + words.size() + few_buffers);
    const checker_run cms = run_checker(protocol_program("cms", "tokencmp"), {"in", sol, out});
    EXPECT_EQ(cms.standard_output, "0.0\n");
    ASSERT_TRUE(cms.bytes_read.has_value());
    EXPECT_LT(*cms.bytes_read, both + few_buffers);
}

// linecmp's messages name the line where the files differ and the token
// within it, and tell a line's end or a file's in words, from files, from a
// pipe beside a file, and from two pipes, where the run counts the lines.
struct line_message {
    const char* name;
    std::string out;
    std::string sol;
    std::string message;
};

std::vector<line_message> line_messages()
{
    std::string many_lines;
    for (int line = 1; line <= 250'000; ++line)
        many_lines += std::to_string(line) + " " + std::to_string(line + 1) + "\n";
    // Lines of one token each, long enough that the buffer holds a few of
    // them; and a line that is more than a buffer long.
    std::string long_lines;
    for (int line = 1; line <= 5; ++line)
        long_lines += std::string(30'000, 'a') + "\n";
    std::string long_line;
    for (int token = 1; token <= 40'000; ++token)
        long_line += "t" + std::to_string(token) + " ";
    return {
        {"tokens differ", "1 2\n3 4\n5 6\n7 8 27\n", "1 2\n3 4\n5 6\n7 8 25\n",
         "line 4, 3rd tokens differ - expected: '25', found: '27'"},
        {"tokens differ far down", many_lines + "last line there\n", many_lines + "last line here\n",
         "line 250001, 3rd tokens differ - expected: 'here', found: 'there'"},
        {"tokens differ after long lines", long_lines + "x\n", long_lines + "y\n",
         "line 6, 1st tokens differ - expected: 'y', found: 'x'"},
        {"tokens differ in a line longer than a buffer", long_line + "x\n", long_line + "y\n",
         "line 1, 40001st tokens differ - expected: 'y', found: 'x'"},
        {"the out line goes on, past a CRLF line end", "a b\n\nc d x\n", "a b\n\nc d\r\ne\n",
         "line 3: expected end of line, found 3rd token 'x'"},
        {"the out line ends first", "1 2\n3\n", "1 2 7\n3\n", "line 1: expected 3rd token '7', found end of line"},
        {"an empty line missing", "1\n2\n", "1\n\n2\n", "line 2: expected end of line, found 1st token '2'"},
        {"an empty line too many, of white space", "1\n\n \t\n2\n", "1\n\n2\n",
         "line 3: expected 1st token '2', found end of line"},
        {"the last line missing", "1\n2\n", "1\n2\n3 4\n", "line 3: expected 1st token '3', found end of file"},
        {"the out file ends within a line", "1 2", "1 2 7\n", "line 1: expected 3rd token '7', found end of file"},
        {"a line past the answer's end", "1 2\n\n\n5 6\n", "1 2\n", "line 4: expected end of file, found 1st token '5'"},
        {"a token past the answer's end", "1 2 7\n", "1 2\n", "line 1: expected end of file, found 3rd token '7'"},
    };
}

TEST(TestlibProtocol, LinesAndTokens)
{
    std::vector<protocol_case> cases;
    for (const line_message& expected : line_messages())
        cases.push_back({expected.name, expected.out, expected.sol, {"in", "{out}", "{sol}"}, 1,
                         "wrong answer " + expected.message + "\n"});
    cases.push_back({"accepted", "1  2\r\n3\n\n", "1 2\n3", {"in", "{out}", "{sol}"}, 0,
                     "ok every line matched, and both files ended\n"});
    expect_protocol_runs("testlib", "linecmp", cases);
}

TEST(KattisProtocol, LinesAndTokensFromAPipe)
{
    std::vector<protocol_case> cases;
    for (const line_message& expected : line_messages())
        cases.push_back({expected.name, expected.out, expected.sol, {"in", "{sol}", "{feedback}"}, 43, "", "",
                         input::out_piped, {{"feedback/judgemessage.txt", "wrong answer: " + expected.message + "\n"}}});
    expect_protocol_runs("kattis", "linecmp", cases);
}

// testlib's `program` on the two texts, each from a pipe.
checker_run testlib_from_two_pipes(const std::string& program, const std::string& out, const std::string& sol)
{
    const scratch_folder folder;
    return run_checker("/bin/bash", {"-c", "exec \"$0\" in <(cat \"$1\") <(cat \"$2\")", protocol_program("testlib", program),
                                     folder.write_file("out", out), folder.write_file("sol", sol)});
}

TEST(TestlibProtocol, LinesAndTokensFromTwoPipes)
{
    for (const line_message& expected : line_messages()) {
        SCOPED_TRACE(expected.name);
        const checker_run run = testlib_from_two_pipes("linecmp", expected.out, expected.sol);
        EXPECT_EQ(run.exit_status, 1);
        EXPECT_EQ(run.standard_error, "wrong answer " + expected.message + "\n");
    }
}

// The testcase checkers' messages name the case whose block the pairs that
// matched reach into and count the value within it, and tell an answer whose
// cases are not numbered from 1 in order as the jury's failure: from files,
// from a pipe beside a file, and from two pipes.
struct case_message {
    const char* name;
    const char* program;
    std::string out;
    std::string sol;
    int testlib_status;
    // testlib's first words, then the message after them.
    const char* verdict_words;
    std::string message;
};

std::vector<case_message> case_messages()
{
    std::string many_cases;
    for (int number = 1; number <= 100'000; ++number)
        many_cases += "Case #" + std::to_string(number) + ": " + std::to_string(number) + " 7\n";
    return {
        {"values differ", "testcaseintcmp", "Case #1: 3\nCase #2: 7 8\n", "Case #1: 3\nCase #2: 7 7\n", 1, "wrong answer",
         "case 2, 2nd values differ - expected: '7', found: '8'"},
        {"values differ far down", "testcaseintcmp", many_cases + "Case #100001: 1 2 3\n",
         many_cases + "Case #100001: 1 2 4\n", 1, "wrong answer", "case 100001, 3rd values differ - expected: '4', found: '3'"},
        {"a case numbered past the next", "testcasetokencmp", "Case #1: a\nCase #3: b\n", "Case #1: a\nCase #2: b\n", 1, "wrong answer",
         "case 1, 2nd values differ - expected: 'Case #2:', found: 'Case #3:'"},
        {"the header written otherwise", "testcasetokencmp", "Case 1: a\n", "Case #1: a\n", 1, "wrong answer",
         "before the first case, 1st values differ - expected: 'Case #1:', found: 'Case 1:'"},
        {"a block that goes on", "testcasetokencmp", "Case #1: a b\nCase #2: c\n", "Case #1: a\nCase #2: c\n", 1, "wrong answer",
         "case 1, 2nd values differ - expected: 'Case #2:', found: 'b'"},
        {"an empty block where the answer has a value", "testcasetokencmp", "Case #1:\n", "Case #1: a\n", 1, "wrong answer",
         "case 1, the output ended at the 1st value - expected: 'a'"},
        {"a case past the answer's end", "testcaseintcmp", "Case #1: 5\nCase #2: 6\n", "Case #1: 5\n", 1, "wrong answer",
         "case 1, the output has a 2nd value where the answer has ended - found: 'Case #2:'"},
        {"text in a block of numbers", "testcaseintcmp", "Case #1: 5 x\n", "Case #1: 5 6\n", 2, "wrong output format",
         "case 1, the 2nd value is missing - expected: '6', found text that is not a value: 'x'"},
        {"reals beyond the tolerance", "testcaserelcmp6", "Case #1: 4.5\n", "Case #1: 3.5\n", 1, "wrong answer",
         "case 1, 1st values differ - expected: '3.5', found: '4.5'"},
        {"the answer skips a case", "testcaseintcmp", "Case #1: 5\nCase #3: 6\n", "Case #1: 5\nCase #3: 6\n", 3, "FAIL",
         "the answer's cases are not numbered from 1 in order: where case 2 must begin, it has 'Case #3:'"},
        {"the answer opens with a value", "testcasetokencmp", "x Case #1: a\n", "x Case #1: a\n", 3, "FAIL",
         "the answer's cases are not numbered from 1 in order: where case 1 must begin, it has 'x'"},
        {"the answer has the word Case in a block", "testcasetokencmp", "Case #1: Case closed\n",
         "Case #1: Case closed\n", 3, "FAIL",
         "the answer's cases are not numbered from 1 in order: where case 2 must begin, it has 'Case closed'"},
    };
}

TEST(TestlibProtocol, Cases)
{
    for (const case_message& expected : case_messages())
        expect_protocol_runs("testlib", expected.program,
                             {{expected.name, expected.out, expected.sol, {"in", "{out}", "{sol}"},
                               expected.testlib_status,
                               std::string(expected.verdict_words) + " " + expected.message + "\n"}});
    expect_protocol_runs("testlib", "testcasetokencmp",
                         {{"accepted", "Case #1: a b\nCase #2:\n", "Case #1:\na b Case #2:", {"in", "{out}", "{sol}"}, 0,
                           "ok every value matched, and both files ended\n"}});
}

// Under Kattis's protocol, an answer whose cases are out of order is a wrong
// answer, as every answer's value that matches nothing is there.
TEST(KattisProtocol, CasesFromAPipe)
{
    for (const case_message& expected : case_messages()) {
        const std::string words = expected.testlib_status == 3 ? "wrong answer" : expected.verdict_words;
        const std::string message = words + ": " + expected.message;
        expect_protocol_runs("kattis", expected.program,
                             {{expected.name, expected.out, expected.sol, {"in", "{sol}", "{feedback}"}, 43, "", "",
                               input::out_piped, {{"feedback/judgemessage.txt", message + "\n"}}}});
    }
}

TEST(TestlibProtocol, CasesFromTwoPipes)
{
    for (const case_message& expected : case_messages()) {
        SCOPED_TRACE(expected.name);
        const checker_run run = testlib_from_two_pipes(expected.program, expected.out, expected.sol);
        EXPECT_EQ(run.exit_status, expected.testlib_status);
        EXPECT_EQ(run.standard_error, std::string(expected.verdict_words) + " " + expected.message + "\n");
    }
}

TEST(KattisProtocol, Outcomes)
{
    const std::vector<std::string> files = {"in", "{sol}", "{feedback}"};
    const auto message = [](std::string line) {
        return std::vector<std::pair<std::string, std::optional<std::string>>>{
            {"feedback/judgemessage.txt", line + "\n"}, {"feedback/judgeerror.txt", std::nullopt}};
    };
    expect_protocol_runs("kattis", "exactcmp", {
        {"accepted, from a file", "1 2 3", "1\n2\n3\n", files, 42, "", "", input::out_file,
         message("accepted: every value matched, and both files ended")},
        {"accepted, from a pipe", "1 2 3", "1\n2\n3\n", files, 42, "", "", input::out_piped,
         message("accepted: every value matched, and both files ended")},
        {"wrong answer, from a pipe", "1 2 6", "1 2 5", files, 43, "", "", input::out_piped,
         message("wrong answer: 3rd values differ - expected: '5', found: '6'")},
        {"text where a value is due", "x", "5", files, 43, "", "", input::out_file,
         message("wrong output format: the 1st value is missing - expected: '5', found text that is not a value: 'x'")},
        {"nothing on standard input", none, "5", files, 43, "", "", input::none,
         message("wrong answer: the output ended at the 1st value - expected: '5'")},
        {"a feedback folder with a slash", "5", "5", {"in", "{sol}", "{feedback}/"}, 42, "", "", input::out_piped,
         message("accepted: every value matched, and both files ended")},
        // The validator stops at the first pair and leaves the rest of the pipe unread.
        {"a long output rejected at once", "0 " + std::string(1 << 20, '1'), "1", files, 43, "", "", input::out_piped,
         message("wrong answer: 1st values differ - expected: '1', found: '0'")},
        {"a token across two fills of a pipe", std::string(64 * 1024 - 3, ' ') + "123456789", "1", files, 43, "", "",
         input::out_piped, message("wrong answer: 1st values differ - expected: '1', found: '...456789'")},
        {"a token across two fills of a file", std::string(64 * 1024 - 3, ' ') + "123456789", "1", files, 43, "", "",
         input::out_file, message("wrong answer: 1st values differ - expected: '1', found: '123456789'")},
    });
    std::string at_fill;
    for (int token = 0; token < 32 * 1024; ++token)
        at_fill += "a ";
    const std::string long_token = std::string(100'000, 'x') + "1";
    expect_protocol_runs("kattis", "tokencmp", {
        {"a token at a fill's first byte of a file", at_fill + "x", at_fill + "y", files, 43, "", "", input::out_file,
         message("wrong answer: 32769th values differ - expected: 'y', found: 'x'")},
        // Of a pipe, its part in the reader's buffer: the part past the
        // first 64 KiB, read on in lockstep with the answer's.
        {"a token longer than a fill of a pipe", "a " + long_token, "a " + std::string(100'000, 'x') + "2", files, 43,
         "", "", input::out_piped,
         message("wrong answer: 2nd values differ - expected: '" + long_token.substr(0, 64) + "...', found: '..." +
                 long_token.substr(0, 64) + "...'")},
        {"a token after one longer than a fill of a pipe", long_token + " a", long_token + " b", files, 43, "", "",
         input::out_piped, message("wrong answer: 2nd values differ - expected: 'b', found: 'a'")},
    });
}

TEST(KattisProtocol, JudgeErrors)
{
    const auto error = [](std::string line) {
        return std::vector<std::pair<std::string, std::optional<std::string>>>{
            {"feedback/judgeerror.txt", line + "\n"}, {"feedback/judgemessage.txt", std::nullopt}};
    };
    const std::string usage = "judge error: usage: VALIDATOR INPUT ANSWER FEEDBACK_DIR < OUTPUT\n";
    expect_protocol_runs("kattis", "nearcmp", {
        {"answer missing", "1", none, {"in", "{missing}", "{feedback}"}, 1,
         "judge error: the answer file does not open: '{missing}' (No such file or directory)\n", "", input::out_piped,
         error("judge error: the answer file does not open: '{missing}' (No such file or directory)")},
        {"a flag, which this kind does not take", "1", "1", {"in", "{sol}", "{feedback}", "float_tolerance", "1e-6"}, 1,
         "judge error: nearcmp takes no flags, and was given 'float_tolerance'\n", "", input::out_piped,
         error("judge error: nearcmp takes no flags, and was given 'float_tolerance'")},
        {"feedback folder missing", "1", "1", {"in", "{sol}", "{missing}"}, 1,
         "judge error: cannot write '{missing}/judgemessage.txt' (No such file or directory), to tell: accepted: every value matched, and both files ended\n",
         "", input::out_piped},
        {"feedback folder that is a file", "1", "2", {"in", "{sol}", "{out}"}, 1,
         "judge error: cannot write '{out}/judgemessage.txt' (Not a directory), to tell: wrong answer: 1st values differ - expected: '2', found: '1'\n",
         "", input::out_file},
        {"answer a folder", "1", none, {"in", "{folder}", "{feedback}"}, 1,
         "judge error: the answer cannot be read: '{folder}' (Is a directory)\n", "", input::out_piped,
         error("judge error: the answer cannot be read: '{folder}' (Is a directory)")},
        {"standard input a folder", "1", "", {"in", "{sol}", "{feedback}"}, 1,
         "judge error: the output cannot be read: standard input (Is a directory)\n", "", input::folder,
         error("judge error: the output cannot be read: standard input (Is a directory)")},
        {"no feedback folder named", "1", "1", {"in", "{sol}"}, 1, usage, "", input::out_piped},
        {"an empty feedback folder path", "1", "1", {"in", "{sol}", ""}, 1,
         "judge error: the feedback folder's path is empty\n", "", input::out_piped},
        {"no arguments", "1", "1", {}, 1, usage, "", input::out_piped},
    });
}

// Standard input open for writing only, as a judge may leave it: its read
// fails, and the output is never taken for an empty one, which this empty
// answer would accept.
TEST(KattisProtocol, StandardInputOpenForWritingOnly)
{
    const scratch_folder folder;
    const std::string sol = folder.write_file("sol", "").string();
    const std::string feedback = (folder.path() / "feedback").string();
    std::filesystem::create_directory(feedback);
    const checker_run run = run_checker(
        "/bin/sh", {"-c", "exec \"$0\" in \"$1\" \"$2\" 0>/dev/null", protocol_program("kattis", "exactcmp"), sol, feedback});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.standard_error, "judge error: the output cannot be read: standard input (Bad file descriptor)\n");
}

TEST(KattisProtocol, AnswerThatMatchesNothingIsAWrongAnswer)
{
    expect_protocol_runs("kattis", "yesnocmp", {
        {"sol neither", "yes", "perhaps", {"in", "{sol}", "{feedback}"}, 43, "", "", input::out_piped,
         {{"feedback/judgemessage.txt", "wrong answer: the answer's 1st token is neither yes nor no: 'perhaps'\n"}}},
    });
    // CMS's run is watched only for how it ended, which takes a token that
    // matches nothing for a pair that differs: the same words.
    expect_protocol_runs("cms", "yesnocmp", {
        {"sol neither", "yes", "perhaps", {"in", "{sol}", "{out}"}, 0, "translate:wrong\n", "0.0\n"},
        {"out neither", "yes maybe", "yes no", {"in", "{sol}", "{out}"}, 0, "translate:wrong\n", "0.0\n"},
    });
}

TEST(CmsProtocol, Outcomes)
{
    const std::vector<std::string> files = {"in", "{sol}", "{out}"};
    const std::string usage = "usage: CHECKER INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT\n";
    expect_protocol_runs("cms", "exactcmp", {
        {"accepted", "1 2 3", "1\n2\n3\n", files, 0, "translate:success\n", "1.0\n"},
        {"accepted at text", "1 x", "1 y", files, 0, "translate:success\n", "1.0\n"},
        {"values differ", "1 2 6", "1 2 5", files, 0, "translate:wrong\n", "0.0\n"},
        {"out ends early", "1", "1 2", files, 0, "translate:wrong\n", "0.0\n"},
        {"text where a value is due", "x", "1", files, 0, "translate:wrong\n", "0.0\n"},
        {"contestant's output missing", none, "1", {"in", "{sol}", "{missing}"}, 0, "translate:wrong\n", "0.0\n"},
        {"extra arguments are ignored", "4", "4", {"in", "{sol}", "{out}", "{missing}"}, 0, "translate:success\n", "1.0\n"},
        {"correct output missing", "1", none, {"in", "{missing}", "{out}"}, 1,
         "the answer file does not open: '{missing}' (No such file or directory)\n"},
        {"contestant's output a folder", none, "1", {"in", "{sol}", "{folder}"}, 1,
         "the output cannot be read: '{folder}' (Is a directory)\n"},
        {"correct output a folder", "", none, {"in", "{folder}", "{out}"}, 1,
         "the answer cannot be read: '{folder}' (Is a directory)\n"},
        {"contestant's output opens, then its read fails", none, "1", {"in", "{sol}", "/proc/self/mem"}, 1,
         "the output cannot be read: '/proc/self/mem' (Input/output error)\n"},
        {"both missing: the jury's file is told", none, none, {"in", "{missing}", "{missing}"}, 1,
         "the answer file does not open: '{missing}' (No such file or directory)\n"},
        {"too few arguments", "1", "1", {"in", "{sol}"}, 1, usage},
        {"no arguments", none, none, {}, 1, usage},
    });
}

// The score leaves before the message, as explaincmp tells them; a score
// that cannot be written (standard output full, or closed) is a failure, so
// that CMS does not take the evaluation as one without a score.
TEST(CmsProtocol, ScoreFirst)
{
    const scratch_folder folder;
    const std::string sol = folder.write_file("sol", "1").string();
    const std::string program = protocol_program("cms", "exactcmp");
    const auto run = [&](const std::string& redirections) {
        return run_checker("/bin/sh", {"-c", "exec \"$0\" in \"$1\" \"$1\" " + redirections, program, sol});
    };
    const checker_run both = run("2>&1");
    EXPECT_EQ(both.standard_output, "1.0\ntranslate:success\n");
    EXPECT_EQ(both.exit_status, 0);
    const checker_run full = run(">/dev/full");
    EXPECT_EQ(full.standard_error, "cannot write standard output (No space left on device), to tell: 1.0\n");
    EXPECT_EQ(full.exit_status, 1);
    const checker_run closed = run(">&-");
    EXPECT_EQ(closed.standard_error, "cannot write standard output (Bad file descriptor), to tell: 1.0\n");
    EXPECT_EQ(closed.exit_status, 1);
}

}  // namespace
