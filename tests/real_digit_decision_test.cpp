// nearcmp's matching of two numbers as read, which most pairs settle from
// their digits, against the doubles' rule on strtod's values. The pairs lie
// where the digits and the doubles part: within a few units of the last digit
// of the tolerance or of the rounding margin around it, at magnitudes from
// 1e-30 to 1e20 and across 2^33, in many precisions and forms, and in fixed
// form near the limits of the windows that line numbers up by the point. The
// windows, the digit decision and the conversion they leave the rest to must
// all be reached, and none may differ from the doubles once.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/stream_reader.h"
#include "common/value_kind.h"
#include "memory_streams.h"
#include "owned_reader.h"
#include "near_pair_generator.h"
#include "nearcmp/digit_decision.h"
#include "nearcmp/point_window.h"
#include "nearcmp/real_kind.h"
#include "real_reference.h"

namespace {

constexpr std::uint64_t seed = 0x7011'E4A9'CE00'2026;
constexpr int pair_count = 400'000;

struct verdicts {
    bool reference;
    bool checker;
    digit_decision from_digits;
    // Where both numbers have windows.
    std::optional<window_decision> from_windows;
};

// The pair through nearcmp's reader and matching, and through the reference
// reader and the rule on doubles. White space after a number lets the reader
// take it in one step, as most numbers are.
verdicts judge(const number_pair& pair)
{
    const std::string after(32, ' ');
    const text_stream out_stream(pair.out + after);
    const text_stream sol_stream(pair.sol + after);
    owned_reader out_reader(out_stream.get());
    owned_reader sol_reader(sol_stream.get());
    real_value out;
    real_value sol;
    EXPECT_EQ(real_kind::read_value(out_reader, out), value_stored) << pair.out;
    EXPECT_EQ(real_kind::read_value(sol_reader, sol), value_stored) << pair.sol;
    const double out_double = read_real_reference(pair.out).value;
    const double sol_double = read_real_reference(pair.sol).value;
    std::optional<window_decision> from_windows;
    if (out.has_window() && sol.has_window())
        from_windows = decide_from_windows<real_kind>(out.window(), sol.window());
    return {real_kind::values_match(out_double, sol_double), real_kind::values_match(out, sol),
            decide_from_digits<real_kind>(out.number(), sol.number()), from_windows};
}

TEST(RealDigitDecision, NamedPairs)
{
    const struct {
        const char* out;
        const char* sol;
        bool match;
        digit_decision from_digits;
    } cases[] = {
        {"1", "1.000001", true, digit_decision::match},
        {"1", "1.000002", false, digit_decision::undecided},
        {"2.5", "2.4999990", true, digit_decision::match},
        {"100", "100.000002", false, digit_decision::undecided},
        {"-0", "0", true, digit_decision::match},
        {"-0.0", "0e5", true, digit_decision::match},
        {"3", "3.0e0", true, digit_decision::match},
        // Exactly 1.5e-6 apart: only the doubles can tell.
        {"0.0000015", "0", true, digit_decision::undecided},
        {"1.0000015", "1", true, digit_decision::undecided},
        {"2.0000015", "2", false, digit_decision::undecided},
        {"-1000", "-1000.0000015", false, digit_decision::undecided},
        // Equal decimals at any magnitude, and tiny ones whatever their digits.
        {"1e9999", "1e9999", true, digit_decision::match},
        {"123456789012345678.9", "1234567890123456789e-1", true, digit_decision::match},
        {"1.2e-30", "-9.8e-31", true, digit_decision::match},
        // Past 2^53 the doubles of two integers can be one and the same.
        {"9007199254740993", "9007199254740992", true, digit_decision::undecided},
        {"10000000000", "10000000001", false, digit_decision::undecided},
        {"1e20", "100000000000000000001", true, digit_decision::undecided},
        // Forms that are converted when read.
        {"0x1p-20", "0x1p-20", true, digit_decision::match},
        {"inf", "1e308", false, digit_decision::undecided},
        {"nan", "nan", true, digit_decision::match},
    };
    for (const auto& [out, sol, match, from_digits] : cases) {
        SCOPED_TRACE(std::string(out) + " against " + sol);
        const verdicts reached = judge({out, sol});
        EXPECT_EQ(reached.reference, match);
        EXPECT_EQ(reached.checker, match);
        EXPECT_EQ(reached.from_digits, from_digits);
    }
}

TEST(RealDigitDecision, NamedPairsInFixedForm)
{
    constexpr std::optional<window_decision> no_windows;
    const struct {
        const char* out;
        const char* sol;
        bool match;
        std::optional<window_decision> from_windows;
    } cases[] = {
        // Other precisions, the point lined up.
        {"723324.744807715178", "723324.744807014", true, window_decision::match},
        {"5", "5.0000013", true, window_decision::match},
        {"1.9999999", "2", true, window_decision::match},
        {"12345678.1234567", "12345678.1234555", true, window_decision::match},
        // 15 units of 10^-7 apart, where only the doubles can tell.
        {"1.0000015", "1", true, window_decision::left_to_doubles},
        {"2.0000015", "2", false, window_decision::left_to_doubles},
        {"-8388608.7253703", "-8388608.7253718", false, window_decision::left_to_doubles},
        // Digits past the seventh: the rests leave 14 units to the digits.
        {"-346436.7600014999999", "-346436.76", false, window_decision::left_to_digits},
        {"0.00000140000001", "0", true, window_decision::left_to_digits},
        // Signs that differ, left to the digits, which sum the magnitudes.
        {"-0.000000", "0.000000", true, window_decision::left_to_digits},
        {"0.0000008893183", "-0.0000006106819", false, window_decision::left_to_digits},
        // Nine integer digits, or an exponent: no window.
        {"123456789.5", "123456789.5000001", true, no_windows},
        {"1.5e-7", "0", true, no_windows},
    };
    for (const auto& [out, sol, match, from_windows] : cases) {
        SCOPED_TRACE(std::string(out) + " against " + sol);
        const verdicts reached = judge({out, sol});
        EXPECT_EQ(reached.reference, match);
        EXPECT_EQ(reached.checker, match);
        EXPECT_EQ(reached.from_windows, from_windows);
    }
}

TEST(RealDigitDecision, PairsNearTheEdgeMatchAsTheirDoublesDo)
{
    near_pair_generator generator(seed);
    std::array<int, 2> decided{};
    std::array<int, 3> windows{};
    for (int i = 0; i < pair_count; ++i) {
        const number_pair pair = generator.next();
        const verdicts reached = judge(pair);
        ++decided[static_cast<std::size_t>(reached.from_digits)];
        if (reached.from_windows)
            ++windows[static_cast<std::size_t>(*reached.from_windows)];
        if (reached.checker != reached.reference) {
            ADD_FAILURE() << pair.out << " against " << pair.sol << ": checker says "
                          << (reached.checker ? "match" : "mismatch") << ", doubles "
                          << (reached.reference ? "match" : "mismatch") << ", pair " << i << " of seed " << seed;
            break;
        }
    }
    // Each way of deciding is reached often, on both builds.
    for (const int count : decided)
        EXPECT_GT(count, pair_count / 20);
    for (const int count : windows)
        EXPECT_GT(count, pair_count / 50);
    std::printf("digits decided %d matches and left %d pairs to the doubles; windows decided %d matches and left %d "
                "pairs to the doubles, %d to the digits\n",
                decided[0], decided[1], windows[0], windows[1], windows[2]);
}

}  // namespace
