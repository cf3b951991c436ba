// The comparison run with exactcmp's integers: which verdict a pair of inputs
// reaches, and that the run stops reading where the verdict is settled.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/comparison_run.h"
#include "common/stream_reader.h"
#include "exactcmp/integer_kind.h"
#include "marked_input.h"
#include "memory_streams.h"
#include "owned_reader.h"
#include "reference/integer_reference.h"
#include "verdict_printer.h"

namespace {

struct comparison_case {
    std::string out;
    std::string sol;
    verdict expected;
};

verdict compare_texts(std::string out_text, std::string sol_text)
{
    text_stream out_stream(std::move(out_text));
    text_stream sol_stream(std::move(sol_text));
    owned_reader out(out_stream.get());
    owned_reader sol(sol_stream.get());
    return compare_streams<integer_kind>(out, sol);
}

void expect_verdicts(const std::vector<comparison_case>& cases)
{
    for (const comparison_case& expected : cases) {
        SCOPED_TRACE("out \"" + printable(expected.out) + "\", sol \"" + printable(expected.sol) + "\"");
        EXPECT_EQ(compare_texts(expected.out, expected.sol), expected.expected);
    }
}

constexpr verdict accepted = verdict::accepted;
constexpr verdict wrong_answer = verdict::wrong_answer;

TEST(IntegerComparison, LayoutDoesNotMatter)
{
    expect_verdicts({
        {"", "", accepted},
        {"\n\n  \n", " \t\r\n", accepted},
        {"", "\n", accepted},
        {"1 2 3\n", "1\n2\n3\n", accepted},
        {"1\r\n2\r\n3\r\n", "1\n2\n3\n", accepted},
        {"\t\t1   2\v3\f", "1 2 3", accepted},
        {"1 2 3", "1 2 3\n\n\n", accepted},
    });
}

TEST(IntegerComparison, ValuesMatchOnlyWhenEqual)
{
    expect_verdicts({
        {"5", "5", accepted},
        {"+5", "5", accepted},
        {"-0", "0", accepted},
        {"007", "7", accepted},
        {"5", "6", wrong_answer},
        {"-5", "5", wrong_answer},
        {"1 2 3", "1 2 4", wrong_answer},
        {"4 2 3", "1 2 3", wrong_answer},
        {"9223372036854775807", "9223372036854775807", accepted},
        {"-9223372036854775808", "-9223372036854775808", accepted},
        {"9223372036854775806", "9223372036854775807", wrong_answer},
        {"-9223372036854775808", "9223372036854775807", wrong_answer},
        // Out-of-range numbers saturate, so they match the limit on their side.
        {"9223372036854775808", "9223372036854775807", accepted},
        {"99999999999999999999", "18446744073709551616", accepted},
        {"-9223372036854775809", "-9223372036854775808", accepted},
        {"18446744073709551616", "0", wrong_answer},
        {"18446744073709551615", "-1", wrong_answer},
    });
}

// A number with enough bytes after it in the buffer is kept as its text, and
// two texts that are the same bytes match without their values; any other
// pair is compared by value, whichever reader read each side. Every pair of
// these numbers, after a first pair that fills the buffers and each followed
// by white space that keeps it in the buffer or at the very end of the input,
// reaches the verdict of the two values: the texts differ in their sign,
// leading zeros, in the first and the second block of 16 bytes, or only in
// digits past the 64-bit range.
TEST(IntegerComparison, NumbersWrittenAlikeOrNotMatchByValue)
{
    const std::vector<std::string> texts = {
        "5", "+5", "05", "-5", "0", "-0", "+0", "1234567890123456", "1234567890123457", "0234567890123456",
        "12345678901234567", "12345678901234568", "-1234567890123456", "-12345678901234567", "-12345678901234568",
        "9223372036854775807", "9223372036854775808", "9999999999999999999", "+9223372036854775807",
        "-9223372036854775808", "-9223372036854775809", "-9999999999999999999", "00000000000000000007",
        "123456789012345678901",
    };
    const std::string in_buffer(40, ' ');
    for (const std::string& out : texts) {
        for (const std::string& sol : texts) {
            const bool equal = read_integer_reference(out).value == read_integer_reference(sol).value;
            const verdict expected = equal ? accepted : wrong_answer;
            for (const auto& [out_after, sol_after] : {std::pair{in_buffer, in_buffer}, std::pair{in_buffer, std::string()},
                                                      std::pair{std::string(), in_buffer}}) {
                SCOPED_TRACE("out \"" + out + "\", sol \"" + sol + "\"");
                EXPECT_EQ(compare_texts("1 " + out + out_after, "1 " + sol + sol_after), expected);
            }
        }
    }
}

TEST(IntegerComparison, DifferentCountsAreWrong)
{
    expect_verdicts({
        {"1 2", "1 2 3", wrong_answer},
        {"1 2 3", "1 2", wrong_answer},
        {"", "1", wrong_answer},
        {"1", "", wrong_answer},
        {"\n", "0", wrong_answer},
    });
}

TEST(IntegerComparison, TextThatIsNotAValueStopsTheRun)
{
    expect_verdicts({
        // Both sides meet such text at the same pair: accepted, and whatever
        // follows it is never looked at.
        {"1 2 x 5", "1 2 y 9", accepted},
        {"x", "y", accepted},
        {"1 - 3", "1 + 4", accepted},
        {"12abc", "12 abc", accepted},
        {"7.0", "7.5", accepted},
        {"0x1A", "0x2B", accepted},
        // Against the end of the other side, or against a value: wrong.
        {"7.0", "7", wrong_answer},
        {"1 x", "1", wrong_answer},
        {"1", "1 x", wrong_answer},
        {"x", "1", wrong_answer},
        {"1", "x", wrong_answer},
        {"0x1A", "26", wrong_answer},
        {"1\xa0" "2", "1 2", wrong_answer},
        {std::string("1\0 2", 4), "1 2", wrong_answer},
    });
}

// Thousands of values on both sides, laid out differently, so that value
// boundaries fall at different offsets from the buffer's edges in each.
TEST(IntegerComparison, LongInputsAcrossManyBufferFills)
{
    std::string out;
    std::string sol;
    std::vector<std::size_t> value_offsets;
    for (long long i = 0; i < 60000; ++i) {
        const std::string value = std::to_string((i * 7919) % 2000003 - 1000001);
        value_offsets.push_back(out.size());
        out += value + (i % 7 == 0 ? "\n" : " ");
        sol += value + "\r\n";
    }
    EXPECT_EQ(compare_texts(out, sol), accepted);
    EXPECT_EQ(compare_texts(out, sol + "0"), wrong_answer);
    EXPECT_EQ(compare_texts(out + "x", sol + "y"), accepted);

    std::string changed = out;
    // A value well past the first buffer fill.
    const std::size_t offset = value_offsets[50000];
    changed[offset] = changed[offset] == '9' ? '8' : '9';
    EXPECT_EQ(compare_texts(changed, sol), wrong_answer);
}

// The verdict is settled by the first differing pair, and by the first pair
// with no value on either side: the run reads no further than that.
TEST(IntegerComparison, StopsReadingOnceTheVerdictIsSettled)
{
    std::string tail;
    while (tail.size() < 4 * 1024 * 1024)
        tail += "1 ";
    const struct {
        std::string out_head, sol_head;
        verdict expected;
    } cases[] = {
        {"5 ", "6 ", wrong_answer},
        {"5 x ", "5 y ", accepted},
        {"5 x ", "5 6 ", wrong_answer},
    };
    for (const auto& [out_head, sol_head, expected] : cases) {
        SCOPED_TRACE("out \"" + out_head + "...\", sol \"" + sol_head + "...\"");
        scripted_stream out_stream(out_head + tail);
        scripted_stream sol_stream(sol_head + tail);
        owned_reader out(out_stream.get());
        owned_reader sol(sol_stream.get());
        EXPECT_EQ(compare_streams<integer_kind>(out, sol), expected);
        // One buffer fill, give or take the stream's own buffering.
        EXPECT_LE(out_stream.bytes_served(), 256u * 1024);
        EXPECT_LE(sol_stream.bytes_served(), 256u * 1024);
    }
}

// A read error partway through a file ends that file where it happened; the
// run goes on by the usual rules, and nothing after the error is read.
TEST(IntegerComparison, ReadErrorEndsTheFileThere)
{
    constexpr std::size_t never = scripted_stream::never;
    const std::string long_prefix = std::string(64 * 1024 + 10, ' ');
    const struct {
        std::string out;
        std::size_t out_fails_at;
        std::string sol;
        std::size_t sol_fails_at;
        verdict expected;
    } cases[] = {
        {"1 2 3", 4, "1 2", never, accepted},
        {"1 2 3", 4, "1 2 3", never, wrong_answer},
        {"12345 6", 3, "123", never, accepted},
        {"12345 6", 3, "12345 6", never, wrong_answer},
        {"1 2", 0, "", never, accepted},
        {"1 2", 0, "1", never, wrong_answer},
        {"1 2 3", never, "1 2 3 4", 6, accepted},
        {"1 2 3", never, "1 2 3 4", 4, wrong_answer},
        {"1 2 3", 4, "1 2 4", 4, accepted},
        {long_prefix + "1 2 3", long_prefix.size() + 2, "1", never, accepted},
        {long_prefix + "1 2 3", long_prefix.size() + 2, "1 2", never, wrong_answer},
    };
    for (const auto& [out_text, out_fails_at, sol_text, sol_fails_at, expected] : cases) {
        SCOPED_TRACE("out \"" + printable(out_text) + "\" failing at " + std::to_string(out_fails_at) + ", sol \"" +
                     printable(sol_text) + "\" failing at " + std::to_string(sol_fails_at));
        scripted_stream out_stream(out_text, out_fails_at);
        scripted_stream sol_stream(sol_text, sol_fails_at);
        owned_reader out(out_stream.get());
        owned_reader sol(sol_stream.get());
        EXPECT_EQ(compare_streams<integer_kind>(out, sol), expected);
    }
}

}  // namespace
