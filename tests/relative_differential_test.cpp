// relcmp's verdicts against the plain exact reference, on seeded pairs aimed
// at the tolerances' edges (relative_pair_generator.h), for each kind and by
// both read paths: a number read in one step and one scanned.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "relative_cases.h"
#include "relative_pair_generator.h"
#include "relative_reference.h"

namespace {

constexpr int pairs_per_kind = 40'000;

std::string text_of(decimal_tolerance tolerance)
{
    return std::to_string(tolerance.significand) + "e" + std::to_string(tolerance.exponent);
}

template <class Kind>
void expect_reference_verdicts(std::uint64_t seed)
{
    const std::string absolute = text_of(Kind::rule.absolute);
    const std::string relative = text_of(Kind::rule.relative);
    relative_pair_generator pairs(seed, {Kind::rule.absolute.significand, Kind::rule.absolute.exponent},
                                  {Kind::rule.relative.significand, Kind::rule.relative.exponent});
    int matches = 0;
    int failures = 0;
    for (int i = 0; i < pairs_per_kind && failures < 10; ++i) {
        const number_pair pair = pairs.next();
        const bool expected = relative_reference_match(pair.out, pair.sol, absolute, relative);
        matches += expected;
        for (const layout how : {layout::bare, layout::padded}) {
            if (files_match<Kind>(pair.out, pair.sol, how) != expected) {
                ++failures;
                ADD_FAILURE() << "out " << pair.out << ", sol " << pair.sol << ": the reference says "
                              << (expected ? "match" : "no match") << (how == layout::padded ? " (padded)" : "");
            }
        }
    }
    // Aimed at the edges, the pairs fall on both sides of them.
    EXPECT_GT(matches, pairs_per_kind / 5);
    EXPECT_LT(matches, pairs_per_kind * 4 / 5);
}

TEST(RelativeDifferential, Relcmp6)
{
    expect_reference_verdicts<relcmp6>(0x5EED'2026'1219'0006);
}

TEST(RelativeDifferential, Relcmp4)
{
    expect_reference_verdicts<relcmp4>(0x5EED'2026'1219'0004);
}

TEST(RelativeDifferential, Relcmp9)
{
    expect_reference_verdicts<relcmp9>(0x5EED'2026'1219'0009);
}

TEST(RelativeDifferential, FineRelativeTolerance)
{
    expect_reference_verdicts<fine_relative>(0x5EED'2026'1219'0025);
}

TEST(RelativeDifferential, LongTolerances)
{
    expect_reference_verdicts<long_tolerances>(0x5EED'2026'1219'0018);
}

}  // namespace
