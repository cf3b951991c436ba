// The streaming rules' kinds (textcmp, bytecmp, mixedcmp): where a read
// stops, the verdicts of their rules on the edges that each names, lines and
// files about the reader's buffer, and seeded random pairs held to the plain
// references.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/stream_reader.h"
#include "common/token.h"
#include "common/value_kind.h"
#include "fuzz/kind_references.h"
#include "in_memory_run.h"
#include "kind_verdicts.h"
#include "marked_input.h"
#include "memory_streams.h"
#include "owned_reader.h"
#include "random_texts.h"
#include "verdict_printer.h"

using namespace std::string_literals;

namespace {

constexpr std::size_t capacity = stream_reader::capacity;
constexpr verdict accepted_verdict = verdict::accepted;
constexpr verdict wrong = verdict::wrong_answer;

// One read of a line: '$' marks where it stops, past the line feed.
TEST(TextRead, ALineEndsAtItsLineFeed)
{
    const struct {
        std::string marked;
        std::string line;
    } cases[] = {
        {"  a b \r\n$c", "  a b \r"},
        {"\n$\n", ""},
        {"a\0\rb\v\f\n$"s, "a\0\rb\v\f"s},
        {"last$", "last"},
        {" \t$", " \t"},
    };
    for (const auto& [marked, expected] : cases) {
        SCOPED_TRACE(printable(marked));
        const marked_input input = split_at_marker(marked);
        const text_stream stream(input.text);
        owned_reader in(stream.get());
        token_value line;
        ASSERT_EQ(text_kind::read_value(in, line), value_stored);
        EXPECT_EQ(std::string(line.start, line.length), expected);
        EXPECT_EQ(unread_text(in), input.unread);
    }
    const text_stream stream("");
    owned_reader in(stream.get());
    token_value line;
    EXPECT_EQ(text_kind::read_value(in, line), input_ended);
}

TEST(TextVerdicts, LinesAreCutOfTheirTrailingWhiteSpaceOnly)
{
    expect_verdicts<text_kind>({
        {"1 2\r\n3\r\n", "1 2\n3\n", accepted_verdict},
        {"1 2 \t\v\f\n", "1 2\n", accepted_verdict},
        {"1 2\n\n\n \n\t\r\n", "1 2", accepted_verdict},
        {"1 2", "1 2\n", accepted_verdict},
        {"", "\n \n", accepted_verdict},
        {"1  2\n", "1 2\n", wrong},
        {"1\t2\n", "1 2\n", wrong},
        {" 1\n", "1\n", wrong},
        {"1\n\n2\n", "1\n2\n", wrong},
        {"1\n \n2", "1\n\n2", accepted_verdict},
        {"a\rb\n", "a b\n", wrong},
        {"a\0\n"s, "a\n", wrong},
        {"1\n\n\nx", "1\n\n\n", wrong},
        {"Yes\n", "yes\n", wrong},
    }, sides::swapped_too);
}

TEST(ByteVerdicts, TheSameBytesAndNothingElse)
{
    expect_verdicts<byte_kind>({
        {"a\0b"s, "a\0b"s, accepted_verdict},
        {"a\0b"s, "a\0c"s, wrong},
        {"a\0"s, "a"s, wrong},
        {"1 2\n", "1 2", wrong},
        {"1 2\r\n", "1 2\n", wrong},
        {"", "", accepted_verdict},
        {"", "\n", wrong},
        {"\xef\xbb\xbfx", "x", wrong},
    }, sides::swapped_too);
}

TEST(MixedVerdicts, AnAnswersDecimalIsANumberAndAnythingElseAWord)
{
    expect_verdicts<mixed_kind_6>({
        {"Case #1: 4.5000001", "Case #1: 4.5", accepted_verdict},
        {"Case #1: 3.5", "Case #1: 4.5", wrong},
        {"case #1: 4.5", "Case #1: 4.5", wrong},
        {"100000.1", "1e5", accepted_verdict},
        {"0.5", ".5", accepted_verdict},
        {"5", "5.", accepted_verdict},
        {"-0", "0", accepted_verdict},
        {"0.000001", "-0", accepted_verdict},
        {"16", "0x10", wrong},
        {"0x10", "16", wrong},
        {"0x10", "0x10", accepted_verdict},
        {"inf", "inf", accepted_verdict},
        {"1e999", "inf", wrong},
        {"INF", "inf", wrong},
        {"1.0", "one", wrong},
        {"1.0x", "1.0", wrong},
        {"1e", "1e", accepted_verdict},
        {"1e", "1", wrong},
        {"2.015838 10.079190", "2.015839\n10.079191", accepted_verdict},
        {"0.100000", "0.1000010000000000001", wrong},
        {"1 2", "1 2 3", wrong},
    }, sides::swapped_too);
    expect_verdicts<mixed_case_kind_6>({
        {"case #1: 4.5000001", "Case #1: 4.5", accepted_verdict},
        {"INF", "inf", accepted_verdict},
        {"Case #1: 3.5", "Case #1: 4.5", wrong},
        {"0X10", "0x10", accepted_verdict},
        {"16", "0x10", wrong},
        {"\xc3\x89", "\xc3\xa9", wrong},
    }, sides::swapped_too);
}

// A line held in part (LongTokens holds one to the reference wherever it
// differs), with white space at its end, before it or on the lines after
// it that fills a buffer or more.
TEST(LongLines, WhiteSpaceAcrossTheBufferIsCut)
{
    for (const std::size_t length : {capacity - 1, capacity, capacity + 1, 3 * capacity + 5}) {
        std::string line(length, 'a');
        for (std::size_t i = 0; i < length; i += 7)
            line[i] = i % 5 == 0 ? ' ' : 'b';
        const std::string text = line + "\nz\n";
        const std::vector<std::string> others = {
            line + std::string(capacity + 3, ' ') + "\r\nz",
            line + "\n\n" + std::string(2 * capacity, ' ') + "\nz\n",
            line + "\nz\n" + std::string(2 * capacity, '\t') + "\n\n",
            line + "\nz\n" + std::string(2 * capacity, ' ') + "x",
            std::string(2 * capacity, ' ') + line + "\nz\n",
        };
        SCOPED_TRACE("line of " + std::to_string(length) + " bytes");
        for (const std::string& other : others) {
            EXPECT_EQ(run_verdict<text_kind>(text, other), reference_verdict<text_kind>(text, other));
            EXPECT_EQ(run_verdict<text_kind>(other, text), reference_verdict<text_kind>(other, text));
            EXPECT_EQ(run_verdict<text_kind>(other, other), accepted_verdict);
        }
    }
}

// Files about a buffer's length, one byte changed at either side of a fill's
// end, and files that are a beginning of the other.
TEST(WholeFiles, DifferAtABufferBoundary)
{
    for (const std::size_t length : {capacity - 1, capacity, capacity + 1, 2 * capacity + 17}) {
        std::string text(length, '\0');
        for (std::size_t i = 0; i < length; ++i)
            text[i] = static_cast<char>(i * 131 % 251);
        SCOPED_TRACE(std::to_string(length) + " bytes");
        EXPECT_EQ(run_verdict<byte_kind>(text, text), accepted_verdict);
        EXPECT_EQ(run_verdict<byte_kind>(text, text.substr(0, length - 1)), wrong);
        EXPECT_EQ(run_verdict<byte_kind>(text.substr(0, length - 1), text), wrong);
        EXPECT_EQ(run_verdict<byte_kind>(text, text + '\0'), wrong);
        for (const std::size_t at : {std::size_t{0}, capacity - 16, capacity - 1, capacity, length - 1}) {
            if (at >= length)
                continue;
            std::string changed = text;
            changed[at] = static_cast<char>(changed[at] ^ 1);
            EXPECT_EQ(run_verdict<byte_kind>(text, changed), wrong) << "at " << at;
        }
    }
}

// Pieces that each rule treats apart: white space of every kind, line ends,
// letters in both cases, NUL, decimals in every form and words that look
// like numbers; each number ends its token, so that no two make one of an
// exponent past what the exact reference takes.
const std::vector<std::string> streaming_pieces = {
    " ", "\n", "\r\n", "\t", "\v", "\f", "\r", "  \n", "\n\n", " \n ", "a", "A", "ab", "\0"s, "\xff",
    "1 ", "1.0\n", "1e5 ", "100000 ", ".5 ", "0.5\r\n", "5. ", "5\t", "-0 ", "0 ", "0x10 ", "16 ", "inf ",
    "INF\n", "1e ", "+7 ", "4.5 ", "4.5000001 ", "4.500002\n"};

template <class Kind>
class StreamingRandomPairs : public testing::Test {};

using streaming_kinds = testing::Types<text_kind, byte_kind, mixed_kind_6, mixed_case_kind_6>;
TYPED_TEST_SUITE(StreamingRandomPairs, streaming_kinds);

TYPED_TEST(StreamingRandomPairs, ReachTheReferenceVerdict)
{
    std::mt19937_64 random(32);
    for (int i = 0; i < 20'000; ++i) {
        const std::string out = random_text(random, streaming_pieces);
        const std::string sol = random() % 3 == 0 ? random_text(random, streaming_pieces) : mutated(out, random);
        SCOPED_TRACE("\"" + printable(out) + "\" against \"" + printable(sol) + "\"");
        ASSERT_EQ(run_verdict<TypeParam>(out, sol), reference_verdict<TypeParam>(out, sol));
    }
}

}  // namespace
