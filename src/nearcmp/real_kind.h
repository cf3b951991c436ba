// nearcmp's values: real numbers that match within an absolute tolerance.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "common/plain_number_stretch.h"
#include "common/read_results.h"
#include "common/scanning.h"
#include "common/stream_reader.h"
#include "common/values_in_stretch.h"
#include "digit_decision.h"
#include "plain_decimal.h"
#include "point_window.h"
#include "real_conversion.h"
#include "real_number.h"
#include "real_value.h"

struct real_kind {
    // A number as read; its double is worked out only when the digits cannot
    // decide a pair.
    using value_type = real_value;

    // The double nearest to 1.5e-6 (bits 0x3EB92A737110E454), the same for
    // every magnitude of the values compared.
    static constexpr double tolerance = 1.5e-6;

    // One number in any form a C "%lf" conversion accepts in the C locale; a
    // mere beginning of a number is not a value. Defined here so that the
    // comparison loop reads a plain decimal number in the buffer without a call.
    static int read_value(stream_reader& in, value_type& value)
    {
        if (!skip_white_space(in))
            return input_ended;
        return read_plain_decimal(in, value) ? value_stored : read_scanned(in, value);
    }

    // read_value without the number: the same result and the same bytes
    // consumed, for the comparison run where nobody looks at the values.
    static int skip_value(stream_reader& in)
    {
        if (!skip_white_space(in))
            return input_ended;
        value_type untouched;
        return read_plain_decimal<read_mode::skip>(in, untouched) ? value_stored : skip_scanned(in);
    }

    // Where both files read alike: a stretch of plain decimals, such as
    // `-2.50` or `6.02E+23`, is read as so many numbers, each matching
    // itself, and passed whole; any other is read number by number.
    static bool all_match_themselves(const char* p, const char* end) { return only_plain_numbers<true>(p, end); }
    static std::uint64_t values_in_alike(const char* stretch, std::ptrdiff_t length) { return tokens_in(stretch, length); }

    // Whether the correctly rounded doubles of out and sol match, by the rule
    // below. Most pairs are decided from their windows, most others from
    // their digits, and the common short numbers converted, without a call.
    static bool values_match(const value_type& out, const value_type& sol)
    {
        if (both_have_windows(out, sol)) {
            const window_decision decided = decide_from_windows<real_kind>(out.window(), sol.window());
            if (decided == window_decision::match) [[likely]]
                return true;
            if (decided == window_decision::left_to_doubles)
                return values_match(as_double(out), as_double(sol));
        }
        return values_match(out.number(), sol.number());
    }

    static bool values_match(const real_number& out, const real_number& sol)
    {
        const digit_decision decided = decide_from_digits<real_kind>(out, sol);
        if (decided != digit_decision::undecided) [[likely]]
            return decided == digit_decision::match;
        return values_match(as_double(out), as_double(sol));
    }

    // The rule on two doubles. A NaN matches only a NaN. Otherwise the values
    // match unless they differ by more than the tolerance, so a difference of
    // exactly the tolerance matches, and so do two infinities of the same sign.
    static bool values_match(double out, double sol)
    {
        if (std::isnan(out) || std::isnan(sol))
            return std::isnan(out) && std::isnan(sol);
        return !(std::fabs(out - sol) > tolerance);
    }

    // A stored value's double, correctly rounded, like strtod in the C locale.
    static double as_double(const value_type& value) { return as_double(value.number()); }

    // Always put into the caller, as the common case is one step.
    [[gnu::always_inline]] static double as_double(const real_number& value)
    {
        if (value.is_converted())
            return value.converted_double();
        double magnitude = short_decimal_magnitude(value.significand, value.power);
        if (magnitude == undecided_magnitude) [[unlikely]]
            magnitude = plain_decimal_magnitude(value.significand, value.power);
        // Multiplying by -1 is exact and keeps -0; it stays in the vector unit,
        // where setting the sign bit would take a 32-bit build through memory.
        return magnitude * signs[value.negative];
    }

private:
    // A value's factor for its sign, by whether the sign is a minus.
    static constexpr double signs[] = {1.0, -1.0};

    // read_value for any other number or text, one buffer at a time.
    static int read_scanned(stream_reader& in, value_type& value);

    // skip_value for the same, without converting.
    static int skip_scanned(stream_reader& in);
};
