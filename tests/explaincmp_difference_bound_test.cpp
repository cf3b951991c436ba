// explaincmp's bound on a matched pair's difference, which lets it skip
// converting pairs that cannot change the largest difference: it must never
// say "within" a limit one step below the doubles' difference, and it must
// say so for every pair it takes once the limit passes that difference by
// the bound's own slack, or it is looser than its proof and saves less. The
// pairs are the hard ones that nearcmp's digit decision is held to.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "difference_bound.h"
#include "memory_streams.h"
#include "near_pair_generator.h"
#include "nearcmp/real_kind.h"
#include "owned_reader.h"
#include "real_reference.h"

namespace {

// White space after the number lets the reader take it in one step, as most
// numbers are, and keep a window of a number in fixed form.
real_value read_value(const std::string& text)
{
    const text_stream stream(text + std::string(32, ' '));
    owned_reader reader(stream.get());
    real_value value;
    EXPECT_EQ(real_kind::read_value(reader, value), value_stored) << text;
    return value;
}

real_number read(const std::string& text)
{
    return read_value(text).number();
}

TEST(ExplaincmpDifferenceBound, NeverClearsALimitTheDoublesPass)
{
    constexpr int pair_count = 200'000;
    near_pair_generator generator(0xD1FF'B0D0'2026'1219);
    int cleared = 0;
    int taken = 0;
    for (int i = 0; i < pair_count; ++i) {
        const number_pair pair = generator.next();
        const real_number out = read(pair.out);
        const real_number sol = read(pair.sol);
        const double out_double = read_real_reference(pair.out).value;
        const double sol_double = read_real_reference(pair.sol).value;
        const double difference = std::fabs(out_double - sol_double);
        SCOPED_TRACE(pair.out + " against " + pair.sol);
        ASSERT_FALSE(difference_within(out, sol, std::nextafter(difference, -1.0)));
        if (std::isnan(approximate_number(out)) || std::isnan(approximate_number(sol)))
            continue;
        ++taken;
        // Its slack is some 2^-49 of the magnitudes, and no more.
        const double clear_limit = difference * (1 + 0x1p-45) + (std::fabs(out_double) + std::fabs(sol_double)) * 0x1p-48;
        cleared += difference_within(out, sol, clear_limit);
    }
    EXPECT_GT(taken, pair_count / 2);
    EXPECT_EQ(cleared, taken);
}

// The bound from two windows, on the pairs in fixed form: it never says
// "within" below the doubles' difference, and it says so once the limit
// passes that difference by its slack, a unit of 10^-7 for the window's
// truncation, one for a rest, and the conversions' reach.
TEST(ExplaincmpDifferenceBound, WindowsNeverClearALimitTheDoublesPass)
{
    constexpr int pair_count = 200'000;
    near_pair_generator generator(0x3D0E'0F0F'2026'1219);
    int cleared = 0;
    int taken = 0;
    for (int i = 0; i < pair_count; ++i) {
        const number_pair pair = generator.next();
        const real_value out = read_value(pair.out);
        const real_value sol = read_value(pair.sol);
        if (!out.has_window() || !sol.has_window() || out.window().negative != sol.window().negative)
            continue;
        const double difference =
            std::fabs(read_real_reference(pair.out).value - read_real_reference(pair.sol).value);
        SCOPED_TRACE(pair.out + " against " + pair.sol);
        ASSERT_FALSE(windows_within(out.window(), sol.window(), std::nextafter(difference, -1.0)));
        ++taken;
        cleared += windows_within(out.window(), sol.window(), difference + 3e-7 + 0x1p-24);
    }
    EXPECT_GT(taken, pair_count / 20);
    EXPECT_EQ(cleared, taken);
}

// What the bound does not take: it says nothing of them, whatever the limit.
TEST(ExplaincmpDifferenceBound, LeavesOtherValuesToTheDoubles)
{
    for (const char* text : {"0x1p-3", "inf", "nan", "1e23", "1e-23", "9223372036854775808", "0.9223372036854775808"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(std::isnan(approximate_number(read(text))));
        EXPECT_FALSE(difference_within(read(text), read("0"), INFINITY));
    }
    EXPECT_TRUE(difference_within(read("9223372036854775807"), read("9223372036854775807"), 1e5));
}

}  // namespace
