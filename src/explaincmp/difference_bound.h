// Whether a matched pair of reals can have a larger difference than the
// largest one recorded so far, told from their digits by a conversion that
// is cheap because it may be a little off. A pair that cannot is only
// counted, so that explaincmp converts no more pairs than it has to.
//
// Why the bound holds. With u = 2^-53, the double A nearest to a plain
// decimal a = s 10^p lies within u|a| of it. For |p| <= 22, x = fl(fl(s) /
// 10^-p) or fl(fl(s) 10^p) rounds twice, each time within u, so |x - a| <=
// 2.01 u |a| and |A - x| <= 3.01 u |a| <= 3.02 u |x|. Then
//
//     |A - B| <= |x - y| + 3.02 u (|x| + |y|).
//
// The bound below is |x - y| + 8 u (|x| + |y|), then times 1 + 8 u, in
// doubles: the difference, the sum, their sum and the final product each
// round within a factor 1 - u (the product by 2^-50 is exact, and so is the
// double 1 + 8 u), and (1 - u)^4 (1 + 8 u) >= 1, so the computed bound is at
// least |x - y| + 8 u (|x| + |y|), and so at least |A - B|. When it is at most a double D, so is |A - B|, and so is fl(|A -
// B|), since rounding is monotone and D is a double: the pair's difference
// does not pass D.
//
// Two numbers with windows of the same sign (nearcmp/point_window.h) lie
// within (|D| + R) 10^-7 of each other and below 10^8 each, so |A - B| <=
// (|D| + R) 10^-7 + 2 10^8 u, and 2 10^8 u < 2^-25. The bound below is that
// sum with 10^-7's double, then times 1 + 8 u: |D| + R is exact, and the
// constant, the product, the sum and the last product each round within a
// factor 1 - u, (1 - u)^4 (1 + 8 u) >= 1.
#pragma once

#include <cmath>
#include <cstdint>

#include "nearcmp/real_conversion.h"
#include "nearcmp/point_window.h"
#include "nearcmp/real_number.h"

// A plain decimal's number within 2.01 u of it, or NaN for any value this
// cannot take: a converted one, a power beyond 10^22 either way, or a
// significand that its conversion does not take (2^63 or more).
inline double approximate_number(const real_number& value)
{
    if (value.is_converted() || value.power < -max_exact_power || value.power > max_exact_power ||
        value.significand >> 63 != 0)
        return NAN;
    const exact_scaling& scaling = exact_scalings[value.power + max_exact_power];
    const double magnitude = exact_double(value.significand) / scaling.divisor * scaling.multiplier;
    return value.negative ? -magnitude : magnitude;
}

// Whether the doubles of out and sol certainly differ by no more than
// `limit`, a double; false where that is not certain.
inline bool difference_within(const real_number& out, const real_number& sol, double limit)
{
    const double x = approximate_number(out);
    const double y = approximate_number(sol);
    const double bound = (std::fabs(x - y) + (std::fabs(x) + std::fabs(y)) * 0x1p-50) * (1 + 0x1p-50);
    // A NaN bound, from a value not taken, fails the test.
    return bound <= limit;
}

// The same for two numbers with windows.
inline bool windows_within(const point_window& out, const point_window& sol, double limit)
{
    if (out.negative != sol.negative)
        return false;
    const double units = window_distance(out, sol) + (out.has_rest || sol.has_rest ? 1 : 0);
    return (units * 1e-7 + 0x1p-25) * (1 + 0x1p-50) <= limit;
}
