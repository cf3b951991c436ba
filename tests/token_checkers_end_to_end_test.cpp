// The token checkers as a judge sees them: argument vectors and file contents
// in, exact standard output bytes and exit status out, and never a byte on
// standard error. Each program's own rule has its table; the command line and
// the odd files are the same for all.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "end_to_end_cases.h"

using namespace std::string_literals;

namespace {

const std::vector<std::string> token_checkers = {TOKENCMP_PATH, CASECMP_PATH, YESNOCMP_PATH, LINECMP_PATH};

TEST(TokenCheckersEndToEnd, ArgumentShapesAndOddFiles)
{
    const auto none = std::nullopt;
    for (const std::string& checker : token_checkers) {
        SCOPED_TRACE(checker);
        expect_runs(checker, {
            {"no arguments", none, none, out_unopened, 1, {}},
            {"out present, sol missing", "yes", none, sol_unopened, 1},
            {"out and sol both missing", none, none, out_unopened, 1},
            {"ignored argument names no file", "no", "no", accepted, 0, {"{missing}", "{out}", "{sol}"}},
            {"arguments beyond the third", "yes", "yes", accepted, 0, {"x", "{out}", "{sol}", "{missing}"}},
            {"same path twice", "no yes\n", none, accepted, 0, {"x", "{out}", "{out}"}},
            {"directory as out, empty sol", none, "\n \n", accepted, 0, {"x", "{folder}", "{sol}"}},
            {"directory as sol, a token in out", "no", none, wrong_answer, 0, {"x", "{out}", "{folder}"}},
            {"both empty", "", "", accepted},
            {"more tokens in out", "yes no", "yes", wrong_answer},
            {"fewer tokens in out", "no", "no yes", wrong_answer},
        });
    }
}

TEST(TokenCheckersEndToEnd, EachRuleOnOddBytes)
{
    const struct {
        const char* checker;
        std::vector<end_to_end_case> cases;
    } tables[] = {
        {TOKENCMP_PATH, {
            {"layout", "a b\r\n", "a\nb", accepted},
            {"NUL inside a token", "a", "a\0xyz"s, wrong_answer},
            {"bytes from 0x80", "\xc3\xa9\xa0", "\xc3\xa9\xa0", accepted},
            {"letter case", "Yes", "yes", wrong_answer},
            {"vertical tab and form feed separate", "a\vb\fc", "a b c", accepted},
        }},
        {CASECMP_PATH, {
            {"letter case", "HeLLo", "hello", accepted},
            {"only ASCII letters", "\xc3\x89", "\xc3\xa9", wrong_answer},
            {"brackets have no case", "[", "{", wrong_answer},
        }},
        {YESNOCMP_PATH, {
            {"answers in any case", "YES\nno", "yes NO", accepted},
            {"the same word that is no answer", "maybe", "maybe", wrong_answer},
            {"another answer", "no", "yes", wrong_answer},
        }},
        {LINECMP_PATH, {
            {"spacing within lines, CRLF, final line feeds", "1  2\r\n3\n\n \n", "1 2\n3", accepted},
            {"a line broken in two", "1 2 3", "1 2\n3", wrong_answer},
            {"an empty line inside", "1\n\n2", "1\n2", wrong_answer},
            {"a lone carriage return separates", "1\r2", "1 2", accepted},
        }},
    };
    for (const auto& [checker, cases] : tables) {
        SCOPED_TRACE(checker);
        expect_runs(checker, cases);
    }
}

}  // namespace
