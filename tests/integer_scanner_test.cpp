// How exactcmp reads one value: the result, the value stored and exactly how
// far the read consumed, for single reads over in-memory input.
#include <charconv>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "exactcmp/integer_kind.h"
#include "integer_reference.h"
#include "marked_input.h"
#include "memory_streams.h"
#include "owned_reader.h"

using namespace std::string_literals;

namespace {

using limits = std::numeric_limits<std::int64_t>;

// The reader's buffer size: tokens placed across this offset span two fills.
constexpr std::size_t buffer_size = 64 * 1024;

// Stays in place whenever a read stores nothing.
constexpr std::int64_t untouched = 0x5EED'5EED'5EED'5EED;

struct scan_case {
    std::string marked;  // the input, with '$' where reading must stop
    int result;
    std::int64_t value = untouched;
};

void expect_read(const std::string& text, const std::string& expected_unread, const scan_case& expected, bool filled)
{
    text_stream stream(text);
    owned_reader reader(stream.get());
    if (filled)
        reader.peek();
    integer_value value = integer_value::of(untouched);
    EXPECT_EQ(integer_kind::read_value(reader, value), expected.result);
    EXPECT_EQ(integer_kind::as_integer(value), expected.value);
    const std::string unread = unread_text(reader);
    EXPECT_TRUE(unread == expected_unread) << "left unread: \"" << printable(unread) << "\"";
}

// Each case is read as written by a reader whose buffer is still empty, which
// sends the read to the general reader; and again from a filled buffer,
// followed by text that cannot continue it and is long enough for the
// in-buffer path to take the read.
void expect_scan(const scan_case& expected)
{
    SCOPED_TRACE("input \"" + printable(expected.marked) + "\"");
    const marked_input input = split_at_marker(expected.marked);
    expect_read(input.text, input.unread, expected, false);
    if (expected.result != input_ended) {
        SCOPED_TRACE("from a filled buffer, followed by more text");
        const std::string tail(48, 'x');
        expect_read(input.text + tail, input.unread + tail, expected, true);
    }
}

void expect_scans(const std::vector<scan_case>& cases)
{
    for (const scan_case& expected : cases)
        expect_scan(expected);
}

// What a token must read as, worked out independently of the reader: its
// value, or the nearest limit when it is out of range.
std::int64_t reference_value(std::string_view token)
{
    const bool negative = token.front() == '-';
    if (token.front() == '+')
        token.remove_prefix(1);  // std::from_chars takes no plus sign
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error == std::errc::result_out_of_range)
        return negative ? limits::min() : limits::max();
    EXPECT_EQ(end, token.data() + token.size()) << "not a whole token: " << token;
    return value;
}

TEST(IntegerScanner, SkipsExactlyTheSixWhiteSpaceBytes)
{
    expect_scans({
        {" \t\n\v\f\r42$ ", value_stored, 42},
        {"\r\n\r\n-7$\r\n", value_stored, -7},
        // Runs of white space as long as the blocks the reader classifies
        // at once, and longer.
        {std::string(15, ' ') + "+8$ ", value_stored, 8},
        {std::string(16, '\n') + "8$ ", value_stored, 8},
        {std::string(31, '\t') + "-8$", value_stored, -8},
        {std::string(33, '\r') + "8$\n", value_stored, 8},
        {std::string(100, ' ') + "$x", not_a_value},
        // Neighbours of the white space range, and bytes that other
        // classifications call white space: all of them stop the read.
        {"$\0 5"s, not_a_value},
        {" $\x08 5", not_a_value},
        {"\t$\x0e" "5", not_a_value},
        {"$\x1c" "5", not_a_value},
        {"$\x1f" "5", not_a_value},
        {"$\x85" "5", not_a_value},
        {"  $\xa0" "5", not_a_value},
    });
}

TEST(IntegerScanner, EndOfInputBeforeAnyValue)
{
    expect_scans({
        {"$", input_ended},
        {" \t\n\v\f\r$", input_ended},
        {std::string(3 * buffer_size + 5, '\n') + "$", input_ended},
        {std::string(buffer_size, ' ') + "$", input_ended},
    });
}

TEST(IntegerScanner, Signs)
{
    expect_scans({
        {"+5$ ", value_stored, 5},
        {"-5$", value_stored, -5},
        {"-0$", value_stored, 0},
        {"+0$", value_stored, 0},
        {"-007$ ", value_stored, -7},
        // A sign that no digit follows is used up, and the read stores nothing.
        {"+$x", not_a_value},
        {"-$", not_a_value},
        {"  -$ 5", not_a_value},
        {"-$-5", not_a_value},
        {"+$-5", not_a_value},
        {"-$+5", not_a_value},
        {"-$\0" "5"s, not_a_value},
        {"$x-5", not_a_value},
    });
}

