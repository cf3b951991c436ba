// The token kinds (tokencmp, casecmp, yesnocmp, linecmp): where a read stops,
// the verdicts that their rules give on odd bytes, tokens of any length about
// the reader's buffer, and seeded random pairs held to the plain reference
// readers' verdict.
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "casecmp/case_kind.h"
#include "common/stream_reader.h"
#include "common/token.h"
#include "common/value_kind.h"
#include "fuzz/kind_references.h"
#include "linecmp/line_kind.h"
#include "in_memory_run.h"
#include "kind_verdicts.h"
#include "marked_input.h"
#include "memory_streams.h"
#include "owned_reader.h"
#include "random_texts.h"
#include "tokencmp/token_kind.h"
#include "verdict_printer.h"
#include "yesnocmp/yes_no_kind.h"

using namespace std::string_literals;

namespace {

// One read of a token, and then of a line's value: '$' marks where it stops.
TEST(TokenRead, StopsAtWhiteSpaceOnly)
{
    const struct {
        std::string marked;
        std::string token;
    } cases[] = {
        {"  ab$ c", "ab"},
        {"a\0b\0$\n"s, "a\0b\0"s},
        {"\xff\x80\xa0$\t", "\xff\x80\xa0"},
        {"\v\f\r x,y;z$\r\n", "x,y;z"},
        {"last$", "last"},
        {"-0x1.8p1e$ 5", "-0x1.8p1e"},
    };
    for (const auto& [marked, expected] : cases) {
        SCOPED_TRACE(printable(marked));
        const marked_input input = split_at_marker(marked);
        const text_stream stream(input.text);
        owned_reader in(stream.get());
        token_value token;
        ASSERT_EQ(token_kind::read_value(in, token), value_stored);
        EXPECT_EQ(std::string(token.start, token.length), expected);
        EXPECT_EQ(unread_text(in), input.unread);
    }
    for (const std::string& white : {""s, " \t\n\v\f\r"s, std::string(100'000, ' ')}) {
        const text_stream stream(white);
        owned_reader in(stream.get());
        token_value token;
        EXPECT_EQ(token_kind::read_value(in, token), input_ended);
    }
}

TEST(LineRead, LineEndsCountTheLineFeedsUpToTheNextToken)
{
    const struct {
        std::string marked;
        int result;
        std::uint64_t line_ends;  // 0: a token
    } cases[] = {
        {" \t a$\n", value_stored, 0},
        {"\n$b", value_stored, 1},
        {"\r\n$b", value_stored, 1},
        {" \n \r\n\t\n  $b", value_stored, 3},
        {"\v\f\rx$\n", value_stored, 0},
        {"\n \n\r\n \t$", input_ended, 0},
        {"  $", input_ended, 0},
    };
    for (const auto& [marked, result, line_ends] : cases) {
        SCOPED_TRACE(printable(marked));
        const marked_input input = split_at_marker(marked);
        const text_stream stream(input.text);
        owned_reader in(stream.get());
        line_value value;
        ASSERT_EQ(line_kind::read_value(in, value), result);
        if (result == value_stored) {
            EXPECT_EQ(value.line_ends, line_ends);
        }
        EXPECT_EQ(unread_text(in), input.unread);
    }
}

constexpr verdict accepted = verdict::accepted;
constexpr verdict wrong = verdict::wrong_answer;

TEST(TokenVerdicts, BytesAreComparedAsTheyAre)
{
    expect_verdicts<token_kind>({
        {"a b\n", "a\nb", accepted},
        {"a", "a\0xyz"s, wrong},
        {"a\0xyz"s, "a\0xyz"s, accepted},
        {"a\0"s, "a"s, wrong},
        {"Yes", "yes", wrong},
        {"1.0", "1", wrong},
        {"\xc3\xa9", "\xc3\xa9", accepted},
        {"a\vb\fc", "a b c", accepted},
        {"a\rb", "a b", accepted},
        {"\xa0", "", wrong},
        {"", " \n\n ", accepted},
        {"a b", "a b c", wrong},
    }, sides::as_given);
}

TEST(CaseVerdicts, OnlyAsciiLettersHaveACase)
{
    expect_verdicts<case_kind>({
        {"HeLLo WORLD", "hello world", accepted},
        {"\xc3\x89", "\xc3\xa9", wrong},
        {"@[`{", "@[`{", accepted},
        {"[", "{", wrong},
        {"@", "`", wrong},
        {"A\0B"s, "a\0b"s, accepted},
        {"A", "a\0"s, wrong},
        {std::string(40, 'Q') + "z", std::string(40, 'q') + "Z", accepted},
        {std::string(40, 'Q') + "z", std::string(40, 'q') + "y", wrong},
        {std::string(20, 'a') + "[", std::string(20, 'A') + "{", wrong},
        {std::string(20, 'a') + "@", std::string(20, 'A') + "`", wrong},
    }, sides::as_given);
}

TEST(YesNoVerdicts, TheOutTokenMustBeAnAnswer)
{
    expect_verdicts<yes_no_kind>({
        {"YES no\n", "yes NO", accepted},
        {"yEs", "Yes", accepted},
        {"no", "yes", wrong},
        {"maybe", "maybe", wrong},
        {"yes maybe", "yes maybe", wrong},
        {"ye", "ye", wrong},
        {"yess", "yess", wrong},
        {"yes\0"s, "yes\0"s, wrong},
        {"yes", "maybe", wrong},
        {"yes", "", wrong},
        {"", "", accepted},
    }, sides::as_given);
    // Where both files read alike, a token that is no answer is still wrong.
    std::string answers;
    for (int i = 0; i < 2000; ++i)
        answers += i % 3 == 0 ? "yes\n" : "No ";
    std::vector<verdict_case> alike = {{answers + answers, answers + answers, accepted}};
    for (const char* other : {"maybe", "yess", "yesno", "noo", "nono", "noyes", "n", "ye", "y\0s", "YES\xa0"})
        alike.push_back({answers + other + "\n" + answers, answers + other + "\n" + answers, wrong});
    // At every offset from the edge of a block of any width, and as the
    // first or the last token that a block holds.
    for (std::size_t shift = 0; shift < 64; ++shift) {
        for (const char* other : {"yess", "noo", "ye", "n"}) {
            const std::string text = answers + std::string(shift, ' ') + other + "\n" + answers;
            alike.push_back({text, text, wrong});
        }
        const std::string text = answers + std::string(shift, '\n') + "YeS no\n" + answers;
        alike.push_back({text, text, accepted});
    }
    expect_verdicts<yes_no_kind>(alike, sides::as_given);
}

TEST(LineVerdicts, LinesPairUpAsSequencesOfTokens)
{
    expect_verdicts<line_kind>({
        {"a b\r\nc\n", "a  b\nc", accepted},
        {"a\tb", "a \v b", accepted},
        {"a\n\nb", "a\nb", wrong},
        {"a\n \t\nb", "a\n\nb", accepted},
        {"a b\n\n\n  \n", "a b", accepted},
        {"a\n", "a", accepted},
        {"a\rb", "a b", accepted},
        {"a\nb", "a b", wrong},
        {"\na", "a", wrong},
        {" \na", "\na", accepted},
        {"a b", "a\nb", wrong},
        {"", "\n\n \n", accepted},
        {"x\n", "x\ny", wrong},
        {"a\0"s, "a", wrong},
    }, sides::as_given);
}

// Tokens of every length about the buffer's capacity and multiples of it,
// alone or after other text, the same or parting at the first, a middle or
// the last byte, one byte longer, or cut in two where a buffer ends.
template <class Kind>
class LongTokens : public testing::Test {};

// textcmp's lines and bytecmp's bytes are held and read on as tokens are.
using token_kinds = testing::Types<token_kind, case_kind, line_kind, text_kind, byte_kind>;
TYPED_TEST_SUITE(LongTokens, token_kinds);

TYPED_TEST(LongTokens, AreComparedWholeInLockstep)
{
    constexpr std::size_t capacity = stream_reader::capacity;
    for (const std::size_t length : {capacity - 1, capacity, capacity + 1, 3 * capacity + 5}) {
        for (const std::string& head : {""s, "x "s, std::string(capacity - 3, 'y') + "\n"}) {
            std::string token(length, 'a');
            for (std::size_t i = 0; i < length; i += 7)
                token[i] = static_cast<char>('b' + i % 13);
            const std::string text = head + token + " z";
            std::vector<std::string> others = {head + token + "a z", head + token.substr(1) + " z",
                                               head + token.substr(0, length - 1) + " z"};
            // Cut in two where the buffer ends inside the token.
            if (length > capacity)
                others.push_back(head + token.substr(0, capacity) + " " + token.substr(capacity) + " z");
            for (const std::size_t at : {std::size_t{0}, length / 2, capacity - head.size(), length - 1}) {
                if (at >= length)
                    continue;
                std::string changed = text;
                changed[head.size() + at] = '#';
                others.push_back(changed);
            }
            SCOPED_TRACE("token of " + std::to_string(length) + " bytes after " + std::to_string(head.size()));
            EXPECT_EQ(run_verdict<TypeParam>(text, text), verdict::accepted);
            for (const std::string& other : others) {
                EXPECT_EQ(run_verdict<TypeParam>(text, other), reference_verdict<TypeParam>(text, other));
                EXPECT_EQ(run_verdict<TypeParam>(other, text), reference_verdict<TypeParam>(other, text));
            }
        }
    }
}

// Pieces that each rule treats apart: white space of every kind, letters in
// both cases, NUL, bytes from 0x80 on, answers.
const std::vector<std::string> token_pieces = {
    " ", "\n", "\r\n", "\t", "\v", "\f", "\r", "  \n", "yes", "YeS", "no", "NO", "a", "A", "b", "ab", "AB",
    "\0"s, "\x80", "\xff", "z", "[", "{", "@", "`", "1", "\n\n", " \n "};

// A file that ends with a token, without white space after it, exactly where
// a buffer fill ends: the reader learns that the stream has ended only when
// it tries to read on, after it has moved the token to its buffer's front.
TYPED_TEST(LongTokens, EndOfAFileAtTheEndOfAFill)
{
    constexpr std::size_t capacity = stream_reader::capacity;
    for (const std::size_t file_length : {capacity, 2 * capacity}) {
        for (const std::size_t token_length : {std::size_t{1}, std::size_t{15}, std::size_t{40}, capacity / 2}) {
            const std::string head(file_length - token_length - 1, ' ');
            const std::string text = head + "\n" + std::string(token_length, 'q');
            SCOPED_TRACE(std::to_string(token_length) + " bytes at the end of " + std::to_string(file_length));
            EXPECT_EQ(run_verdict<TypeParam>(text, text), verdict::accepted);
            EXPECT_EQ(run_verdict<TypeParam>(text, "q" + text.substr(1)), reference_verdict<TypeParam>(text, "q" + text.substr(1)));
            EXPECT_EQ(run_verdict<TypeParam>(text, text + "q"), verdict::wrong_answer);
            EXPECT_EQ(run_verdict<TypeParam>(text + "q", text), verdict::wrong_answer);
        }
    }
}

template <class Kind>
class RandomPairs : public testing::Test {};

using all_token_kinds = testing::Types<token_kind, case_kind, yes_no_kind, line_kind>;
TYPED_TEST_SUITE(RandomPairs, all_token_kinds);

TYPED_TEST(RandomPairs, ReachTheReferenceVerdict)
{
    std::mt19937_64 random(24);
    for (int i = 0; i < 20'000; ++i) {
        const std::string out = random_text(random, token_pieces);
        const std::string sol = random() % 3 == 0 ? random_text(random, token_pieces) : mutated(out, random);
        SCOPED_TRACE("\"" + printable(out) + "\" against \"" + printable(sol) + "\"");
        ASSERT_EQ(run_verdict<TypeParam>(out, sol), reference_verdict<TypeParam>(out, sol));
    }
}

// The same tokens in two layouts, for files that read alike in no stretch,
// where the run reads and matches many pairs at a time: tokens of every
// length about the blocks and masks, among runs of white space of every kind,
// that go on within a line or end it (and one that ends two), one run in its
// place in each file, drawn from the same class, often with one byte changed.
// Some pairs stand behind white space that ends near the first buffer fill's
// end, where the pairs are left to the run's own reads.
std::string layout_token(std::mt19937_64& random)
{
    static const std::vector<std::string> pieces = {"yes", "No", "YES", "nO", "a", "Ab", "ab", "\0"s, "\x80\xff",
                                                    "[{", "@`", "1.5", "y", "yess"};
    if (random() % 8 != 0)
        return pieces[random() % pieces.size()];
    static const std::size_t lengths[] = {15, 16, 17, 31, 32, 33, 47, 48, 63, 64, 65, 100};
    std::string token(lengths[random() % std::size(lengths)], 'k');
    for (char& byte : token)
        byte = "kKq\0"[random() % 4];
    return token;
}

std::string layout_white_space(bool line_ends, std::mt19937_64& random)
{
    static const std::vector<std::string> within_lines = {" ", "\t", " \t ", "\r", "\v\f", std::string(70, ' ')};
    static const std::vector<std::string> line_end = {"\n", "\r\n", " \n", "\n\t", std::string(40, ' ') + "\n"};
    const std::vector<std::string>& runs = line_ends ? line_end : within_lines;
    return runs[random() % runs.size()];
}

TYPED_TEST(RandomPairs, InOtherLayoutsReachTheReferenceVerdict)
{
    std::mt19937_64 random(33);
    for (int i = 0; i < 3'000; ++i) {
        std::string out, sol;
        const int tokens = std::uniform_int_distribution<int>(1, 400)(random);
        for (int t = 0; t < tokens; ++t) {
            const std::string token = layout_token(random);
            const int kind_of_run = random() % 8;
            const bool line_ends = kind_of_run == 0;
            const std::string blank_line = kind_of_run == 1 ? "\n" : "";
            out += token + layout_white_space(line_ends, random) + blank_line;
            sol += token + blank_line + layout_white_space(line_ends, random);
        }
        if (random() % 2 == 0)
            sol = mutated(sol, random);
        if (random() % 16 == 0) {
            constexpr std::size_t capacity = stream_reader::capacity;
            out.insert(0, capacity - random() % 300, ' ');
            sol.insert(0, capacity - random() % 300, '\n');
        }
        SCOPED_TRACE("\"" + printable(out) + "\" against \"" + printable(sol) + "\"");
        ASSERT_EQ(run_verdict<TypeParam>(out, sol), reference_verdict<TypeParam>(out, sol));
    }
}

}  // namespace
