// relcmp's verdicts against the plain exact reference, on seeded pairs aimed
// at the tolerances' edges (relative_pair_generator.h), for each kind and by
// both read paths: a number read in one step and one scanned; and
// defaultcmp's floats, whose rule is made from its tolerances as it runs.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "defaultcmp/default_kind.h"
#include "relative_cases.h"
#include "relative_pair_generator.h"
#include "relative_reference.h"

namespace {

constexpr int pairs_per_kind = 40'000;

std::string text_of(decimal_tolerance tolerance)
{
    return std::to_string(tolerance.significand) + "e" + std::to_string(tolerance.exponent);
}

// How many pairs were judged, and how many of them the reference matched.
struct judged_pairs {
    int judged = 0;
    int matches = 0;
};

// pairs_per_kind pairs at the edges of `rule`, each judged by
// `files_match(out, sol, layout)` in both layouts as the reference judges
// it. Where hexadecimal forms are words, as for defaultcmp, pairs with one
// are left out.
template <class FilesMatch>
judged_pairs expect_reference_verdicts(std::uint64_t seed, tolerances rule, FilesMatch files_match,
                                       bool hexadecimal_is_number)
{
    const std::string absolute = text_of(rule.absolute);
    const std::string relative = text_of(rule.relative);
    relative_pair_generator pairs(seed, {rule.absolute.significand, rule.absolute.exponent},
                                  {rule.relative.significand, rule.relative.exponent});
    const auto hexadecimal = [](const std::string& text) { return text.find_first_of("xX") != std::string::npos; };
    judged_pairs counted;
    int failures = 0;
    for (int i = 0; i < pairs_per_kind && failures < 10; ++i) {
        const number_pair pair = pairs.next();
        if (!hexadecimal_is_number && (hexadecimal(pair.out) || hexadecimal(pair.sol)))
            continue;
        const bool expected = relative_reference_match(pair.out, pair.sol, absolute, relative);
        ++counted.judged;
        counted.matches += expected;
        for (const layout how : {layout::bare, layout::padded}) {
            if (files_match(pair.out, pair.sol, how) != expected) {
                ++failures;
                ADD_FAILURE() << "out " << pair.out << ", sol " << pair.sol << ", tolerances " << absolute << " and "
                              << relative << ": the reference says " << (expected ? "match" : "no match")
                              << (how == layout::padded ? " (padded)" : "");
            }
        }
    }
    return counted;
}

template <class Kind>
void expect_reference_verdicts(std::uint64_t seed)
{
    const judged_pairs counted = expect_reference_verdicts(seed, Kind::rule, files_match<Kind>, true);
    // Aimed at the edges, the pairs fall on both sides of them.
    EXPECT_GT(counted.matches, pairs_per_kind / 5);
    EXPECT_LT(counted.matches, pairs_per_kind * 4 / 5);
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

// defaultcmp's rule is made from its flags' tolerances as it runs, which can
// be any that it takes: 0, far finer and far coarser than relcmp's, not a
// digit times a power of ten, and relative ones of 1 or more. (The finest
// and coarsest here keep the pairs within the 800 significant digits that a
// number counts by, where the reference counts every digit.)
struct run_time_rule {
    const char* name;
    tolerances rule;
};

const run_time_rule run_time_rules[] = {
    {"None", {{0, 0}, {0, 0}}},
    {"FarFinerAbsolute", {{1, -600}, {0, 0}}},
    {"RelativeAlone", {{0, 0}, {25, -8}}},
    {"FarCoarserAbsolute", {{45, 599}, {0, 0}}},
    {"EighteenDigitsRelativeAboveOne", {{123456789012345678, -20}, {123456789012345678, 3}}},
    {"FinestAbsoluteCoarsestRelative", {{7, -650}, {2, 25}}},
    {"NotADigitTimesAPowerOfTen", {{15, -1}, {125, -1}}},
};

// A test for each rule, so that they run side by side.
class DefaultcmpRunTimeTolerances : public testing::TestWithParam<std::size_t> {};

TEST_P(DefaultcmpRunTimeTolerances, MatchAsTheReference)
{
    const tolerances rule = run_time_rules[GetParam()].rule;
    float_tolerances::rule = rule;
    const judged_pairs counted = expect_reference_verdicts(0x5EED'2026'1219'D001 + GetParam(), rule,
                                                           files_match<default_kind<false, false, true>>, false);
    // Where one tolerance dwarfs the other, most pairs match, but each side
    // of the edges still has its share.
    EXPECT_GT(counted.matches, counted.judged / 20);
    EXPECT_LT(counted.matches, counted.judged * 19 / 20);
}

INSTANTIATE_TEST_SUITE_P(RelativeDifferential, DefaultcmpRunTimeTolerances,
                         testing::Range(std::size_t{0}, std::size(run_time_rules)),
                         [](const testing::TestParamInfo<std::size_t>& rule) { return run_time_rules[rule.param].name; });

}  // namespace