TEST(IntegerScanner, StopsBeforeTheFirstByteThatCannotContinue)
{
    expect_scans({
        {"0$x1A", value_stored, 0},
        {"007$", value_stored, 7},
        {"12$abc", value_stored, 12},
        {"7$.0", value_stored, 7},
        {"7$.5", value_stored, 7},
        {"1$,000", value_stored, 1},
        {"1$e5", value_stored, 1},
        {"12345678$/9", value_stored, 12345678},
        {"1234567$:9", value_stored, 1234567},
        {"123456789$\0" "1"s, value_stored, 123456789},
        {"42$-1", value_stored, 42},
        {"42$+1", value_stored, 42},
        {"$.5", not_a_value},
        {"$x1A", not_a_value},
        {"$abc", not_a_value},
    });
}

TEST(IntegerScanner, LimitsAndSaturation)
{
    const std::string hundred_digits = "1" + std::string(99, '0');
    expect_scans({
        {"9223372036854775807$", value_stored, limits::max()},
        {"+9223372036854775807$ ", value_stored, limits::max()},
        {"-9223372036854775808$", value_stored, limits::min()},
        {"9223372036854775806$", value_stored, limits::max() - 1},
        {"-9223372036854775807$", value_stored, limits::min() + 1},
        // One past each limit, and the values that a wrapping conversion
        // would turn into small numbers: all of them stay at the limit.
        {"9223372036854775808$", value_stored, limits::max()},
        {"-9223372036854775809$", value_stored, limits::min()},
        {"18446744073709551615$", value_stored, limits::max()},
        {"18446744073709551616$", value_stored, limits::max()},
        {"-18446744073709551615$", value_stored, limits::min()},
        {"-18446744073709551617$", value_stored, limits::min()},
        {"92233720368547758070$ ", value_stored, limits::max()},
        {"99999999999999999999$", value_stored, limits::max()},
        {hundred_digits + "$ 5", value_stored, limits::max()},
        {"-" + hundred_digits + "$x", value_stored, limits::min()},
        // Leading zeros are not digits that count towards the range.
        {std::string(40, '0') + "9223372036854775807$", value_stored, limits::max()},
        {"-" + std::string(40, '0') + "9223372036854775808$", value_stored, limits::min()},
        {std::string(40, '0') + "42$ ", value_stored, 42},
        {std::string(40, '0') + "$", value_stored, 0},
    });
}

// Runs of white space and of leading zeros of every length up to past three
// of the reader's four-block steps, so that a run ends in each block of a
// step and at each byte of a block.
TEST(IntegerScanner, RunsEndWhereTheyEndWhateverTheirLength)
{
    std::vector<scan_case> cases;
    for (std::size_t length = 0; length <= 16 + 3 * 64 + 16; ++length) {
        cases.push_back({std::string(length, ' ') + "7$x", value_stored, 7});
        cases.push_back({"-" + std::string(length, '0') + "7$ ", value_stored, -7});
        cases.push_back({std::string(length, '\n') + "$x", not_a_value});
    }
    expect_scans(cases);
}

TEST(IntegerScanner, ConsecutiveReadsResumeWhereTheLastStopped)
{
    text_stream stream("0x1A");
    owned_reader reader(stream.get());
    integer_value value = integer_value::of(untouched);
    EXPECT_EQ(integer_kind::read_value(reader, value), value_stored);
    EXPECT_EQ(integer_kind::as_integer(value), 0);
    // A read that finds no value consumes nothing, so the next one stops at
    // the same byte.
    EXPECT_EQ(integer_kind::read_value(reader, value), not_a_value);
    EXPECT_EQ(integer_kind::read_value(reader, value), not_a_value);
    EXPECT_EQ(unread_text(reader), "x1A");

    text_stream numbers(" 1\n-2\t+3  0040 x");
    owned_reader numbers_reader(numbers.get());
    for (const std::int64_t expected : {1, -2, 3, 40}) {
        EXPECT_EQ(integer_kind::read_value(numbers_reader, value), value_stored);
        EXPECT_EQ(integer_kind::as_integer(value), expected);
    }
    EXPECT_EQ(integer_kind::read_value(numbers_reader, value), not_a_value);
    EXPECT_EQ(unread_text(numbers_reader), "x");
}

// Every byte that is not a digit ends the number, wherever it falls among
// the eight bytes that the reader takes in at once, and the digits after it
// are left alone.
TEST(IntegerScanner, EveryNonDigitByteEndsTheNumberAtEveryLength)
{
    const std::string digits = "98765432109876543";
    for (int byte = 0; byte < 256; ++byte) {
        if (byte >= '0' && byte <= '9')
            continue;
        for (std::size_t length = 1; length <= digits.size(); ++length) {
            const std::string token = digits.substr(0, length);
            expect_scan({token + "$" + static_cast<char>(byte) + "1234567", value_stored, reference_value(token)});
        }
    }
}

