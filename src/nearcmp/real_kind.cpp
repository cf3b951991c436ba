#include "real_kind.h"

#include <cstdint>

#include "real_conversion.h"
#include "real_scanner.h"

namespace {

// Past this power every plain decimal of up to 19 digits is an infinity or
// zero; within it, two powers subtract without overflow.
constexpr std::int64_t max_plain_power = 100'000;

// A scanned decimal that fits the plain form keeps its digits, as it would
// have away from a buffer's end; any other number is converted.
real_number value_of(const real_token& token)
{
    if (token.kind != real_token::form::decimal || token.dropped_nonzero ||
        token.digit_count > plain_decimal::max_significand_digits || token.exponent > max_plain_power ||
        token.exponent < -max_plain_power)
        return real_number::converted(to_double(token));
    std::uint64_t significand = 0;
    for (int i = 0; i < token.digit_count; ++i)
        significand = significand * 10 + static_cast<unsigned>(token.digits[i] - '0');
    return {significand, static_cast<std::int32_t>(token.exponent), token.negative};
}

}  // namespace

int real_kind::read_scanned(stream_reader& in, value_type& value)
{
    real_token token;
    const int result = scan_real(in, token);
    if (result == value_stored)
        value.set_number(value_of(token));
    return result;
}

int real_kind::skip_scanned(stream_reader& in)
{
    real_token token;
    return scan_real(in, token);
}
