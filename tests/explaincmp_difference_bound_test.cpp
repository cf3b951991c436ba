// explaincmp's bound on a matched pair's difference, which lets it skip
// converting pairs that cannot change the largest difference: it must never
// say "within" a limit one step below the doubles' difference, and it must
// say so for every pair it takes once the limit passes that difference by
// the bound's own slack, or it is looser than its proof and saves less. The
// pairs are the hard ones that nearcmp's digit decision and windows are held
// to.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "memory_streams.h"
#include "near_pair_generator.h"
#include "nearcmp/real_kind.h"
#include "owned_reader.h"
#include "real_reference.h"
#include "record/difference_bound.h"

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

// Both bounds: the digits' for every pair they take, and the windows' for the
// pairs in fixed form of one sign, whose slack is a unit of 10^-7 for the
// windows' truncation, one for a rest, and the conversions' reach.
TEST(ExplaincmpDifferenceBound, NeverClearsALimitTheDoublesPass)
{
    constexpr int pair_count = 200'000;
    near_pair_generator generator(0xD1FF'B0D0'2026'1219);
    int cleared = 0;
    int taken = 0;
    int windows_cleared = 0;
    int windows_taken = 0;
    for (int i = 0; i < pair_count; ++i) {
        const number_pair pair = generator.next();
        const real_value out_value = read_value(pair.out);
        const real_value sol_value = read_value(pair.sol);
        const real_number& out = out_value.number();
        const real_number& sol = sol_value.number();
        const double out_double = read_real_reference(pair.out).value;
        const double sol_double = read_real_reference(pair.sol).value;
        const double difference = std::fabs(out_double - sol_double);
        SCOPED_TRACE(pair.out + " against " + pair.sol);
        ASSERT_FALSE(difference_within(out, sol, std::nextafter(difference, -1.0)));
        if (out_value.has_window() && sol_value.has_window() && out.negative == sol.negative) {
            ASSERT_FALSE(windows_within(out_value.window(), sol_value.window(), std::nextafter(difference, -1.0)));
            ++windows_taken;
            windows_cleared += windows_within(out_value.window(), sol_value.window(), difference + 3e-7 + 0x1p-24);
        }
        if (std::isnan(approximate_number(out)) || std::isnan(approximate_number(sol)))
            continue;
        ++taken;
        // Its slack is some 2^-49 of the magnitudes, and no more.
        const double clear_limit = difference * (1 + 0x1p-45) + (std::fabs(out_double) + std::fabs(sol_double)) * 0x1p-48;
        cleared += difference_within(out, sol, clear_limit);
    }
    EXPECT_GT(taken, pair_count / 2);
    EXPECT_EQ(cleared, taken);
    EXPECT_GT(windows_taken, pair_count / 20);
    EXPECT_EQ(windows_cleared, windows_taken);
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