TEST(IntegerScanner, TokensAcrossTheBufferBoundary)
{
    const std::vector<std::string> tokens = {
        "5", "-7", "+42", "12345678", "123456789", "1234567890123456789",
        "9223372036854775807", "-9223372036854775808", "9223372036854775808", "-00000000000000000000000001",
    };
    for (const std::string& token : tokens) {
        // From the token ending on the buffer's last byte, through every split
        // (a sign alone at the end of the first fill among them), to the
        // token starting on the second fill's first byte.
        for (std::size_t before_boundary = 0; before_boundary <= token.size(); ++before_boundary) {
            const std::string padding(buffer_size - before_boundary, ' ');
            expect_scan({padding + token + "$ x", value_stored, reference_value(token)});
            expect_scan({padding + token + "$", value_stored, reference_value(token)});
        }
    }
    expect_scans({
        {std::string(buffer_size - 1, ' ') + "-$x", not_a_value},
        {std::string(buffer_size - 1, ' ') + "+$", not_a_value},
        {std::string(buffer_size - 3, ' ') + "123$", value_stored, 123},
    });
}

TEST(IntegerScanner, DigitRunsLongerThanTheBuffer)
{
    const std::string zeros(3 * buffer_size + 11, '0');
    const std::string nines(3 * buffer_size + 11, '9');
    expect_scans({
        {zeros + "42$ 7", value_stored, 42},
        {"-" + zeros + "9223372036854775808$", value_stored, limits::min()},
        {zeros + "$", value_stored, 0},
        {nines + "$x", value_stored, limits::max()},
        {"-" + nines + "$ ", value_stored, limits::min()},
        {"1" + zeros + "$\n", value_stored, limits::max()},
        // 19 digits after the zeros may lie in range; 20 never do.
        {zeros + "9223372036854775807$ ", value_stored, limits::max()},
        {"-" + zeros + "9223372036854775809$ ", value_stored, limits::min()},
        {zeros + "10000000000000000000$ ", value_stored, limits::max()},
    });
}

// Random tokens of 1 to 20 digits, with any sign and leading zeros, each
// followed by a random byte that cannot continue it, some of them placed
// across the buffer boundary.
TEST(IntegerScanner, RandomTokensReadAsTheReferenceSays)
{
    std::mt19937_64 random(20240601);
    const auto below = [&](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
    for (std::size_t length = 1; length <= 20; ++length) {
        for (int round = 0; round < 400; ++round) {
            std::string token = std::vector<std::string>{"", "+", "-"}[below(3)];
            for (std::size_t i = 0; i < length; ++i)
                token.push_back(static_cast<char>('0' + below(10)));
            std::size_t stop = below(256 - 10);
            if (stop >= '0')
                stop += 10;
            std::string padding;
            if (below(4) == 0)
                padding.assign(buffer_size - below(token.size() + 1), ' ');
            expect_scan({padding + token + "$" + static_cast<char>(stop) + "9", value_stored, reference_value(token)});
        }
    }
}

// Text for reads that run on: numbers of every length from 1 to 22 digits,
// most of them long enough to cross a block, after runs of white space from
// none to longer than the reader's window, glued to signs, letters, points
// and NUL bytes, and now and then a lone sign.
std::string random_integer_text(std::mt19937_64& random, std::size_t pieces)
{
    const auto below = [&](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
    const std::string white_space = " \t\n\v\f\r";
    const std::string glue[] = {"", "-", "+", "x", ".", std::string(1, '\0'), "\xa0", "+-"};
    std::string text;
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        const std::size_t run = below(4) == 0 ? below(40) : 1 + below(2);
        for (std::size_t i = 0; i < run; ++i)
            text.push_back(white_space[below(white_space.size())]);
        text += std::vector<std::string>{"", "", "-", "+"}[below(4)];
        if (below(10) == 0)
            text.append(below(25), '0');
        const std::size_t digits = below(3) == 0 ? 1 + below(22) : 15 + below(6);
        for (std::size_t i = 0; i < digits; ++i)
            text.push_back(static_cast<char>('0' + below(10)));
        if (below(8) == 0)
            text += glue[below(std::size(glue))];
    }
    return text;
}

// The reader against the plain reference, read after read through text that
// spans many buffer fills: the same result, value and consumption every time.
// A read that stores nothing is followed by skipping a byte in both.
TEST(IntegerScanner, RandomTextReadsAsTheReferenceReaderSays)
{
    std::mt19937_64 random(20261218);
    const std::string text = random_integer_text(random, 150'000);
    const text_stream stream(text);
    owned_reader reader(stream.get());
    std::size_t offset = 0;
    for (;;) {
        const reference_read<std::int64_t> expected = read_integer_reference(std::string_view(text).substr(offset));
        integer_value value = integer_value::of(untouched);
        const int result = integer_kind::read_value(reader, value);
        const auto buffered = static_cast<std::size_t>(reader.limit() - reader.cursor());
        const std::size_t consumed = static_cast<std::size_t>(std::ftell(stream.get())) - buffered - offset;
        const std::string where = "at offset " + std::to_string(offset) + ": \"" + printable(text.substr(offset, 60)) + "\"";
        ASSERT_EQ(result, expected.result) << where;
        ASSERT_EQ(consumed, expected.consumed) << where;
        ASSERT_EQ(integer_kind::as_integer(value), result == value_stored ? expected.value : untouched) << where;
        offset += consumed;
        if (result == input_ended)
            return;
        if (result == not_a_value) {
            reader.peek();
            reader.advance();
            ++offset;
        }
    }
}

}  // namespace
