// Pairs of decimal numbers for holding nearcmp's matching to the doubles'
// rule where it is hardest: differences within a few units of the last digit
// of the tolerance, or of the rounding margin around it, at magnitudes from
// 1e-30 to 1e20, near powers of two and across 2^33, in every precision and
// written in fixed and exponent forms, with signs, leading and trailing zeros
// and -0; and pairs in fixed form written in two precisions, whose
// difference in the first seven fraction digits lies near the limits of
// nearcmp's windows. The same seed gives the same pairs on every build.
#pragma once

#include <cstdint>
#include <random>
#include <string>

struct number_pair {
    std::string out;
    std::string sol;
};

class near_pair_generator {
public:
    explicit near_pair_generator(std::uint64_t seed) : random_(seed) {}

    number_pair next();

private:
    std::uint64_t below(std::uint64_t bound) { return random_() % bound; }
    bool percent(int chance) { return below(100) < static_cast<std::uint64_t>(chance); }

    std::uint64_t significand_near_power_of_two(int& power);
    number_pair in_fixed_forms();
    std::string written(std::uint64_t significand, int power, bool negative);
    std::string written_fixed(std::uint64_t significand, int power, bool negative);

    std::mt19937_64 random_;
};
