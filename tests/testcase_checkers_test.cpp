// The checkers of `Case #i:` answers: where a read stops and what it gives,
// the verdicts of the blocks' rule on each edge it names, headers and
// numbering about the reader's buffer and inside stretches that both files
// hold alike, and seeded random pairs held to the plain reference.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/stream_reader.h"
#include "fuzz/kind_references.h"
#include "in_memory_run.h"
#include "kind_verdicts.h"
#include "marked_input.h"
#include "memory_streams.h"
#include "owned_reader.h"
#include "random_texts.h"
#include "verdict_printer.h"

namespace {

constexpr std::size_t capacity = stream_reader::capacity;
constexpr verdict accepted_verdict = verdict::accepted;
constexpr verdict wrong = verdict::wrong_answer;

// One read: '$' marks where it stops; the header it gives (0 for a value of
// a block, no_case_number for a header whose number is no case's), or what
// the integers' reader gives.
TEST(CaseRead, AHeaderIsTheWordCaseAndTheTokenAfterIt)
{
    const struct {
        std::string marked;
        int result;
        std::uint64_t header;
    } cases[] = {
        {"Case #1:$ 5", value_stored, 1},
        {"  Case\n\t#12:$\n", value_stored, 12},
        {"Case #9999999999999999999:$", value_stored, 9'999'999'999'999'999'999u},
        {"Case #10000000000000000000:$", value_stored, no_case_number},
        {"Case #0:$", value_stored, no_case_number},
        {"Case #01:$", value_stored, no_case_number},
        {"Case #+1:$", value_stored, no_case_number},
        {"Case #-1:$", value_stored, no_case_number},
        {"Case 1:$ 5", value_stored, no_case_number},
        {"Case #1$ :", value_stored, no_case_number},
        {"Case #1::$", value_stored, no_case_number},
        {"Case$", value_stored, no_case_number},
        {"Case\n \n$", value_stored, no_case_number},
        {"Case closed$", value_stored, no_case_number},
        {" 42$ Case #1:", value_stored, 0},
        {"$Case#1: 5", not_a_value, 0},
        {"$Cases #1:", not_a_value, 0},
        {"$case #1:", not_a_value, 0},
    };
    for (const auto& [marked, result, header] : cases) {
        SCOPED_TRACE(printable(marked));
        const marked_input input = split_at_marker(marked);
        const text_stream stream(input.text);
        owned_reader in(stream.get());
        testcase_integer_kind::value_type value;
        ASSERT_EQ(testcase_integer_kind::read_value(in, value), result);
        if (result == value_stored) {
            EXPECT_EQ(value.header, header);
            EXPECT_EQ(unread_text(in), input.unread);
        }
    }
    // `Case` that goes on from a number, inside one token, is no header.
    const text_stream stream("12Case #2:");
    owned_reader in(stream.get());
    testcase_integer_kind::value_type value;
    ASSERT_EQ(testcase_integer_kind::read_value(in, value), value_stored);
    EXPECT_EQ(testcase_integer_kind::read_value(in, value), not_a_value);
}

TEST(CaseVerdicts, CasesNumberedFromOneInOrder)
{
    expect_verdicts<testcase_token_kind>({
        {"Case #1: a b\nCase #2: c\n", "Case #1:\na\nb\nCase #2:\nc", accepted_verdict},
        {"Case #1:\nCase #2: c\n", "Case #1: Case #2: c", accepted_verdict},
        {"", " \n", accepted_verdict},
        {"Case #1: a\nCase #3: c\n", "Case #1: a\nCase #2: c\n", wrong},
        {"Case #1: a\nCase #3: c\n", "Case #1: a\nCase #3: c\n", wrong},
        {"Case #2: a\n", "Case #2: a\n", wrong},
        {"Case #1: a\nCase #1: a\n", "Case #1: a\nCase #1: a\n", wrong},
        {"Case #1: a\nCase #2: b\n", "Case #1: a\n", wrong},
        {"Case #1: a b\n", "Case #1: a\n", wrong},
        {"Case #1: a\nCase #2: b\n", "Case #1: a b\n", wrong},
        {"x\nCase #1: a\n", "x\nCase #1: a\n", wrong},
        {"Case 1: a\n", "Case 1: a\n", wrong},
        {"Case 1: a\n", "Case #1: a\n", wrong},
        {"Case #01: a\n", "Case #01: a\n", wrong},
        {"Case #1: Case\n", "Case #1: Case\n", wrong},
        {"Case#1: a\n", "Case#1: a\n", wrong},
        {"Case #1: Case#1:\n", "Case #1: Case#1:\n", accepted_verdict},
        {"Case #1: case #2:\n", "Case #1: case #2:\n", accepted_verdict},
        {"Case #1: A\n", "Case #1: a\n", wrong},
    }, sides::swapped_too);
    expect_verdicts<testcase_integer_kind>({
        {"Case #1: 007 -0\nCase #2: +5", "Case #1: 7 0\nCase #2: 5", accepted_verdict},
        {"Case #1: 7\nCase #2: 5x", "Case #1: 7\nCase #2: 5y", accepted_verdict},
        {"Case #1: 7\nCase #2: x", "Case #1: 7\nCase #2: 5", wrong},
        {"Case #1: 12Case #2: 5", "Case #1: 12\nCase #2: 5", wrong},
        {"Case #1: 9223372036854775807", "Case #1: 9223372036854775807", accepted_verdict},
        {"Case #1: 1 2", "Case #1: 1\nCase #2: 2", wrong},
    }, sides::swapped_too);
    expect_verdicts<testcase_relative_kind_6>({
        {"Case #1: 4.5000001\n", "Case #1: 4.5\n", accepted_verdict},
        {"Case #1: 4.5\n", "Case #1: 3.5\n", wrong},
        {"Case #1: 1e5 -0\nCase #2:\n", "Case #1: 100000.1 0\nCase #2:", accepted_verdict},
    }, sides::swapped_too);
}

// A file of `cases` cases, each a header on a line and `values` numbers.
std::string numbered_cases(int cases, int values)
{
    std::string text;
    for (int i = 1; i <= cases; ++i) {
        text += "Case #" + std::to_string(i) + ":";
        for (int value = 0; value < values; ++value)
            text += " " + std::to_string(i * 7 + value);
        text += "\n";
    }
    return text;
}

// Headers about a fill's end, and numbering broken far inside a stretch
// that both files hold alike, where the run passes the stretch whole.
TEST(CaseBlocks, HeadersAcrossTheBufferAndInsideStretchesReadAlike)
{
    for (const std::size_t padding : {capacity - 3, capacity - 5, capacity - 7, capacity - 9, capacity}) {
        const std::string text = std::string(padding, ' ') + "Case #1: 5\nCase\n\n#2: 6";
        SCOPED_TRACE(padding);
        EXPECT_EQ(run_verdict<testcase_integer_kind>(text, "Case #1: 5 Case #2: 6"), accepted_verdict);
        EXPECT_EQ(run_verdict<testcase_integer_kind>(text, "Case #1: 5 Case #3: 6"), wrong);
        EXPECT_EQ(run_verdict<testcase_integer_kind>(text, text), accepted_verdict);
    }
    const std::string many = numbered_cases(40'000, 3);
    EXPECT_EQ(run_verdict<testcase_integer_kind>(many, many), accepted_verdict);
    EXPECT_EQ(run_verdict<testcase_token_kind>(many, many), accepted_verdict);
    EXPECT_EQ(run_verdict<testcase_relative_kind_6>(many, many), accepted_verdict);
    for (const std::string& broken :
         {many + "Case #40002: 1\n", many + "Case #40000: 1\n", "5 " + many, many + "Case #040001: 1\n"}) {
        EXPECT_EQ(run_verdict<testcase_integer_kind>(broken, broken), wrong);
        EXPECT_EQ(run_verdict<testcase_token_kind>(broken, broken), wrong);
    }
    std::string skipped = many;
    skipped.replace(skipped.find("Case #30000:"), 12, "Case #30001:");
    EXPECT_EQ(run_verdict<testcase_integer_kind>(skipped, skipped), wrong);
    EXPECT_EQ(run_verdict<testcase_token_kind>(skipped, many), wrong);
    std::string word = many;
    word.replace(word.find(" 70000 "), 7, " Case ");
    EXPECT_EQ(run_verdict<testcase_token_kind>(word, word), wrong);
    EXPECT_EQ(run_verdict<testcase_integer_kind>(many + "Case #40001: x", many + "Case #40001: x"), accepted_verdict);
}

// Pieces that the blocks' rule treats apart: headers of every form, the
// word `Case` alone, white space that holds a line feed, and values of each
// inner kind's edges.
const std::vector<std::string> case_pieces = {
    "Case #1: ", "Case #2:\n", "Case #3: ", "Case\n#4:", " Case #1:", "Case #01: ", "Case 2: ", "Case#1: ",
    "Case ", " ", "\n", "\t", "1 ", "-0 ", "+7 ", "007 ", "4.5 ", "4.5000001 ", "1e5 ", "100000 ", "x ", "Case"};

template <class Kind>
class CaseRandomPairs : public testing::Test {};

using case_kinds = testing::Types<testcase_token_kind, testcase_integer_kind, testcase_relative_kind_6>;
TYPED_TEST_SUITE(CaseRandomPairs, case_kinds);

TYPED_TEST(CaseRandomPairs, ReachTheReferenceVerdict)
{
    std::mt19937_64 random(33);
    for (int i = 0; i < 20'000; ++i) {
        std::string out = random_text(random, case_pieces);
        // Most texts open as an answer does, so that most pairs reach past
        // the first header.
        if (random() % 4 != 0)
            out = "Case #1: " + out;
        const std::string sol = random() % 3 == 0 ? random_text(random, case_pieces) : mutated(out, random);
        SCOPED_TRACE("\"" + printable(out) + "\" against \"" + printable(sol) + "\"");
        ASSERT_EQ(run_verdict<TypeParam>(out, sol), reference_verdict<TypeParam>(out, sol));
        ASSERT_EQ(run_verdict<TypeParam>(out, out), reference_verdict<TypeParam>(out, out));
    }
}

}  // namespace
