// exactcmp as a judge sees it: argument vectors and file contents in, exact
// standard output bytes and exit status out, and never a byte on standard error.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_checker.h"
#include "scratch_folder.h"

namespace {

const std::string accepted = "10\nAccepted\n";
const std::string wrong_answer = "0\nWrong answer\n";
const std::string out_unopened = "0\nCannot open out file\n";
const std::string sol_unopened = "0\nCannot open sol file\n";

struct end_to_end_case {
    const char* name;
    // "{out}", "{sol}", "{missing}" and "{folder}" stand for paths in the
    // case's own folder; "{missing}" never exists, "{folder}" is the folder.
    std::vector<std::string> arguments;
    std::optional<std::string> out_contents;  // none: no file at "{out}"
    std::optional<std::string> sol_contents;  // none: no file at "{sol}"
    std::string expected_output;
    int expected_status;
};

void expect_runs(const std::vector<end_to_end_case>& cases)
{
    for (const end_to_end_case& expected : cases) {
        SCOPED_TRACE(expected.name);
        const scratch_folder folder;
        if (expected.out_contents)
            folder.write_file("out", *expected.out_contents);
        if (expected.sol_contents)
            folder.write_file("sol", *expected.sol_contents);
        const std::map<std::string, std::string> paths = {
            {"{out}", (folder.path() / "out").string()},
            {"{sol}", (folder.path() / "sol").string()},
            {"{missing}", (folder.path() / "missing").string()},
            {"{folder}", folder.path().string()},
        };
        std::vector<std::string> arguments;
        for (const std::string& argument : expected.arguments)
            arguments.push_back(paths.contains(argument) ? paths.at(argument) : argument);

        const checker_run run = run_checker(EXACTCMP_PATH, arguments);
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.standard_output, expected.expected_output);
        EXPECT_EQ(run.exit_status, expected.expected_status);
        EXPECT_EQ(run.standard_error, "");
    }
}

TEST(ExactcmpEndToEnd, ArgumentShapes)
{
    const auto none = std::nullopt;
    expect_runs({
        {"no arguments", {}, none, none, out_unopened, 1},
        {"only the ignored argument", {"x"}, none, none, out_unopened, 1},
        {"ignored argument and out, no sol argument", {"x", "{out}"}, "1", none, sol_unopened, 1},
        {"ignored argument and a missing out", {"x", "{missing}"}, none, none, out_unopened, 1},
        {"out and sol both missing", {"x", "{out}", "{sol}"}, none, none, out_unopened, 1},
        {"out missing, sol present", {"x", "{out}", "{sol}"}, none, "1", out_unopened, 1},
        {"out present, sol missing", {"x", "{out}", "{sol}"}, "1", none, sol_unopened, 1},
        {"empty out path", {"x", "", "{sol}"}, none, "1", out_unopened, 1},
        {"empty sol path", {"x", "{out}", ""}, "1", none, sol_unopened, 1},
        {"ignored argument names no file", {"{missing}", "{out}", "{sol}"}, "1 2", "1 2", accepted, 0},
        {"ignored argument is empty", {"", "{out}", "{sol}"}, "1 2", "1 2", accepted, 0},
        {"same path twice", {"x", "{out}", "{out}"}, "1 2 3 x", none, accepted, 0},
        {"arguments beyond the third", {"x", "{out}", "{sol}", "{missing}", "--help"}, "5", "5", accepted, 0},
        {"arguments beyond the third, different values", {"x", "{out}", "{sol}", "{out}"}, "5", "6", wrong_answer, 0},
        // A directory opens, and reads as an empty file.
        {"directory as out, empty sol", {"x", "{folder}", "{sol}"}, none, "", accepted, 0},
        {"directory as out, sol with a value", {"x", "{folder}", "{sol}"}, none, "1", wrong_answer, 0},
        {"directory as out, sol missing", {"x", "{folder}", "{sol}"}, none, none, sol_unopened, 1},
        {"directory as sol, empty out", {"x", "{out}", "{folder}"}, " \n", none, accepted, 0},
        {"directory as sol, out with a value", {"x", "{out}", "{folder}"}, "0", none, wrong_answer, 0},
        {"directory as both", {"x", "{folder}", "{folder}"}, none, none, accepted, 0},
    });
}

TEST(ExactcmpEndToEnd, FileContents)
{
    expect_runs({
        {"same values, different layout", {"x", "{out}", "{sol}"}, "1 2 3\n", "1\n2\n3\n", accepted, 0},
        {"line feeds against carriage returns", {"x", "{out}", "{sol}"}, "4\n5\n", "4\r\n5\r\n", accepted, 0},
        {"both empty", {"x", "{out}", "{sol}"}, "", "", accepted, 0},
        {"different values", {"x", "{out}", "{sol}"}, "5", "6", wrong_answer, 0},
        {"fewer values", {"x", "{out}", "{sol}"}, "1 2", "1 2 3", wrong_answer, 0},
        {"more values", {"x", "{out}", "{sol}"}, "1 2 3", "1 2", wrong_answer, 0},
        {"decimal against integer", {"x", "{out}", "{sol}"}, "7.0", "7", wrong_answer, 0},
        {"both stop at text", {"x", "{out}", "{sol}"}, "12abc", "12 abc", accepted, 0},
        {"limits", {"x", "{out}", "{sol}"}, "9223372036854775807 -9223372036854775808",
         "+9223372036854775807\n-9223372036854775808\n", accepted, 0},
    });
}

}  // namespace
