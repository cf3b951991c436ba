// The notes that a jury needs, each where it applies: a table of file pairs,
// the note's code that the JSON must hold and a piece of the plain text
// that must tell it; or, for a pair where the note would mislead, its absence.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_checker.h"
#include "scratch_folder.h"
#include "shipped_tolerances.h"

namespace {

struct noted_case {
    const char* kind;
    std::string out_contents;
    std::string sol_contents;
    std::string code;     // of the note, in the JSON
    std::string told;     // in the plain text ({out} the out file's path); empty where the note must not be there
};

std::vector<std::string> note_codes(const std::string& json_text)
{
    const nlohmann::json explained = nlohmann::json::parse(json_text);
    std::vector<std::string> codes;
    for (const auto& note : explained.at("notes"))
        codes.push_back(note.at("code"));
    return codes;
}

void expect_notes(const std::vector<noted_case>& cases)
{
    std::set<std::string> left_out;
    for (const noted_case& expected : cases) {
        if (!built_as_shipped(expected.kind)) {
            left_out.insert(expected.kind);
            continue;
        }
        SCOPED_TRACE(std::string(expected.kind) + " out \"" + expected.out_contents.substr(0, 80) + "\" sol \"" +
                     expected.sol_contents.substr(0, 80) + "\", " + expected.code);
        const scratch_folder folder;
        const std::string out = folder.write_file("out", expected.out_contents).string();
        const std::string sol = folder.write_file("sol", expected.sol_contents).string();
        const checker_run text = run_checker(EXPLAINCMP_PATH, {expected.kind, out, sol});
        const std::vector<std::string> codes =
            note_codes(run_checker(EXPLAINCMP_PATH, {expected.kind, out, sol, "--json"}).standard_output);
        const bool noted = std::find(codes.begin(), codes.end(), expected.code) != codes.end();
        if (expected.told.empty()) {
            EXPECT_FALSE(noted) << text.standard_output;
        } else {
            EXPECT_TRUE(noted) << text.standard_output;
            std::string told = expected.told;
            if (const std::size_t at = told.find("{out}"); at != std::string::npos)
                told.replace(at, 5, out);
            EXPECT_NE(text.standard_output.find(told), std::string::npos) << text.standard_output;
        }
    }
    skip_rows_left_out(left_out);
}

std::string repeated(const std::string& text, std::size_t times)
{
    std::string all;
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

// A note on a way of matching tells the first pair of the run that matched
// so, wherever it lies: after pairs that matched plainly, written alike in
// both files, or beyond the readers' first fill.
TEST(ExplaincmpNotes, MatchedPairsAreNotedOverTheWholeRun)
{
    const std::string limit = "9223372036854775807 ";
    expect_notes({
        {"near", "5 123456789012345678", "5 123456789012345679", "printed_beyond_tolerance",
         "note: at pair 2, the printed decimal numbers differ by 1, more than the tolerance, but their nearest "
         "doubles differ by 0"},
        {"near", "1 123456789012345678 2 123456789012345690", "1 123456789012345679 2 123456789012345691",
         "printed_beyond_tolerance", "note: at pair 2 (the first of 2 such pairs), the printed decimal numbers"},
        {"exact", limit + "18446744073709551615", limit + "9223372036854775807", "saturated_match",
         "note: pair 2 ({out}:1:21) matched only by saturation"},
        {"exact", repeated(limit, 5000) + "-9223372036854775809 -9223372036854775808",
         repeated(limit, 5000) + "-9223372036854775808 -9223372036854775808", "saturated_match",
         "note: pair 5001 ({out}:1:100001) matched only by saturation"},
        {"exact", limit + "+0009223372036854775807 " + limit, limit + "9223372036854775807 " + limit,
         "saturated_match", ""},
        {"near", "1 1e309 2", "1 1e309 2", "matched_as_infinity",
         "note: pair 2 ({out}:1:3) matched only because both values are the same infinity, inf"},
        {"near", "1 1e309 2", "1 1e309 2", "sol_has_infinity", "holds an infinity at pair 2"},
        {"near", "1 nan 2 nan inf 7", "1 nan 2 NAN inf 8", "matched_as_nan",
         "note: pair 2 ({out}:1:3, the first of 2 such pairs) matched only because both values are NaN"},
        {"near", "1 nan 2 nan inf 7", "1 nan 2 NAN inf 8", "matched_as_infinity", "pair 5 ({out}:1:13) matched"},
        {"near", "1 nan 2 nan inf 7", "1 nan 2 NAN inf 8", "sol_has_nan", "holds a NaN at pair 2"},
        // At a tolerance exactly, told only where the other does not hold
        // with room: R |J| is 2.0158e-6 and 1.0079e-5 for the first two.
        {"rel6", "2.015838 10.079190 0.1 0.100000 5", "2.015839 10.079191 0.1 0.100001 6", "matched_at_boundary",
         "note: pair 4 ({out}:1:24) matched with a difference exactly at a tolerance"},
        {"rel6", "2.015838 10.079190", "2.015839 10.079191", "matched_at_boundary", ""},
        {"rel6", "5 2.000002", "5 2", "matched_at_boundary", "note: pair 2 ({out}:1:3) matched with a difference"},
        {"rel6", "1.000001", "1", "matched_at_boundary", "note: pair 1 ({out}:1:1) matched with a difference"},
        {"rel6", "2.015838 10.079190 0.1 0.100000 5", "2.015839 10.079191 0.1 0.100001 6", "matched_double_rejects",
         "note: pair 4 ({out}:1:24) matched, but a checker that decides this rule on the nearest doubles would reject"},
        {"rel6", "0.5 0.25", "0.5 0.25", "matched_at_boundary", ""},
    });
}

// Accepted at text, the rests are told the same or not, and where they first
// differ in each file, within what explaincmp reads past the stop.
TEST(ExplaincmpNotes, RestsLeftUnreadAtText)
{
    const std::string long_rest(3 << 20, 'a');
    expect_notes({
        {"exact", "1 x\nabc\ndef", "1\nx\nabc\ndef", "rests_same", "note: the rests of both files from there are the same bytes"},
        {"exact", "1 x\nabc\ndeg", "1 x\nabc\ndef", "rests_differ",
         "note: the rests of both files first differ after 8 bytes alike, at {out}:3:3 and"},
        {"exact", "1 x\nabc\n", "1 x\nabc\ndef", "rests_differ", "first differ after 6 bytes alike, at {out}:3:1"},
        {"near", "Case #1: 3.5", "Case #1: 4.5", "rests_differ", "first differ after 9 bytes alike, at {out}:1:10"},
        {"exact", "x 1", "y 1", "rests_differ", "first differ from their first byte, at {out}:1:1"},
        {"exact", "1 x " + long_rest, "1 x " + long_rest, "rests_alike_so_far",
         "note: the rests of both files are the same for their first 1048576 bytes, as far as explaincmp reads"},
        {"exact", "1 x", "1 x", "rests_same", ""},
    });
}

TEST(ExplaincmpNotes, WordsThatBeginAsANumberWordDoBeforeItFails)
{
    expect_notes({
        {"near", "No\n", "5\n", "word_beginning",
         "note: the out file holds the word \"No\" where a number was due: the read took \"N\" of it as the "
         "beginning of \"nan\", and so gave no value"},
        {"near", "none", "5", "word_beginning", "the word \"none\" where a number was due: the read took \"n\""},
        {"near", "impossible", "5", "word_beginning", "took \"i\" of it as the beginning of \"inf\""},
        {"near", "5", "IMPOSSIBLE", "word_beginning", "the sol file holds the word \"IMPOSSIBLE\""},
        {"near", "-Infinit", "5", "word_beginning", "took \"-Infinit\" of it as the beginning of \"infinity\""},
        {"near", "No", "5", "number_beginning", ""},
        {"near", "1e", "5", "number_beginning", "the out file's read took \"1e\", only the beginning of a number"},
        {"near", "1e", "5", "word_beginning", ""},
        {"exact", "- 5", "5", "word_beginning", ""},
    });
}

TEST(ExplaincmpNotes, AValueWhereTheSolFileCouldNotBeReadIsNoSurplus)
{
    const scratch_folder folder;
    const std::string out = folder.write_file("out", "5 6").string();
    const std::string directory = folder.path().string();
    const checker_run text = run_checker(EXPLAINCMP_PATH, {"exact", out, directory});
    EXPECT_NE(text.standard_output.find("note: the sol file, " + directory +
                                        ", could not be read from offset 0 (Is a directory), which the checker "
                                        "takes for its end"),
              std::string::npos)
        << text.standard_output;
    EXPECT_EQ(text.standard_output.find("surplus:"), std::string::npos) << text.standard_output;
    EXPECT_EQ(note_codes(run_checker(EXPLAINCMP_PATH, {"exact", out, directory, "--json"}).standard_output),
              std::vector<std::string>{"sol_unreadable"});
}

// The wording that said less than it meant, and more.
TEST(ExplaincmpNotes, TokensThatDifferAtOnceAndAShareJustUnderTheWhole)
{
    const scratch_folder folder;
    const std::string ones = folder.write_file("ones", std::string(80, '1')).string();
    const std::string twos = folder.write_file("twos", std::string(80, '2')).string();
    EXPECT_NE(run_checker(EXPLAINCMP_PATH, {"near", ones, twos})
                  .standard_output.find("\nthe numbers differ from their first byte: out has \"1111"),
              std::string::npos);

    const std::string under = folder.write_file("under", "0.000001499999996").string();
    const std::string zero = folder.write_file("zero", "0").string();
    const std::string at = folder.write_file("at", "0.0000015").string();
    EXPECT_NE(run_checker(EXPLAINCMP_PATH, {"near", under, zero}).standard_output.find(", 99.9999997% of the tolerance\n"),
              std::string::npos);
    EXPECT_NE(run_checker(EXPLAINCMP_PATH, {"near", at, zero}).standard_output.find(", 100% of the tolerance\n"),
              std::string::npos);
}

}  // namespace
