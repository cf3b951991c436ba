// exactcmp as a judge sees it: argument vectors and file contents in, exact
// standard output bytes and exit status out, and never a byte on standard error.
#include <optional>

#include <gtest/gtest.h>

#include "end_to_end_cases.h"

namespace {

void expect_runs(const std::vector<end_to_end_case>& cases)
{
    ::expect_runs(EXACTCMP_PATH, cases);
}

TEST(ExactcmpEndToEnd, ArgumentShapes)
{
    const auto none = std::nullopt;
    expect_runs({
        {"no arguments", none, none, out_unopened, 1, {}},
        {"only the ignored argument", none, none, out_unopened, 1, {"x"}},
        {"ignored argument and out, no sol argument", "1", none, sol_unopened, 1, {"x", "{out}"}},
        {"ignored argument and a missing out", none, none, out_unopened, 1, {"x", "{missing}"}},
        {"out and sol both missing", none, none, out_unopened, 1},
        {"out missing, sol present", none, "1", out_unopened, 1},
        {"out present, sol missing", "1", none, sol_unopened, 1},
        {"empty out path", none, "1", out_unopened, 1, {"x", "", "{sol}"}},
        {"empty sol path", "1", none, sol_unopened, 1, {"x", "{out}", ""}},
        {"ignored argument names no file", "1 2", "1 2", accepted, 0, {"{missing}", "{out}", "{sol}"}},
        {"ignored argument is empty", "1 2", "1 2", accepted, 0, {"", "{out}", "{sol}"}},
        {"same path twice", "1 2 3 x", none, accepted, 0, {"x", "{out}", "{out}"}},
        {"arguments beyond the third", "5", "5", accepted, 0, {"x", "{out}", "{sol}", "{missing}", "--help"}},
        {"arguments beyond the third, different values", "5", "6", wrong_answer, 0, {"x", "{out}", "{sol}", "{out}"}},
        // A directory opens, and reads as an empty file.
        {"directory as out, empty sol", none, "", accepted, 0, {"x", "{folder}", "{sol}"}},
        {"directory as out, sol with a value", none, "1", wrong_answer, 0, {"x", "{folder}", "{sol}"}},
        {"directory as out, sol missing", none, none, sol_unopened, 1, {"x", "{folder}", "{sol}"}},
        {"directory as sol, empty out", " \n", none, accepted, 0, {"x", "{out}", "{folder}"}},
        {"directory as sol, out with a value", "0", none, wrong_answer, 0, {"x", "{out}", "{folder}"}},
        {"directory as both", none, none, accepted, 0, {"x", "{folder}", "{folder}"}},
    });
}

TEST(ExactcmpEndToEnd, FileContents)
{
    expect_runs({
        {"same values, different layout", "1 2 3\n", "1\n2\n3\n", accepted},
        {"line feeds against carriage returns", "4\n5\n", "4\r\n5\r\n", accepted},
        {"both empty", "", "", accepted},
        {"different values", "5", "6", wrong_answer},
        {"fewer values", "1 2", "1 2 3", wrong_answer},
        {"more values", "1 2 3", "1 2", wrong_answer},
        {"decimal against integer", "7.0", "7", wrong_answer},
        {"both stop at text", "12abc", "12 abc", accepted},
        {"limits", "9223372036854775807 -9223372036854775808", "+9223372036854775807\n-9223372036854775808\n",
         accepted},
    });
}

}  // namespace
