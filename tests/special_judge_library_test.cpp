// The special-judge library in process: its reads on texts in memory, where
// each read stops and what a failed one says, its big integers and
// tolerances, and its decisions. A check that ends is caught here, as the
// protocol's report is made to throw what it would tell.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "judge/check_end.h"
#include "judge/special_judge.h"
#include "memory_streams.h"

// The examples' check() is no part of this program; the library's mains,
// which call it, are not linked.
judge::decision check(judge::reader&, judge::reader&, judge::reader&)
{
    return judge::accepted();
}

namespace {

struct check_ended {
    run_outcome told;
};

int thrown_report(const run_outcome& ended)
{
    throw check_ended{ended};
}

// A reader over `text` as the contestant's output, or the jury's answer.
class text_reader {
public:
    explicit text_reader(std::string text, judge::file_side side = judge::file_side::contestant)
        : stream_(std::move(text)), reader_(stream_.get(), side == judge::file_side::contestant ? "output" : "answer",
                                            side, storage_)
    {
        judge::begin_check(thrown_report, reader_);
    }
    judge::reader& operator*() { return reader_; }
    judge::reader* operator->() { return &reader_; }

private:
    text_stream stream_;
    stream_reader::buffer storage_;
    judge::reader reader_;
};

// How the check ended when `reading` ended it.
template <class Reading>
run_outcome ended_by(Reading reading)
{
    try {
        reading();
    } catch (const check_ended& ended) {
        return ended.told;
    }
    ADD_FAILURE() << "the check did not end";
    return {};
}

TEST(SpecialJudgeReads, IntegersAtTheLimits)
{
    text_reader in("-9223372036854775808 +9223372036854775807 0000000000000000000000000012 -0 \n007");
    EXPECT_EQ(in->read_integer(INT64_MIN, INT64_MAX, "a"), INT64_MIN);
    EXPECT_EQ(in->read_integer(INT64_MIN, INT64_MAX, "b"), INT64_MAX);
    EXPECT_EQ(in->read_integer(0, 12, "c"), 12);
    EXPECT_EQ(in->read_integer(0, 0, "d"), 0);
    EXPECT_EQ(in->read_integer(7, 7, "e"), 7);
    EXPECT_TRUE(in->at_end());
}

TEST(SpecialJudgeReads, FailedReadsNameTheirPlace)
{
    struct failed_read {
        const char* text;
        std::string message;
    };
    const failed_read cases[] = {
        {"-9223372036854775809", "output:1:1: k: expected an integer from -9223372036854775808 to "
                                 "9223372036854775807, found '-9223372036854775809'"},
        {"1\r\n\r\n  x", "output:3:3: k: expected an integer from -9223372036854775808 to 9223372036854775807, "
                         "found 'x'"},
        {"  \t\n", "output:2:1: k: expected an integer from -9223372036854775808 to 9223372036854775807, found the "
                   "end of the file"},
        {"+", "output:1:1: k: expected an integer from -9223372036854775808 to 9223372036854775807, found '+'"},
    };
    for (const failed_read& expected : cases) {
        text_reader in(expected.text);
        const run_outcome told = ended_by([&] {
            while (true)
                in->read_integer(INT64_MIN, INT64_MAX, "k");
        });
        EXPECT_EQ(told.reached, outcome::judge_misread) << expected.text;
        EXPECT_EQ(told.detail, expected.message) << expected.text;
    }
}

// Lines are counted only where a message needs them, from what the buffer
// still holds and what each refill dropped: reads of every kind across many
// fills of a stream that cannot be read again.
TEST(SpecialJudgeReads, PlacesPastManyFills)
{
    std::string integers;
    for (int i = 0; i < 70'000; ++i)
        integers += i % 2 == 0 ? "12 " : "3\r\n";
    text_reader numbers(integers + "  4 y");
    EXPECT_EQ(ended_by([&] {
                  while (true)
                      numbers->read_integer(0, 12, "k");
              }).detail,
              "output:35001:5: k: expected an integer from 0 to 12, found 'y'");

    const std::string long_token(100'000, 'q');
    text_reader mixed(std::string(100'000, '\n') + "1.5\n" + long_token + "\n\n  " + long_token + " 7\nz");
    EXPECT_EQ(mixed->read_real(0, 2, "x").value(), 1.5);
    EXPECT_EQ(mixed->read_token(100'000, "t"), long_token);
    EXPECT_EQ(mixed->read_line(0, "the rest"), "");
    EXPECT_EQ(mixed->read_line(0, "an empty line"), "");
    EXPECT_EQ(mixed->read_token(100'000, "t"), long_token);
    EXPECT_EQ(ended_by([&] { mixed->fail("t", "another token"); }).detail,
              "output:100004:3: t: expected another token, found '..." + long_token.substr(0, 64) + "...'");
    EXPECT_EQ(mixed->read_integer(0, 9, "k"), 7);
    EXPECT_EQ(ended_by([&] { mixed->read_word({"y"}, judge::letter_case::matters, "w"); }).detail,
              "output:100005:1: w: expected one of 'y', found 'z'");
}

TEST(SpecialJudgeReads, JuryFilesFailTheJudge)
{
    text_reader in("abc", judge::file_side::jury);
    const run_outcome told = ended_by([&] { in->read_real(0, 1, "x"); });
    EXPECT_EQ(told.reached, outcome::judge_failed);
    EXPECT_EQ(told.detail, "answer:1:1: x: expected a real number from 0 to 1, found 'abc'");
}

TEST(SpecialJudgeReads, LinesAndWords)
{
    text_reader in("first line \r\nYes nO\n\nlast");
    EXPECT_EQ(in->read_line(20, "a line"), "first line ");
    EXPECT_EQ(in->read_word({"yes", "no"}, judge::letter_case::ignored, "answer"), 0u);
    EXPECT_EQ(in->read_word({"yes", "no"}, judge::letter_case::ignored, "answer"), 1u);
    EXPECT_EQ(in->read_line(20, "the rest"), "");
    EXPECT_EQ(in->read_line(20, "an empty line"), "");
    EXPECT_EQ(in->read_line(4, "the last line"), "last");
    const run_outcome told = ended_by([&] { in->read_line(4, "one more"); });
    EXPECT_EQ(told.detail, "output:4:5: one more: expected a line of at most 4 bytes, found the end of the file");

    text_reader words("maybe");
    EXPECT_EQ(ended_by([&] { words->read_word({"YES", "NO"}, judge::letter_case::matters, "answer"); }).detail,
              "output:1:1: answer: expected one of 'YES', 'NO', found 'maybe'");
    text_reader cased("yes");
    EXPECT_EQ(ended_by([&] { cased->read_word({"YES", "NO"}, judge::letter_case::matters, "answer"); }).detail,
              "output:1:1: answer: expected one of 'YES', 'NO', found 'yes'");
    text_reader long_line("12345\n");
    EXPECT_EQ(ended_by([&] { long_line->read_line(4, "a line"); }).detail,
              "output:1:1: a line: expected a line of at most 4 bytes, found '12345'");
}

// A token that began before the reader's buffer is echoed as from a pipe, as
// an in-memory stream cannot be read again.
TEST(SpecialJudgeReads, TokensPastTheBuffer)
{
    const std::string long_token(200'000, 'q');
    text_reader in("ab " + long_token + " " + long_token);
    EXPECT_EQ(in->read_token(2, "short"), "ab");
    EXPECT_EQ(in->read_token(200'000, "long"), long_token);
    const run_outcome told = ended_by([&] { in->read_token(199'999, "too long"); });
    EXPECT_EQ(told.detail, "output:1:200005: too long: expected a token of at most 199999 bytes, found '..." +
                               long_token.substr(0, 64) + "...'");
}

TEST(SpecialJudgeReads, FailNamesTheLastRead)
{
    text_reader in("3 7 9");
    in->read_integer(0, 9, "a");
    in->read_integer(0, 9, "b");
    EXPECT_EQ(ended_by([&] { in->fail("b", "an odd number below 5"); }).detail,
              "output:1:3: b: expected an odd number below 5, found '7'");
}

TEST(SpecialJudgeValues, BigIntegers)
{
    using judge::big_integer;
    const big_integer big(false, "000018446744073709551616");
    EXPECT_EQ(big.text(), "18446744073709551616");
    EXPECT_EQ((big + big).text(), "36893488147419103232");
    EXPECT_EQ((big - big).text(), "0");
    EXPECT_EQ((big_integer(5) - big).text(), "-18446744073709551611");
    EXPECT_EQ((big_integer(INT64_MIN) + big_integer(INT64_MIN)).text(), "-18446744073709551616");
    EXPECT_EQ(big_integer(true, "000"), big_integer(0));
    EXPECT_FALSE(big_integer(true, "0").negative());
    EXPECT_LT(big_integer(-10), big_integer(-9));
    EXPECT_LT(big_integer(-1), big_integer(0));
    EXPECT_LT(big_integer(99), big);
    EXPECT_GT(-big_integer(99), -big);
}

TEST(SpecialJudgeValues, RealsWithinTolerancesAsPrinted)
{
    text_reader in("2.015838 2.015839 1000000 1000001 0 0.0000010000001 0x1p-20 nan");
    const judge::tolerance absolute = judge::tolerance::absolute("1e-6");
    const judge::tolerance relative = judge::tolerance::relative("0.000001");
    const judge::real a = in->read_real(-1e9, 1e9, "a");
    const judge::real b = in->read_real(-1e9, 1e9, "b");
    EXPECT_TRUE(judge::reals_match(b, a, absolute));
    const judge::real c = in->read_real(-1e9, 1e9, "c");
    const judge::real d = in->read_real(-1e9, 1e9, "d");
    EXPECT_TRUE(judge::reals_match(c, d, relative));
    EXPECT_FALSE(judge::reals_match(c, d, absolute));
    const judge::real zero = in->read_real(-1e9, 1e9, "e");
    const judge::real tiny = in->read_real(-1e9, 1e9, "f");
    EXPECT_FALSE(judge::reals_match(zero, tiny, judge::tolerance::absolute_or_relative("1e-6", "1e-6")));
    EXPECT_EQ(in->read_real(0, 1, "g").value(), 0x1p-20);
    EXPECT_EQ(ended_by([&] { in->read_real(-INFINITY, INFINITY, "h"); }).detail,
              "output:1:61: h: expected a real number from -inf to inf, found 'nan'");
    EXPECT_EQ(ended_by([&] { judge::tolerance::absolute("-1e-6"); }).detail,
              "the tolerance '-1e-6' is not a non-negative decimal");
}

TEST(SpecialJudgeDecisions, ScoresAndMessages)
{
    text_reader in("");
    const run_outcome scored = judge::outcome_of(judge::partial_score(0.25, "%d of %d", 1, 4));
    EXPECT_EQ(scored.reached, outcome::judge_scored);
    EXPECT_EQ(scored.score, "0.25");
    EXPECT_EQ(scored.detail, "1 of 4");
    const run_outcome outside = judge::outcome_of(judge::partial_score(1.5, "too much"));
    EXPECT_EQ(outside.reached, outcome::judge_failed);
    EXPECT_EQ(outside.detail, "the partial score lies outside [0, 1]: too much");
    EXPECT_EQ(judge::outcome_of(judge::partial_score(NAN, "none")).reached, outcome::judge_failed);
    EXPECT_EQ(judge::outcome_of(judge::wrong_answer("line\nbreak %s", "\x01")).detail, "line\\x0abreak \\x01");
    EXPECT_EQ(ended_by([] { judge::ensure(1 + 1 == 3, "arithmetic: %d", 2); }).detail, "arithmetic: 2");
}

}  // namespace
