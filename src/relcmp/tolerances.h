// relcmp's two tolerances, as the exact decimals they are written as: never
// a double, whose nearest value to 10^-6 is not 10^-6.
#pragma once

#include <cstdint>

// significand × 10^exponent, with no trailing zero in the significand.
struct decimal_tolerance {
    std::uint64_t significand;
    int exponent;
};

// A pair matches when |P - J| <= absolute or |P - J| <= relative × |J|.
struct tolerances {
    decimal_tolerance absolute;
    decimal_tolerance relative;
};

namespace tolerance_limits {

// What the build accepts (CMake checks the same when it configures): at
// most 18 significant digits each, neither below 10^-30, the absolute one
// below 10^18 and the relative one below 1.
inline constexpr int max_digits = 18;
inline constexpr int finest_order = -30;
inline constexpr int absolute_order_limit = 18;

// The number of digits of a significand.
constexpr int digits_of(std::uint64_t significand)
{
    int digits = 0;
    for (; significand != 0; significand /= 10)
        ++digits;
    return digits;
}

// Whether 10^(order - 1) <= tolerance < 10^order holds for an order in range.
constexpr bool in_range(decimal_tolerance tolerance, int order_limit)
{
    const int digits = digits_of(tolerance.significand);
    const int order = digits + tolerance.exponent;
    return tolerance.significand != 0 && tolerance.significand % 10 != 0 && digits <= max_digits &&
           order - 1 >= finest_order && order <= order_limit;
}

constexpr bool acceptable(tolerances rule)
{
    return in_range(rule.absolute, absolute_order_limit) && in_range(rule.relative, 0);
}

}  // namespace tolerance_limits
