// What nearcmp keeps of a number it has read: a plain decimal as its digits,
// so that most pairs are decided without converting either one, and any other
// form as the double it converted to.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

struct real_value {
    // The power that marks a converted value, which no decimal has.
    static constexpr std::int32_t converted_power = std::numeric_limits<std::int32_t>::min();

    // A plain decimal is (negative ? -1 : 1) × significand × 10^power, exactly
    // as written. A converted value keeps its double's bits in significand,
    // with power == converted_power and negative false.
    std::uint64_t significand = 0;
    std::int32_t power = 0;
    bool negative = false;

    static real_value converted(double value)
    {
        return {std::bit_cast<std::uint64_t>(value), converted_power, false};
    }

    bool is_converted() const { return power == converted_power; }
    double converted_double() const { return std::bit_cast<double>(significand); }

    // The same fields: the same number, whose double is the same whatever it is.
    friend bool operator==(const real_value&, const real_value&) = default;
};
