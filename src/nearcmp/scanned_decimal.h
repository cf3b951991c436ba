// A scanned number that is a plain decimal after all: one that the general
// scanner read because it met a buffer's end, say, or had a long exponent,
// kept as its digits as the one-step reader keeps its numbers. Both real
// kinds keep such a number so.
#pragma once

#include <cstdint>

#include "plain_decimal.h"
#include "real_number.h"
#include "real_token.h"

// Past this power every plain decimal of up to 19 digits is an infinity or
// zero as a double; within it, two powers subtract without overflow.
inline constexpr std::int64_t max_plain_power = 100'000;

// Sets `plain` and returns true when the token is a decimal of at most 19
// significant digits, none dropped, with a power within max_plain_power.
inline bool as_plain_decimal(const real_token& token, real_number& plain)
{
    if (token.kind != real_token::form::decimal || token.dropped_nonzero ||
        token.digit_count > plain_decimal::max_significand_digits || token.exponent > max_plain_power ||
        token.exponent < -max_plain_power)
        return false;
    std::uint64_t significand = 0;
    for (int i = 0; i < token.digit_count; ++i)
        significand = significand * 10 + static_cast<unsigned>(token.digits[i] - '0');
    plain = {significand, static_cast<std::int32_t>(token.exponent), token.negative};
    return true;
}
