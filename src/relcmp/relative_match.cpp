#include "relative_match.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

#include "nearcmp/real_scanner.h"
#include "nearcmp/scanned_decimal.h"

namespace {

// Static, as each holds a few kilobytes.
exact_number out_number;
exact_number sol_number;

void set_exact_number(exact_number& number, const relative_value& value)
{
    if (value.scanned)
        set_exact_number(number, value.token);
    else
        set_exact_number(number, value.plain.number());
}

// An order o with |value| < 10^o, from what was read, without working out
// the number; none for an infinity or a NaN. A hexadecimal number of binary
// order b (|value| < 2^b) has |value| < 10^(b × 0.30103) for b > 0 and <
// 10^(b × 0.30102) for b < 0, as 0.30102 < log10(2) < 0.30103.
std::optional<std::int64_t> decimal_order_bound(const relative_value& value)
{
    if (!value.scanned) {
        const real_number& number = value.plain.number();
        return number.power + std::bit_width(number.significand) * 30103 / 100000 + 1;
    }
    const real_token& token = value.token;
    // An explicit exponent past the cap counts as the cap in `exponent`,
    // which bounds a negative one from above, but not a positive one.
    if (token.explicit_exponent.length != 0 && !token.explicit_exponent.negative)
        return std::nullopt;
    // A dropped nonzero digit adds less than one unit of the last kept one.
    const int count = token.digit_count + 1;
    switch (token.kind) {
    case real_token::form::decimal:
        return token.exponent + count;
    case real_token::form::hexadecimal: {
        // Far below any tolerance, a bound lower than |value| needs.
        constexpr std::int64_t binary_limit = 1'000'000'000'000;
        const std::int64_t binary = std::max(4 * static_cast<std::int64_t>(count) + token.exponent, -binary_limit);
        if (binary > binary_limit)
            return std::nullopt;
        return binary > 0 ? (binary * 30103 + 99'999) / 100'000 : -(-binary * 30102 / 100'000);
    }
    default:
        return std::nullopt;
    }
}

}  // namespace

bool match_exactly(const relative_value& out, const relative_value& sol, const tolerances& rule)
{
    // Two numbers each below A / 2 match without being worked out: a file of
    // tiny numbers, whose exact decimals are long, costs no more than others.
    // A >= 10^(k - 1), k its order, and two numbers below 10^(k - 2) each
    // differ by less than 2 10^(k - 2) < A. An A of 0 (defaultcmp's, where
    // only a relative tolerance is given) has no order.
    if (rule.absolute.significand == 0)
        return judge_values(out, sol, rule).matched;
    const std::int64_t absolute_floor = tolerance_limits::digits_of(rule.absolute.significand) + rule.absolute.exponent - 1;
    const std::optional<std::int64_t> out_order = decimal_order_bound(out);
    const std::optional<std::int64_t> sol_order = decimal_order_bound(sol);
    if (out_order && sol_order && std::max(*out_order, *sol_order) <= absolute_floor - 1)
        return true;
    return judge_values(out, sol, rule).matched;
}

exact_judgement judge_values(const relative_value& out, const relative_value& sol, const tolerances& rule)
{
    if (out.scanned && sol.scanned &&
        set_scaled_hexadecimal_pair(out_number, sol_number, out.token, sol.token, rule.absolute.significand == 0))
        return judge_exactly(out_number, sol_number, {{0, 0}, rule.relative});
    set_exact_number(out_number, out);
    set_exact_number(sol_number, sol);
    return judge_exactly(out_number, sol_number, rule);
}

int read_scanned_relative(stream_reader& in, relative_value& value)
{
    const int result = scan_real(in, value.token);
    if (result != value_stored)
        return result;
    // A plain decimal that met a buffer's end is kept as the one-step reader
    // would have kept it.
    real_number plain;
    value.scanned = !as_plain_decimal(value.token, plain);
    if (!value.scanned)
        value.plain.set_number(plain);
    return result;
}
