#include "near_pair_generator.h"

#include <cmath>
#include <string>

namespace {

constexpr std::uint64_t max_significand = 9'999'999'999'999'999'999u;

std::uint64_t power_of_ten(int exponent)
{
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The tolerance in units of 10^power, rounded down, or 0 past 10^18 units.
std::uint64_t tolerance_units(int power)
{
    const long double units = 1.5e-6L * std::pow(10.0L, -power);
    return units < 1e18L ? static_cast<std::uint64_t>(units) : 0;
}

}  // namespace

// A significand of 15 to 19 digits that, with the power it sets, lies at or
// just above a power of two, where a step between doubles is largest against
// the magnitude, so that the rounding margin is nearly reached.
std::uint64_t near_pair_generator::significand_near_power_of_two(int& power)
{
    // Mostly across 2^33, otherwise from about 1e-20 to 1e20.
    const int binary = percent(40) ? 30 + static_cast<int>(below(8)) : static_cast<int>(below(133)) - 66;
    const long double spread = percent(30) ? 0 : static_cast<long double>(below(1 << 20)) / (1 << 26);
    const long double value = std::ldexp(1.0L + spread, binary);
    const int digits = 15 + static_cast<int>(below(5));
    power = static_cast<int>(std::floor(std::log10(value))) - (digits - 1);
    const auto significand = static_cast<std::uint64_t>(std::llround(value / std::pow(10.0L, power)));
    const std::uint64_t nudge = below(5);
    return percent(50) ? significand + nudge : significand - nudge;
}

// Two numbers in fixed form with at most eight integer digits, as a
// contestant's "%.Nf" and a reference's in another precision: sol with
// `coarse` fraction digits, out with `fine` (at least as many), out - sol
// near the tolerance, or near 13 to 15 units of 10^-7 (where the windows'
// test changes its answer, by whether a number has fraction digits past the
// seventh), or small. Integer parts near 2^20 to 2^26 bring the rounding
// margin near its largest for eight digits.
number_pair near_pair_generator::in_fixed_forms()
{
    const std::uint64_t integer = percent(40) ? (std::uint64_t{1} << (20 + below(7))) + below(3) - 1
                                              : below(power_of_ten(static_cast<int>(below(9))));
    const int integer_count = static_cast<int>(std::to_string(integer).size());
    const int fine = static_cast<int>(below(static_cast<std::uint64_t>(20 - integer_count)));
    const int coarse = percent(30) ? fine : static_cast<int>(below(static_cast<std::uint64_t>(fine + 1)));
    const std::uint64_t sol_significand = integer * power_of_ten(coarse) + below(power_of_ten(coarse));
    const std::uint64_t window_unit = fine >= 7 ? power_of_ten(fine - 7) : 1;
    const std::uint64_t shape = below(100);
    std::uint64_t difference;
    if (shape < 35)
        difference = tolerance_units(-fine) + below(7) - 3;
    else if (shape < 70)
        difference = (13 + below(3)) * window_unit + below(window_unit + 1);
    else if (shape < 85)
        difference = below(4 * tolerance_units(-fine) + 8);
    else
        difference = below(3);
    if (difference > max_significand / 2)
        difference = below(8);
    const std::uint64_t aligned_sol = sol_significand * power_of_ten(fine - coarse);
    const bool negative = percent(50);
    // out = sol + difference or sol - difference on the number line; past
    // zero, out takes the other sign.
    std::uint64_t out_significand;
    bool out_negative = negative;
    if (percent(50) && aligned_sol + difference <= max_significand) {
        out_significand = aligned_sol + difference;
    } else if (difference <= aligned_sol) {
        out_significand = aligned_sol - difference;
    } else {
        out_significand = difference - aligned_sol;
        out_negative = !negative;
    }
    number_pair pair{written_fixed(out_significand, -fine, out_negative), written_fixed(sol_significand, -coarse, negative)};
    if (percent(20))
        std::swap(pair.out, pair.sol);
    return pair;
}

number_pair near_pair_generator::next()
{
    if (percent(25))
        return in_fixed_forms();
    int power;
    std::uint64_t out_significand;
    const std::uint64_t shape = below(100);
    const bool near_power_of_two = shape < 45;
    if (near_power_of_two) {
        out_significand = significand_near_power_of_two(power);
    } else {
        power = static_cast<int>(below(43)) - 30;
        const int digits = 1 + static_cast<int>(below(19));
        out_significand = shape < 95 ? random_() % power_of_ten(digits) : below(3);
    }
    // The difference, in units of the last digit: near the tolerance, near it
    // plus or minus the rounding margin, or anything small.
    const std::uint64_t tolerance = tolerance_units(power);
    const std::uint64_t margin = out_significand >> 52;
    const auto nearby = [&](std::uint64_t centre) { return centre + below(7) - 3; };
    std::uint64_t difference;
    // Near a power of two the margin is nearly reached, so the pairs just
    // past it are the ones a margin too small would misjudge.
    const std::uint64_t offset_shape = near_power_of_two && percent(50) ? 50 : below(100);
    if (offset_shape < 40)
        difference = nearby(tolerance);
    else if (offset_shape < 60)
        difference = nearby(tolerance + margin);
    else if (offset_shape < 75)
        difference = tolerance > margin ? nearby(tolerance - margin) : nearby(margin);
    else if (offset_shape < 85)
        difference = 0;
    else
        difference = below(4 * tolerance + 8);
    if (difference > max_significand / 2)
        difference = below(8);

    const bool out_negative = percent(50);
    // sol = out - difference on the number line, toward zero or away from it.
    std::uint64_t sol_significand;
    bool sol_negative = out_negative;
    if (percent(50)) {
        sol_significand = out_significand + difference;
        if (sol_significand > max_significand)
            sol_significand = out_significand;
    } else if (difference <= out_significand) {
        sol_significand = out_significand - difference;
    } else {
        sol_significand = difference - out_significand;
        sol_negative = !out_negative;
    }
    number_pair pair{written(out_significand, power, out_negative), written(sol_significand, power, sol_negative)};
    if (percent(50))
        std::swap(pair.out, pair.sol);
    return pair;
}

// significand × 10^power in one of the forms printed numbers take.
std::string near_pair_generator::written(std::uint64_t significand, int power, bool negative)
{
    // Trailing zeros: the same number with a finer power.
    for (int zeros = percent(20) ? static_cast<int>(below(4)) : 0; zeros > 0 && significand <= max_significand / 10; --zeros) {
        significand *= 10;
        --power;
    }
    if (percent(50))
        return written_fixed(significand, power, negative);
    // Exponent forms: d.ddd, or all the digits as an integer, then e±XX.
    std::string text = negative ? "-" : percent(15) ? "+" : "";
    const std::string digits = std::to_string(significand);
    const int count = static_cast<int>(digits.size());
    int exponent = power;
    if (percent(60)) {
        exponent += count - 1;
        text += digits.substr(0, 1);
        if (count > 1)
            text += "." + digits.substr(1);
    } else {
        text += digits;
    }
    text += percent(30) ? "E" : "e";
    const std::string magnitude = std::to_string(std::abs(exponent));
    text += exponent < 0 ? "-" : percent(40) ? "+" : "";
    text += std::string(below(3) == 0 && magnitude.size() < 4 ? 4 - magnitude.size() : 0, '0') + magnitude;
    return text;
}

// significand × 10^power in fixed form: all digits, the point where the
// power puts it, sometimes a bare point, ".0", leading zeros or none before
// the point.
std::string near_pair_generator::written_fixed(std::uint64_t significand, int power, bool negative)
{
    std::string text = negative ? "-" : percent(15) ? "+" : "";
    std::string digits = std::to_string(significand);
    if (power >= 0) {
        text += digits + std::string(static_cast<std::size_t>(power), '0');
        if (percent(30))
            text += percent(50) ? "." : ".0";
        return text;
    }
    const auto fraction = static_cast<std::size_t>(-power);
    if (digits.size() <= fraction)
        digits.insert(0, fraction + 1 - digits.size(), '0');
    const std::size_t point = digits.size() - fraction;
    std::string integer = digits.substr(0, point);
    if (integer == "0" && percent(20))
        integer.clear();
    else if (percent(10))
        integer.insert(0, "00");
    return text + integer + "." + digits.substr(point);
}
