// When two real values match: within an absolute tolerance, a NaN only with a
// NaN, an infinity only with the same infinity. The same table runs on the
// 32-bit build, whose verdicts must not differ by a single case.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "nearcmp/real_kind.h"

namespace {

using limits = std::numeric_limits<double>;

constexpr double tolerance = real_kind::tolerance;
const double infinity = limits::infinity();
const double nan = limits::quiet_NaN();

TEST(RealMatching, ToleranceIsTheDoubleNearestOnePointFiveMillionths)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(tolerance), std::uint64_t{0x3EB92A737110E454});
}

TEST(RealMatching, Table)
{
    const struct {
        const char* name;
        double out, sol;
        bool match;
    } cases[] = {
        {"equal", 1, 1, true},
        {"within the tolerance", 1, 1.000001, true},
        {"beyond the tolerance", 1, 1.000002, false},
        {"2.5 against 2.4999990", 2.5, 2.4999990, true},
        {"difference exactly the tolerance", 0.0000015, 0, true},
        {"difference exactly the tolerance, other side", 0, tolerance, true},
        {"difference one step past the tolerance", std::nextafter(tolerance, 1.0), 0, false},
        {"0.0000016 against 0", 0.0000016, 0, false},
        {"absolute, not relative, at 100", 100, 100.000002, false},
        {"absolute, not relative, at 1e300", 1e300, std::nextafter(1e300, infinity), false},
        {"minus zero against zero", -0.0, 0, true},
        {"smallest subnormals of both signs", limits::denorm_min(), -limits::denorm_min(), true},
        {"largest against itself", limits::max(), limits::max(), true},
        {"subtraction that overflows", limits::max(), -limits::max(), false},
        // The exact difference passes the tolerance by less than half a step,
        // so the double subtraction rounds it onto the tolerance: a match.
        // Wider arithmetic (x87) would keep the excess and call it a mismatch.
        {"difference rounded onto the tolerance", 5e-23, -tolerance, true},
        {"NaN against NaN", nan, nan, true},
        {"NaN against negative NaN", nan, -nan, true},
        {"NaN against a number", nan, 7, false},
        {"a number against NaN", 7, nan, false},
        {"NaN against infinity", nan, infinity, false},
        {"infinity against NaN", infinity, nan, false},
        {"infinity against infinity", infinity, infinity, true},
        {"minus infinity against minus infinity", -infinity, -infinity, true},
        {"infinity against minus infinity", infinity, -infinity, false},
        {"infinity against 1e308", infinity, 1e308, false},
        {"largest against infinity", limits::max(), infinity, false},
        {"minus infinity against the lowest", -infinity, limits::lowest(), false},
    };
    for (const auto& [name, out, sol, match] : cases)
        EXPECT_EQ(real_kind::values_match(out, sol), match) << name << ": " << out << " against " << sol;
}

TEST(RealMatching, RoundedCaseIsPastTheToleranceInExactArithmetic)
{
    // What makes the rounded case above worth having: 64-bit significands
    // (x86's long double) hold the excess that doubles drop.
    static_assert(limits::digits < std::numeric_limits<long double>::digits);
    EXPECT_GT(5e-23L + static_cast<long double>(tolerance), static_cast<long double>(tolerance));
    EXPECT_EQ(5e-23 + tolerance, tolerance);
}

}  // namespace
