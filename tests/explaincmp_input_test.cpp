// explaincmp's input side: what it does with files that are not plain files
// (directories, devices, pipes, standard input), with read errors, with files
// that change under it and with an output that cannot be written; and that
// it reads only a bounded amount past where the run stopped, and again only
// around what it tells before that, counted in bytes read, whatever the
// files hold.
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "exactcmp/integer_kind.h"
#include "files/input_file.h"
#include "memory_streams.h"
#include "record/explain_run.h"
#include "run_checker.h"
#include "scratch_folder.h"

namespace {

using json = nlohmann::json;

// Runs explaincmp through the shell, so that `script` can give it pipes and
// redirections: in it, "$0" is explaincmp and "$1" and "$2" are `first` and
// `second`.
checker_run run_in_shell(const std::string& script, const std::string& first = "", const std::string& second = "")
{
    return run_checker("/bin/sh", {"-c", script, EXPLAINCMP_PATH, first, second});
}

json parsed(const checker_run& run)
{
    return json::parse(run.standard_output);
}

// The run takes a failed read for the end of the file, as the checkers do;
// explaincmp tells the failure, its reason and offset, and ends in trouble.
TEST(ExplaincmpInput, ReadErrorsOfSpecialFiles)
{
    const scratch_folder folder;
    const std::string one = folder.write_file("one", "1").string();
    const std::string directory = folder.path().string();
    const json failed_at_start = {{"read", "error"}, {"line", 1}, {"column", 1}, {"offset", 0}};
    const struct {
        const char* name;
        std::string out;
        std::string sol;
        const char* verdict;
        std::vector<std::string> failing;  // paths, in order
        const char* reason;
    } cases[] = {
        {"a directory as out file", directory, one, "Wrong answer", {directory}, "Is a directory"},
        {"two directories", directory, directory, "Accepted", {directory, directory}, "Is a directory"},
        {"a file that fails at its first read", one, "/proc/self/mem", "Wrong answer", {"/proc/self/mem"},
         "Input/output error"},
    };
    for (const auto& [name, out, sol, verdict, failing, reason] : cases) {
        SCOPED_TRACE(name);
        std::string expected_error;
        std::string expected_json_error;
        for (const std::string& path : failing) {
            const std::string message = path + ": read error at offset 0: " + reason;
            expected_error += "explaincmp: " + message + "\n";
            expected_json_error += (expected_json_error.empty() ? "" : "; ") + message;
        }
        const checker_run text = run_checker(EXPLAINCMP_PATH, {"exact", out, sol});
        EXPECT_EQ(text.exit_status, 2);
        EXPECT_EQ(text.standard_error, expected_error);
        const std::string role = failing[0] == out ? "found (out)" : "expected (sol)";
        EXPECT_NE(text.standard_output.find("\n" + failing[0] + ":1:1: " + role + ": read error: " + reason +
                                            " (offset 0), which the checker takes for the end of the file\n"),
                  std::string::npos)
            << text.standard_output;

        const checker_run as_json = run_checker(EXPLAINCMP_PATH, {"exact", out, sol, "--json"});
        EXPECT_EQ(as_json.exit_status, 2);
        const json told = parsed(as_json);
        EXPECT_EQ(told["verdict"], verdict);
        EXPECT_EQ(told["error"], expected_json_error);
        json expected_read = failed_at_start;
        expected_read["error"] = reason;
        EXPECT_EQ(told[failing[0] == out ? "out" : "sol"], expected_read);
    }
}

// A stream whose read fails at a chosen offset, as the out file, against
// the whole text as the sol file: the run stops there, and neither the run
// nor the second pass reads a byte past it.
TEST(ExplaincmpInput, ReadErrorAtAChosenOffset)
{
    std::string many_sevens;
    for (int i = 0; i < 50'000; ++i)
        many_sevens += "7 ";
    const struct {
        std::string text;
        std::size_t fails_at;
        std::uint64_t matched;
        read_outcome read;
        const char* value;
        std::uint64_t column;
    } cases[] = {
        {"12 34 56", 0, 0, read_outcome::end, "", 1},
        {"12 34 56", 2, 1, read_outcome::end, "", 3},
        // The value is cut short: the checker reads 3 where the file has 34.
        {"12 34 56", 4, 1, read_outcome::value, "3", 4},
        // Past the first buffer fill, at the space after a value.
        {many_sevens, 65'547, 32'774, read_outcome::end, "", 65'548},
    };
    for (const auto& [text, fails_at, matched, read, value, column] : cases) {
        SCOPED_TRACE(fails_at);
        scripted_stream failing(text, fails_at);
        text_stream whole(text);
        input_file out(failing.get());
        input_file sol(whole.get());
        compared_files files{nullptr, nullptr, "out", "sol", {}, {}};
        const explanation told = explain_run<integer_kind>(out, sol, files, "exactcmp");
        EXPECT_EQ(told.reached, verdict::wrong_answer);
        EXPECT_EQ(told.matched, matched);
        EXPECT_EQ(told.out.read, read);
        EXPECT_EQ(told.out.value, value);
        EXPECT_EQ(told.out.column, column);
        EXPECT_EQ(told.out.error, "Input/output error");
        EXPECT_EQ(told.out.error_offset, fails_at);
        EXPECT_EQ(told.sol.error, "");
        EXPECT_EQ(failing.bytes_served(), fails_at);
    }
}

// Whatever the files hold, explaincmp reads each about as far as the run did
// and a mebibyte past where it stopped, a few times over (the token, its
// line, the rests of both files compared), and gives the length of a token
// that goes on beyond that as "at least".
TEST(ExplaincmpInput, ReadsABoundedAmountPastTheStop)
{
    const scratch_folder folder;
    const std::string one = folder.write_file("one", "1").string();
    const std::string sparse = folder.write_file("sparse", "").string();
    ASSERT_EQ(truncate(sparse.c_str(), off_t{4} << 30), 0);
    const std::string long_token = folder.write_file("long_token", "1 ").string();
    {
        const std::string block(1 << 20, 'x');
        std::FILE* const file = std::fopen(long_token.c_str(), "ab");
        ASSERT_NE(file, nullptr);
        for (int i = 0; i < 400; ++i)
            std::fwrite(block.data(), 1, block.size(), file);
        ASSERT_EQ(std::fclose(file), 0);
    }
    constexpr std::uint64_t bound = 12 << 20;
    const struct {
        const char* kind;
        std::string out;
        std::string sol;
        const char* text_side;
        std::uint64_t offset;
    } cases[] = {
        {"exact", "/dev/zero", one, "out", 0},
        {"exact", one, "/dev/zero", "sol", 0},
        {"near", "/dev/zero", "/dev/zero", "sol", 0},
        {"exact", sparse, one, "out", 0},
        {"near", one, sparse, "sol", 0},
        {"near", long_token, one, "out", 2},
    };
    for (const auto& [kind, out, sol, text_side, offset] : cases) {
        SCOPED_TRACE(std::string(kind) + " " + out + " " + sol);
        const checker_run run = run_checker(EXPLAINCMP_PATH, {kind, out, sol, "--json"});
        ASSERT_TRUE(run.bytes_read.has_value());
        EXPECT_LT(*run.bytes_read, bound);
        const json told = parsed(run);
        EXPECT_EQ(told[text_side]["read"], "text");
        EXPECT_EQ(told[text_side]["offset"], offset);
        EXPECT_EQ(told[text_side]["length"], read_beyond_stop);
        EXPECT_EQ(told[text_side]["length_at_least"], true);
    }
    const checker_run plain = run_checker(EXPLAINCMP_PATH, {"exact", one, "/dev/zero"});
    EXPECT_NE(plain.standard_output.find("\"... (at least 1048576 bytes at offset 0)\n"), std::string::npos);
    EXPECT_LT(*plain.bytes_read, bound);
}

// Nor does it read again what lies before: the run's checkpoints take the
// second pass to the end of a long accepted file, and past 64 MiB of white
// space before the deciding token, with lines and columns counted right.
TEST(ExplaincmpInput, SecondPassReadsOnlyAroundWhatItTells)
{
    const scratch_folder folder;
    constexpr std::size_t size = 64 << 20;
    std::string lines;
    for (int i = 0; lines.size() < size; ++i)
        lines += std::to_string(1'000'000 + i % 1'000'000) + "\n";
    const std::string long_file = folder.write_file("lines", lines).string();
    const std::string spaces = folder.write_file("spaces", std::string(size, ' ') + "\t1\n").string();
    const std::string two = folder.write_file("two", "2").string();
    constexpr std::uint64_t second_pass_bound = 8 << 20;
    const struct {
        std::string out;
        std::string sol;
        std::uint64_t run_reads;  // bytes, both files
        json out_read;
    } cases[] = {
        {long_file, long_file, 2 * lines.size(),
         {{"read", "end"}, {"line", lines.size() / 8 + 1}, {"column", 1}, {"offset", lines.size()}}},
        {spaces, two, size + 4,
         {{"read", "value"}, {"line", 1}, {"column", size + 2}, {"offset", size + 1}, {"text", "1"}, {"length", 1},
          {"value", "1"}}},
    };
    for (const auto& [out, sol, run_reads, out_read] : cases) {
        SCOPED_TRACE(out);
        const checker_run run = run_checker(EXPLAINCMP_PATH, {"exact", out, sol, "--json"});
        ASSERT_TRUE(run.bytes_read.has_value());
        EXPECT_LT(*run.bytes_read, run_reads + second_pass_bound);
        json told = parsed(run)["out"];
        told.erase("context");
        EXPECT_EQ(told, out_read);
    }
}

// A pipe, standard input as "-", and an endless pipe: each is copied as it
// is read, and told as a file would be.
TEST(ExplaincmpInput, StreamsThatCannotSeek)
{
    const scratch_folder folder;
    const std::string sol = folder.write_file("sol", "1 2\n4").string();
    const json third_value = {{"read", "value"}, {"line", 1}, {"column", 5}, {"offset", 4},
                              {"text", "3"}, {"length", 1}, {"value", "3"},
                              {"context", {{"text", "1 2 3"}, {"token_start", 4}, {"token_width", 1},
                                           {"cut_before", false}, {"cut_after", false}}}};
    for (const char* script : {"printf '1 2 3' | exec \"$0\" exact - \"$1\" --json",
                               "printf '1 2 3' | exec \"$0\" exact /dev/stdin \"$1\" --json"}) {
        SCOPED_TRACE(script);
        const checker_run run = run_in_shell(script, sol);
        EXPECT_EQ(run.exit_status, 1);
        EXPECT_EQ(run.standard_error, "");
        EXPECT_EQ(parsed(run)["out"], third_value);
    }
    const checker_run plain = run_in_shell("printf '1 2 3' | exec \"$0\" exact - \"$1\"", sol);
    EXPECT_NE(plain.standard_output.find("\n-:1:5: found (out): value 3 from \"3\" (1 byte at offset 4)\n"), std::string::npos);

    // Closed, standard input is not the file that opened in its place.
    const checker_run closed = run_in_shell("exec \"$0\" exact \"$1\" - <&-", sol);
    EXPECT_EQ(closed.standard_output, "exactcmp: Cannot open sol file\n");
    EXPECT_EQ(closed.standard_error, "explaincmp: -: Bad file descriptor\n");
    EXPECT_EQ(closed.exit_status, 2);

    const checker_run endless = run_in_shell("cat /dev/zero | exec \"$0\" exact \"$1\" -", sol);
    EXPECT_EQ(endless.exit_status, 1);
    const json told = parsed(run_in_shell("cat /dev/zero | exec \"$0\" near - \"$1\" --json", sol));
    EXPECT_EQ(told["out"]["length"], read_beyond_stop);
    EXPECT_EQ(told["out"]["length_at_least"], true);
}

// A copy that cannot be kept (here, a file size limit) leaves the second
// pass nothing to trust: only the verdict is told, and the reason.
TEST(ExplaincmpInput, CopyThatCannotBeKept)
{
    const scratch_folder folder;
    const std::string sol = folder.write_file("sol", "5").string();
    const std::string script = "trap '' XFSZ; ulimit -f 1; head -c 100000 /dev/zero | tr '\\0' 7 | exec \"$0\" exact - \"$1\"";
    const std::string error = "-: cannot keep a copy of what was read, to read it a second time: File too large";
    const checker_run plain = run_in_shell(script, sol);
    EXPECT_EQ(plain.standard_output, "exactcmp: Wrong answer\n");
    EXPECT_EQ(plain.standard_error, "explaincmp: " + error + "\n");
    EXPECT_EQ(plain.exit_status, 2);
    const checker_run as_json = run_in_shell(script + " --json", sol);
    EXPECT_EQ(parsed(as_json), (json{{"checker", "exactcmp"}, {"verdict", "Wrong answer"}, {"out_path", "-"}, {"sol_path", sol}, {"error", error}}));
    EXPECT_EQ(as_json.exit_status, 2);
}

// A regular file is read again in place, so it must be as it was: a change
// of its size or time between the passes is caught.
TEST(ExplaincmpInput, RegularFileThatChanged)
{
    const struct {
        const char* name;
        void (*change)(const std::string& path);
    } cases[] = {
        {"unchanged", [](const std::string&) {}},
        {"grown", [](const std::string& path) { ASSERT_EQ(truncate(path.c_str(), 100), 0); }},
        {"shrunk", [](const std::string& path) { ASSERT_EQ(truncate(path.c_str(), 2), 0); }},
        {"rewritten, same size",
         [](const std::string& path) {
             const timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
             ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        const scratch_folder folder;
        const std::string path = folder.write_file("file", "1 2 3").string();
        input_file file(path.c_str());
        char bytes[16];
        EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, file.stream()), 5u);
        change(path);
        file.view(5);
        EXPECT_EQ(file.changed(), std::string(name) != "unchanged");
    }
}

// A failed write of the report is trouble, as for cmp and diff.
TEST(ExplaincmpInput, OutputThatCannotBeWritten)
{
    const scratch_folder folder;
    const std::string file = folder.write_file("file", "1").string();
    const struct {
        const char* redirection;
        const char* reason;
    } cases[] = {{"> /dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
    for (const auto& [redirection, reason] : cases)
        for (const char* json_option : {"", " --json"}) {
            SCOPED_TRACE(std::string(redirection) + json_option);
            const checker_run run =
                run_in_shell(std::string("exec \"$0\" exact \"$1\" \"$1\"") + json_option + " " + redirection, file);
            EXPECT_EQ(run.standard_error, std::string("explaincmp: write error: ") + reason + "\n");
            EXPECT_EQ(run.exit_status, 2);
        }
}

// The second pass finds lines and columns a block at a time: tokens after
// runs of white space of every kind and length, across buffer fills, each
// found where a plain count puts it, whether it counts from the first byte or
// from the checkpoints that the run noted in reads of any size (their spacing
// small here, so that they are thinned out many times over).
TEST(ExplaincmpInput, SecondPassFindsEveryToken)
{
    std::mt19937 random(14);
    const char white[] = {' ', '\n', '\t', '\r', '\v', '\f'};
    struct token {
        std::uint64_t start;
        std::uint64_t end;
        std::uint64_t line;
        std::uint64_t column;
    };
    std::string text;
    std::vector<token> tokens;
    std::uint64_t line = 1;
    std::uint64_t line_start = 0;
    for (int i = 0; i < 400; ++i) {
        const std::size_t run = random() % 4 == 0 ? random() % 100'000 : random() % 20;
        const bool only_spaces = random() % 2 == 0;
        for (std::size_t j = 0; j < run; ++j) {
            text += only_spaces ? ' ' : white[random() % sizeof white];
            if (text.back() == '\n') {
                ++line;
                line_start = text.size();
            }
        }
        const std::uint64_t start = text.size();
        text += std::string(1 + random() % 80, static_cast<char>('a' + i % 26));
        tokens.push_back({start, text.size(), line, start - line_start + 1});
    }
    line_index nothing_noted;
    line_index noted(16);
    for (std::size_t at = 0, count = 0; at < text.size(); at += count) {
        count = std::min<std::size_t>(text.size() - at, random() % 70'000);
        noted.note(text.data() + at, count);
    }
    for (const line_index* lines : {&nothing_noted, &noted}) {
        text_stream stream(text);
        file_rereader again(stream.get(), {text.size(), true}, *lines);
        std::uint64_t before = 0;
        for (const token& expected : tokens) {
            SCOPED_TRACE(expected.start);
            const text_position at = again.move_to_token(before, expected.end);
            ASSERT_EQ(at.offset, expected.start);
            ASSERT_EQ(at.line, expected.line);
            ASSERT_EQ(at.column, expected.column);
            const token_text read = again.read_token(expected.end);
            ASSERT_EQ(read.length, expected.end - expected.start);
            ASSERT_EQ(read.first_bytes, text.substr(expected.start, std::min<std::uint64_t>(read.length, shown_token_bytes)));
            before = expected.end;
        }
    }
}

}  // namespace
