// bigcmp's integers of any length: where a read stops, which numbers are the
// same, numbers of any length about the reader's buffer, seeded random pairs
// held to the plain reference reader's verdict, and the binary as a judge
// runs it.
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bigcmp/big_integer_kind.h"
#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "end_to_end_cases.h"
#include "fuzz/kind_references.h"
#include "in_memory_run.h"
#include "marked_input.h"
#include "memory_streams.h"
#include "owned_reader.h"
#include "verdict_printer.h"

namespace {

TEST(BigIntegerRead, StopsWhereExactcmpStops)
{
    const struct {
        std::string marked;
        int result;
    } cases[] = {
        {"  -42$ x", value_stored},
        {"+0$x1A", value_stored},
        {"7$.0", value_stored},
        {"000000000000000000000000000000000000$ 1", value_stored},
        {"123456789012345678901234567890123456789$abc", value_stored},
        {"-$x", not_a_value},
        {"+$ 5", not_a_value},
        {"$x", not_a_value},
        {" \n\t$", input_ended},
    };
    for (const auto& [marked, result] : cases) {
        SCOPED_TRACE(marked);
        const marked_input input = split_at_marker(marked);
        const text_stream stream(input.text);
        owned_reader in(stream.get());
        big_integer_value value;
        EXPECT_EQ(big_integer_kind::read_value(in, value), result);
        EXPECT_EQ(unread_text(in), input.unread);
    }
}

TEST(BigIntegerVerdicts, NumbersMatchByValueAndNothingSaturates)
{
    const struct {
        std::string out, sol;
        verdict expected;
    } cases[] = {
        {"+007 -0 5", "7 0 +5", verdict::accepted},
        {"-0000000000000000000000000000000000", "+0", verdict::accepted},
        {"-00000000000000000000000000000000000005", "-5", verdict::accepted},
        {"123456789012345678901234567890", "123456789012345678901234567890", verdict::accepted},
        {"123456789012345678901234567890", "123456789012345678901234567891", verdict::wrong_answer},
        {"9223372036854775808", "9223372036854775807", verdict::wrong_answer},
        {"-9223372036854775809", "-9223372036854775808", verdict::wrong_answer},
        {"18446744073709551615", "18446744073709551615", verdict::accepted},
        {"18446744073709551616", "18446744073709551615", verdict::wrong_answer},
        {"99999999999999999999", "-99999999999999999999", verdict::wrong_answer},
        {"1000000000000000000000", "100000000000000000000", verdict::wrong_answer},
        {"9999999999999999999", "09999999999999999999", verdict::accepted},
        {"12abc", "12 x", verdict::accepted},
        {"7.0", "7", verdict::wrong_answer},
        {"- 5", "- 6", verdict::accepted},
        {"-", "5", verdict::wrong_answer},
    };
    for (const auto& [out, sol, expected] : cases) {
        SCOPED_TRACE("\"" + out + "\" against \"" + sol + "\"");
        EXPECT_EQ(run_verdict<big_integer_kind>(out, sol), expected);
        EXPECT_EQ(run_verdict<big_integer_kind>(sol, out), expected);
        EXPECT_EQ(reference_verdict<big_integer_kind>(out, sol), expected);
    }
}

// Numbers of every length about the buffer's capacity and past it, behind
// leading zeros of any length, the same or parting at their last digit or
// by one more digit, or cut in two where a buffer ends, at any offset from a
// fill.
TEST(BigIntegerVerdicts, NumbersOfAnyLengthAreComparedInLockstep)
{
    constexpr std::size_t capacity = stream_reader::capacity;
    for (const std::size_t length : {std::size_t{25}, capacity - 1, capacity, capacity + 1, 3 * capacity + 5}) {
        for (const std::size_t zeros : {std::size_t{0}, std::size_t{40}, capacity + 3}) {
            for (const std::string& head : {std::string(), std::string(capacity - 7, ' ')}) {
                std::string digits(length, '0');
                for (std::size_t i = 0; i < length; ++i)
                    digits[i] = static_cast<char>('1' + i % 9);
                const std::string text = head + "-" + std::string(zeros, '0') + digits + " 1";
                std::string last_differs = digits;
                last_differs.back() = '0';
                std::vector<std::string> others = {
                    "-" + digits + " 1", digits + " 1", "-" + last_differs + " 1", "-" + digits + "0 1",
                    "-" + digits.substr(1) + " 1"};
                if (length > capacity)
                    others.push_back("-" + digits.substr(0, capacity) + " " + digits.substr(capacity) + " 1");
                SCOPED_TRACE(std::to_string(length) + " digits after " + std::to_string(zeros) + " zeros and " +
                             std::to_string(head.size()) + " spaces");
                for (const std::string& other : others) {
                    EXPECT_EQ(run_verdict<big_integer_kind>(text, other), reference_verdict<big_integer_kind>(text, other));
                    EXPECT_EQ(run_verdict<big_integer_kind>(other, text), reference_verdict<big_integer_kind>(other, text));
                }
            }
        }
    }
}

// Numbers of 1 to 40 digits, often by the limits of 64 bits, with signs and
// leading zeros, and text between them.
std::string random_number_text(std::mt19937_64& random)
{
    static const std::vector<std::string> near_limits = {
        "9223372036854775807", "9223372036854775808", "9223372036854775806", "18446744073709551615",
        "18446744073709551616", "9999999999999999999", "10000000000000000000", "0"};
    std::string text;
    for (int i = static_cast<int>(random() % 6); i > 0; --i) {
        text += "  \n+-"[random() % 5];
        text += std::string(random() % 3 == 0 ? random() % 25 : 0, '0');
        if (random() % 2 == 0) {
            text += near_limits[random() % near_limits.size()];
        } else {
            for (int digits = 1 + static_cast<int>(random() % 40); digits > 0; --digits)
                text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 8 == 0)
            text += "x.-"[random() % 3];
        text += ' ';
    }
    return text;
}

TEST(BigIntegerVerdicts, RandomPairsReachTheReferenceVerdict)
{
    std::mt19937_64 random(25);
    for (int i = 0; i < 20'000; ++i) {
        const std::string out = random_number_text(random);
        std::string sol = random() % 3 == 0 ? random_number_text(random) : out;
        if (!sol.empty() && random() % 2 == 0)
            sol[random() % sol.size()] = "0-9 +"[random() % 5];
        SCOPED_TRACE("\"" + out + "\" against \"" + sol + "\"");
        ASSERT_EQ(run_verdict<big_integer_kind>(out, sol), reference_verdict<big_integer_kind>(out, sol));
    }
}

TEST(BigcmpEndToEnd, ReportsAsEveryChecker)
{
    const auto none = std::nullopt;
    expect_runs(BIGCMP_PATH, {
        {"out present, sol missing", "1", none, sol_unopened, 1},
        {"out and sol both missing", none, none, out_unopened, 1},
        {"directory as out, empty sol", none, "", accepted, 0, {"x", "{folder}", "{sol}"}},
        {"past 64 bits, the same number", "-000123456789012345678901234567890", "-123456789012345678901234567890",
         accepted},
        {"past 64 bits, another number", "18446744073709551616", "18446744073709551615", wrong_answer},
        {"both stop at text", "12abc", "12 abc", accepted},
        {"text against the end", "1 x", "1", wrong_answer},
    });
}

}  // namespace
