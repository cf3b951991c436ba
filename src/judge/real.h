// A special judge's real number: its correctly rounded double, and the
// printed number itself, so that two reals are matched within a tolerance
// exactly on the printed decimals, by relcmp's rule with the tolerance given
// as the program runs.
#pragma once

#include "nearcmp/real_kind.h"
#include "relcmp/digit_rule.h"
#include "relcmp/relative_match.h"
#include "relcmp/relative_value.h"

namespace judge {

class reader;

class real {
public:
    // The double nearest to the printed number, ties to even: worked out
    // where it is asked for, as a plain decimal's is in a few steps, and the
    // pair loop of most judges never asks.
    double value() const { return printed_.scanned ? scanned_nearest_ : real_kind::as_double(printed_.plain); }
    // The printed number, as relcmp reads it.
    const relative_value& printed() const { return printed_; }

private:
    // A reader reads a real into its place, as the printed number is long.
    friend class reader;
    real() = default;

    relative_value printed_;
    // The double of a number that the scanner read, worked out as it was.
    double scanned_nearest_ = 0;
};

// |found - expected| <= absolute, or <= relative × |expected|, each given as
// a decimal ("1e-6", "0.0005"): a non-negative one of at most 18 significant
// digits, 0 or from 10^-9999 to 10^9999, taken exactly. A tolerance that is
// not one is the judge's failure.
class tolerance {
public:
    static tolerance absolute(const char* decimal);
    static tolerance relative(const char* decimal);
    // Either one suffices.
    static tolerance absolute_or_relative(const char* absolute, const char* relative);

    const relative_rule& rule() const { return rule_; }

private:
    explicit tolerance(const relative_rule& rule) : rule_(rule) {}
    relative_rule rule_;
};

// Whether `found` lies within `allowed` of `expected`, decided exactly on the
// printed numbers (as relcmp decides): a NaN matches only a NaN, an infinity
// only the same infinity. Defined here, so that a judge's loop decides most
// pairs without a call.
inline bool reals_match(const real& expected, const real& found, const tolerance& allowed)
{
    return relative_values_match(found.printed(), expected.printed(), allowed.rule());
}

}  // namespace judge
